#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The game's single sound player, on the object "AudioController" that is created on first use and kept
// across scene changes. So far it holds the music pause and resume that rewarded videos and the settings
// call; the music source and playing by name come with the audio assets, so until then there is no
// source to pause.
class AudioController : public lf::Component {
  public:
    static AudioController* Instance();

    // Pauses the music source, if there is one.
    void BGMPause();
    // Logs " BGMAudioSource is null : " with True or False, then unpauses the music source; without a
    // source the current track is to be started again. `force` changes nothing.
    void BGMResume(bool force = false);

  private:
    static void Reset();

    static lf::Ref<AudioController> instance;
    static bool resetHooked;
};
