/*
 * Records what the audio sources ask for without making a sound. The list of voices, kept sorted
 * by id, decides what counts: Stop, Pause, Resume and SetVolume do nothing for an id that is not
 * in it.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace lf {

namespace {

// The first voice of the list (sorted by id) whose id is not below `voice`.
template <class Voices>
auto LowerBound(Voices& voices, int voice) {
    return std::lower_bound(voices.begin(), voices.end(), voice,
                            [](const auto& v, int id) { return v.voice < id; });
}

// The voice of that id, or the list's end.
template <class Voices>
auto Find(Voices& voices, int voice) {
    // With ids 3, 5 and 9, looking for 6 lands on 9, which does not match, so the result is the
    // end.
    auto it = LowerBound(voices, voice);
    return it != voices.end() && it->voice == voice ? it : voices.end();
}

}  // namespace

void NullAudioBackend::Play(const PlayRequest& r) {
    plays_++;
    if (r.clip) byName_[r.clip->Name()]++;
    // An id already listed gets the new volume instead of a second entry, which keeps ids unique
    // and ActiveVoices right.
    auto at = LowerBound(volumes_, r.voice);
    if (at != volumes_.end() && at->voice == r.voice)
        at->volume = r.volume;
    else
        volumes_.insert(at, {r.voice, r.volume});
    last_ = r;
}

void NullAudioBackend::Stop(int voice) {
    if (auto it = Find(volumes_, voice); it != volumes_.end()) {
        volumes_.erase(it);
        stops_++;
    }
}

void NullAudioBackend::Pause(int voice) {
    if (Find(volumes_, voice) != volumes_.end()) pauses_++;
}

void NullAudioBackend::Resume(int voice) {
    if (Find(volumes_, voice) != volumes_.end()) resumes_++;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = Find(volumes_, voice); it != volumes_.end()) it->volume = volume;
}

int NullAudioBackend::Plays(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? 0 : it->second;
}

float NullAudioBackend::Volume(int voice) const {
    auto it = Find(volumes_, voice);
    // -1 marks an unknown voice, as 0 is the volume of a muted one.
    return it == volumes_.end() ? -1 : it->volume;
}

}  // namespace lf
