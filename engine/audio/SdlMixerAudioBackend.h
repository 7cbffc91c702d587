#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace lf {

// Plays clips with SDL2_mixer, one mixer channel a voice. Silent clips take no channel.
class SdlMixerAudioBackend : public AudioBackend {
  public:
    // Opens the audio device; nullptr (with one log line) when there is none. The sound drivers' own
    // complaints are kept off standard error meanwhile.
    static std::unique_ptr<SdlMixerAudioBackend> Open();
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    void Play(const PlayRequest& request) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;

  private:
    SdlMixerAudioBackend() = default;
    int ChannelOf(int voice) const;

    std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, Mix_Chunk*>> chunks_;
    std::map<int, int> voiceChannel_;
    std::map<int, int> channelVoice_;
};

}  // namespace lf
