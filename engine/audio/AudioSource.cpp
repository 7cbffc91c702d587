/*
 * Keeps a list of voices per source and works out from the unscaled clock when each one ends. Play
 * and PlayOneShot both go through StartVoice, which records the voice and then tells the backend;
 * Update later drops finished voices and sends their Stop. Pausing applies to the whole source:
 * one flag and one time freeze every voice, and UnPause adds the gap to each. A main voice id of 0
 * means there is none.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

namespace lf {

// Copies the settings only. The voices and their ids belong to the original, so the copy starts
// silent and unpaused.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip_(o.clip_),
      loop_(o.loop_),
      volume_(o.volume_),
      mute_(o.mute_),
      spatialBlend_(o.spatialBlend_),
      playOnAwake_(o.playOnAwake_) {}

// Started at 10, paused at 11 and resumed at 14, a voice has pausedFor 3, so at 15 it has run 2 s.
// While paused the clock stands at pausedAt_.
double AudioSource::Elapsed(const Voice& v) const {
    double now = paused_ ? pausedAt_ : Time::UnscaledTimeAsDouble();
    return now - v.start - v.pausedFor;
}

// The small allowance keeps rounding from holding a voice past its exact end for another frame.
bool AudioSource::Over(const Voice& v) const {
    if (v.loop) return false;
    float length = v.clip ? v.clip->Length() : 0;
    return Elapsed(v) + 1e-9 >= length;
}

double AudioSource::EarliestEnd(const Voice& v) const {
    if (v.loop) return std::numeric_limits<double>::infinity();
    // A millionth of a second early: far more than the rounding of the sums Over compares.
    constexpr double kEarly = 1e-6;
    return v.start + v.pausedFor + (v.clip ? v.clip->Length() : 0) - kEarly;
}

void AudioSource::SetVolume(float v) {
    volume_ = Mathf::Clamp01(v);
    for (const Voice& voice : voices_)
        AudioSystem::Backend().SetVolume(voice.id, EffectiveVolume(voice));
}

void AudioSource::SetMute(bool v) {
    mute_ = v;
    for (const Voice& voice : voices_)
        AudioSystem::Backend().SetVolume(voice.id, EffectiveVolume(voice));
}

// A new voice ends the pause for all voices, because Elapsed measures every voice from the shared
// pausedAt_, which would lie before this one's start. The loop flag is copied, so a later SetLoop
// takes effect at the next Play.
void AudioSource::StartVoice(std::shared_ptr<const AudioClip> clip, bool loop, float volumeScale, bool main) {
    if (!clip || !IsActiveAndEnabled()) return;
    if (paused_) UnPause();
    Voice v;
    v.id = AudioSystem::NextVoice();
    v.clip = std::move(clip);
    v.loop = loop;
    v.volumeScale = volumeScale;
    v.start = Time::UnscaledTimeAsDouble();
    voices_.push_back(v);
    checkAt_ = std::min(checkAt_, EarliestEnd(v));
    if (main) mainVoice_ = v.id;
    AudioSystem::Backend().Play({v.id, v.clip, v.loop, EffectiveVolume(v), spatialBlend_});
}

void AudioSource::Play() {
    // Playing again restarts the main clip.
    if (mainVoice_) {
        AudioSystem::Backend().Stop(mainVoice_);
        // The id is cleared only after the erase, which still compares against it.
        std::erase_if(voices_, [this](const Voice& v) { return v.id == mainVoice_; });
        mainVoice_ = 0;
    }
    StartVoice(clip_, loop_, 1, true);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    StartVoice(std::move(clip), false, volumeScale, false);
}

void AudioSource::Stop() {
    for (const Voice& v : voices_)
        AudioSystem::Backend().Stop(v.id);
    voices_.clear();
    mainVoice_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_ || voices_.empty()) return;
    // Finished voices are ended first, since Update ends none while the source is paused.
    EndFinished();
    paused_ = true;
    pausedAt_ = Time::UnscaledTimeAsDouble();
    for (const Voice& v : voices_)
        AudioSystem::Backend().Pause(v.id);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    double pausedFor = Time::UnscaledTimeAsDouble() - pausedAt_;
    paused_ = false;
    for (Voice& v : voices_) {
        v.pausedFor += pausedFor;
        AudioSystem::Backend().Resume(v.id);
    }
}

// Also rebuilds checkAt_ from the voices that remain; with none left, or only looping ones, it
// becomes infinity and Update skips the scan until another voice starts.
void AudioSource::EndFinished() {
    double checkAt = std::numeric_limits<double>::infinity();
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (Over(*it)) {
            AudioSystem::Backend().Stop(it->id);
            if (it->id == mainVoice_) mainVoice_ = 0;
            it = voices_.erase(it);
        } else {
            checkAt = std::min(checkAt, EarliestEnd(*it));
            ++it;
        }
    }
    checkAt_ = checkAt;
}

bool AudioSource::IsPlaying() const {
    if (paused_ || !mainVoice_) return false;
    // A finished voice stays listed until the next EndFinished, so being in the list does not
    // prove that it still plays.
    for (const Voice& v : voices_)
        if (v.id == mainVoice_) return !Over(v);
    return false;
}

float AudioSource::PlaybackTime() const {
    for (const Voice& v : voices_)
        if (v.id == mainVoice_) {
            double t = Elapsed(v);
            float length = v.clip ? v.clip->Length() : 0;
            // A looping 2 s clip that has run 5 s is at 1 s.
            if (v.loop && length > 0) t = std::fmod(t, static_cast<double>(length));
            return static_cast<float>(std::min<double>(t, length));
        }
    return 0;
}

// Paused voices still count, as their elapsed time is frozen short of the end.
int AudioSource::VoiceCount() const {
    int n = 0;
    for (const Voice& v : voices_)
        n += !Over(v);
    return n;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    // Pausing only moves ends later, so the time kept stays early enough.
    if (!paused_ && Time::UnscaledTimeAsDouble() >= checkAt_) EndFinished();
}

}  // namespace lf
