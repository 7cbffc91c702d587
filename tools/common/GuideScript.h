#pragma once

#include <string>

struct GuideData;

// The input script (engine/input's format) that plays a new player's start through a battle guide: the
// intro comic's tap and its skip button, then one tap for each step that waits for one, each issued once
// the runner has reached that step (the comic's seconds, the battle's set-up, the waits of the steps
// before it, and a second for each earlier tap). Seats are tapped at their cell's place on the battle's
// camera; interface targets by their object's name; a WatchTo step anywhere.
class GuideScript {
  public:
    // Seconds of the run at which the comic is tapped and its skip pressed, and after which the battle's
    // guide has started (the scene change, one frame and the set-up's second of game time, with room).
    static constexpr double kComicTap = 1.0;
    static constexpr double kComicSkip = 1.6;
    static constexpr double kGuideStarted = kComicSkip + 2.0;
    // Seconds between two taps, so that a ring or a window opened by one is in place for the next.
    static constexpr double kTapGap = 1.0;

    static std::string Write(const GuideData& guide);
    // The reference-pixel point (720 x 1280, y down) of a board cell's centre on the battle's camera.
    static void CellToReference(int x, int y, double& px, double& py);
};
