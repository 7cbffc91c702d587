#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lf {

// Plays a clip on the active audio backend: loop, volume, mute, pause and resume, spatial blend (kept
// and handed to the backend; the board is flat, so nothing is attenuated by distance).
//
// Sounds run on real time, as a phone's audio does: a clip of 2 s stops being played 2 s of real time
// after Play (paused time not counted), whatever the game's time scale, so a sound started in a paused
// battle still ends. A looping clip plays until stopped. A source with no clip plays nothing. Disabling
// the source or its object stops it. PlayOneShot adds a voice of its own that neither Stop of the main
// clip nor another one-shot cuts, except Stop() itself, which ends every voice of the source.
class AudioSource : public Component {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    float Volume() const { return volume_; }
    void SetVolume(float v);
    bool Mute() const { return mute_; }
    void SetMute(bool v);
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float v) { spatialBlend_ = Mathf::Clamp01(v); }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    // The main clip is playing (started, not stopped, not paused, not past its end).
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into the main clip.
    float PlaybackTime() const;
    // Voices sounding now, one-shots included.
    int VoiceCount() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Voice {
        int id = 0;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        float volumeScale = 1;
        double start = 0;  // real time
        double pausedFor = 0;
    };
    double Elapsed(const Voice& v) const;
    bool Over(const Voice& v) const;
    float EffectiveVolume(const Voice& v) const { return mute_ ? 0.0f : volume_ * v.volumeScale; }
    void EndFinished();
    // The real time a voice may end at, a little early; no voice ends before it.
    double EarliestEnd(const Voice& v) const;
    void StartVoice(std::shared_ptr<const AudioClip> clip, bool loop, float volumeScale, bool main);

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    float spatialBlend_ = 0;
    bool playOnAwake_ = true;
    bool paused_ = false;
    double pausedAt_ = 0;
    int mainVoice_ = 0;
    std::vector<Voice> voices_;
    // No voice is over before this real time, so a frame before it has no voice to end.
    double checkAt_ = 0;
};

}  // namespace lf
