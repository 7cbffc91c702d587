#pragma once

// The three switches that the settings windows of the menu and of the battle share. Each flips its
// setting in the profile, runs its effect, plays the button sound and writes the profile at once; it
// answers the new value, for the window's own copy and its marks.
class SettingSwitches {
  public:
    // Off: every sound effect playing stops.
    static bool Sound(bool wasOn);
    // Off: the music pauses; on: it resumes (forceResume: even when it was not paused by the switch).
    static bool Music(bool wasOn, bool forceResume);
    static bool Vibrate(bool wasOn);
};
