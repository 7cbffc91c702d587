#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace lf {

// The active audio backend. A clean engine plays into a fresh counting null backend; the desktop program
// installs SDL2_mixer when there is a sound device.
class AudioSystem {
  public:
    static AudioBackend& Backend();
    static void SetBackend(std::shared_ptr<AudioBackend> backend);
    // Installs a fresh counting backend and returns it (for tests).
    static std::shared_ptr<NullAudioBackend> UseNullBackend();
    // A new voice id, never reused in the process.
    static int NextVoice();
};

}  // namespace lf
