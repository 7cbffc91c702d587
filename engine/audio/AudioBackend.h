#pragma once

#include <memory>

namespace lf {

class AudioClip;

// Where sounds go. Each play is a voice with an id; the audio sources tell the backend when a voice
// stops (its clip ended, or it was stopped), so a backend keeps no clock of its own.
class AudioBackend {
  public:
    struct PlayRequest {
        int voice = 0;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        float volume = 1;  // 0 when muted
        float spatialBlend = 0;
    };
    virtual ~AudioBackend() = default;
    virtual void Play(const PlayRequest& request) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

}  // namespace lf
