#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace lf {

// Plays nothing and counts: plays (also per clip name), stops, pauses, resumes and the voices sounding.
class NullAudioBackend : public AudioBackend {
  public:
    void Play(const PlayRequest& request) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;

    int Plays() const { return plays_; }
    int Plays(const std::string& clipName) const;
    int Stops() const { return stops_; }
    int Pauses() const { return pauses_; }
    int Resumes() const { return resumes_; }
    // Voices started and not stopped (paused ones included).
    int ActiveVoices() const { return static_cast<int>(volumes_.size()); }
    float Volume(int voice) const;
    const PlayRequest* LastPlay() const { return plays_ ? &last_ : nullptr; }

  private:
    int plays_ = 0, stops_ = 0, pauses_ = 0, resumes_ = 0;
    // Plays per clip name, hashed: the simulator plays thousands of sounds a battle.
    std::unordered_map<std::string, int> byName_;
    // The voices started and not stopped, each with its volume, by voice id. Ids are handed out rising,
    // so a new voice goes at the end and most sounds ask no allocation.
    struct VoiceVolume {
        int voice;
        float volume;
    };
    std::vector<VoiceVolume> volumes_;
    PlayRequest last_;
};

}  // namespace lf
