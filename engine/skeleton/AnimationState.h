#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace lf {

// One animation playing (or queued) on a track. Entries stay valid while anyone holds them.
class TrackEntry {
  public:
    const std::string& Animation() const { return animation_->name; }
    float AnimationDuration() const { return animation_->duration; }
    int TrackIndex() const { return track_; }
    bool loop = false;
    float timeScale = 1;
    // Seconds of this entry's own time since it became current.
    float TrackTime() const { return trackTime_; }
    // For a current entry: seconds still waited before its time runs. For a queued one: when (in the
    // previous entry's track time) it takes over.
    float Delay() const { return delay_; }
    bool IsComplete() const { return completions_ > 0; }
    bool IsCurrent() const { return current_; }

    std::function<void(TrackEntry&)> onStart, onEnd, onComplete;
    std::function<void(TrackEntry&, const SkeletonEventData&)> onEvent;

  private:
    friend class AnimationState;
    std::shared_ptr<const SkeletonData> data_;  // keeps `animation_` alive
    const SkeletonAnimationData* animation_ = nullptr;
    std::shared_ptr<TrackEntry> next_;
    int track_ = 0;
    float trackTime_ = 0;
    float delay_ = 0;
    int completions_ = 0;
    bool current_ = false;
    bool ended_ = false;
};

// Tracks of animations over one skeleton's data: set an animation (replacing the track's current one and
// its queue) or queue one after the last (after its loop ends plus `delay` when delay <= 0, or `delay`
// seconds into it when > 0; time left over carries into the next). Start, End, Complete (each loop, or
// once for an animation that does not loop) and Event notices go first to the entry, then to the state's
// listeners. An unknown animation is logged and changes nothing.
class AnimationState {
  public:
    using EntryListener = std::function<void(TrackEntry&)>;
    using EventListener = std::function<void(TrackEntry&, const SkeletonEventData&)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float delta);
    float timeScale = 1;

    int AddStartListener(EntryListener fn);
    int AddEndListener(EntryListener fn);
    int AddCompleteListener(EntryListener fn);
    int AddEventListener(EventListener fn);
    void RemoveListener(int id);
    void ClearListeners();

    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

  private:
    enum class Kind { Start, End, Complete };
    struct Listener {
        int id;
        Kind kind;
        EntryListener entry;
        EventListener event;
        bool isEvent;
    };
    std::shared_ptr<TrackEntry> Make(int track, std::string_view animation, bool loop);
    void Become(int track, const std::shared_ptr<TrackEntry>& entry);
    void End(const std::shared_ptr<TrackEntry>& entry);
    void Advance(TrackEntry& entry, float delta);
    void Fire(Kind kind, TrackEntry& entry);
    bool HasListener(Kind kind) const;
    void FireEvent(TrackEntry& entry, const SkeletonEventData& event);
    bool ValidTrack(int track) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace lf
