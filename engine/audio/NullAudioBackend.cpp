#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace lf {

void NullAudioBackend::Play(const PlayRequest& r) {
    plays_++;
    if (r.clip) byName_[r.clip->Name()]++;
    volumes_[r.voice] = r.volume;
    last_ = r;
}

void NullAudioBackend::Stop(int voice) {
    if (volumes_.erase(voice)) stops_++;
}

void NullAudioBackend::Pause(int voice) {
    if (volumes_.contains(voice)) pauses_++;
}

void NullAudioBackend::Resume(int voice) {
    if (volumes_.contains(voice)) resumes_++;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = volumes_.find(voice); it != volumes_.end()) it->second = volume;
}

int NullAudioBackend::Plays(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? 0 : it->second;
}

float NullAudioBackend::Volume(int voice) const {
    auto it = volumes_.find(voice);
    return it == volumes_.end() ? -1 : it->second;
}

}  // namespace lf
