#include "engine/skeleton/AnimationState.h"

#include <cmath>

#include "engine/core/Log.h"

namespace lf {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

bool AnimationState::ValidTrack(int track) const {
    if (track >= 0 && track < 64) return true;
    Debug::LogError("AnimationState: track " + std::to_string(track) + " is out of range");
    return false;
}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, std::string_view animation, bool loop) {
    const SkeletonAnimationData* anim = data_ ? data_->FindAnimation(animation) : nullptr;
    if (!anim) {
        Debug::LogError("AnimationState: animation \"" + std::string(animation) +
                        "\" not found in skeleton \"" + (data_ ? data_->name : std::string()) + "\"");
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->data_ = data_;
    entry->animation_ = anim;
    entry->track_ = track;
    entry->loop = loop;
    return entry;
}

void AnimationState::End(const std::shared_ptr<TrackEntry>& entry) {
    if (!entry || entry->ended_) return;
    entry->ended_ = true;
    entry->current_ = false;
    Fire(Kind::End, *entry);
}

void AnimationState::Become(int track, const std::shared_ptr<TrackEntry>& entry) {
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<size_t>(track) + 1);
    std::shared_ptr<TrackEntry> old = tracks_[static_cast<size_t>(track)];
    tracks_[static_cast<size_t>(track)] = entry;
    if (old && old != entry) End(old);
    entry->current_ = true;
    Fire(Kind::Start, *entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    if (!ValidTrack(track)) return nullptr;
    auto entry = Make(track, animation, loop);
    if (!entry) return nullptr;
    if (track < static_cast<int>(tracks_.size()) && tracks_[static_cast<size_t>(track)])
        tracks_[static_cast<size_t>(track)]->next_ = nullptr;  // the queue goes with the replaced entry
    Become(track, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view animation, bool loop,
                                                         float delay) {
    if (!ValidTrack(track)) return nullptr;
    auto entry = Make(track, animation, loop);
    if (!entry) return nullptr;
    std::shared_ptr<TrackEntry> last = GetCurrent(track);
    if (!last) {
        entry->delay_ = std::max(0.0f, delay);
        Become(track, entry);
        return entry;
    }
    while (last->next_)
        last = last->next_;
    if (delay <= 0) {
        float duration = last->AnimationDuration();
        float end = duration;
        if (last->loop && last->current_ && duration > 0)
            end = duration * (std::floor(last->trackTime_ / duration) + 1);  // the end of the loop under way
        delay = std::max(0.0f, end + delay);
    }
    entry->delay_ = delay;
    last->next_ = entry;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    std::shared_ptr<TrackEntry> old = tracks_[static_cast<size_t>(track)];
    tracks_[static_cast<size_t>(track)] = nullptr;
    if (old) {
        old->next_ = nullptr;
        End(old);
    }
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i)
        ClearTrack(i);
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

void AnimationState::Advance(TrackEntry& entry, float delta) {
    if (delta <= 0) return;
    float duration = entry.AnimationDuration();
    float before = entry.trackTime_;
    float after = before + delta;
    entry.trackTime_ = after;
    if (duration <= 0) {
        if (entry.completions_ == 0) {
            entry.completions_ = 1;
            Fire(Kind::Complete, entry);
        }
        return;
    }
    // Events and completions in time order, loop by loop.
    // The entry holds its skeleton data, so the events stay whatever data a listener gives the skeleton.
    const std::vector<SkeletonEventData>& events = entry.animation_->events;
    double firstLoop = std::floor(before / duration);
    for (double loop = firstLoop;; loop += 1) {
        if (!entry.current_) return;
        double start = loop * duration, end = start + duration;
        if (start > after) break;
        if (!entry.loop && loop > 0) break;
        for (const auto& e : events) {
            double t = start + e.time;
            if (t > before && t <= after) FireEvent(entry, e);
            if (!entry.current_) return;
        }
        if (end > before && end <= after) {
            if (entry.loop || entry.completions_ == 0) {
                ++entry.completions_;
                Fire(Kind::Complete, entry);
            }
        }
        if (end > after) break;
    }
}

void AnimationState::Update(float delta) {
    if (!(delta > 0) || !(timeScale > 0)) return;
    delta *= timeScale;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* current = tracks_[i].get();
        if (!current) continue;
        float d = delta;
        if (current->delay_ > 0) {
            current->delay_ -= d;
            if (current->delay_ > 0) continue;
            d = -current->delay_;
            current->delay_ = 0;
        }
        const float step = d * current->timeScale;
        // An entry that can fire nothing more only counts its time: a one-shot played to its end, or a
        // loop past its first end whose animation has no events and whose completions nobody hears (a
        // further completion only adds to a count that is already above 0). Neither has anything queued.
        if (!current->next_ && current->completions_ > 0 &&
            (!current->loop ||
             (current->animation_->events.empty() && !current->onComplete && !HasListener(Kind::Complete)))) {
            if (!(step <= 0)) current->trackTime_ += step;
            continue;
        }
        // Nor does an entry with nothing queued and no events whose step ends before the end of the loop
        // under way (the end Advance would reach first, reckoned as it does).
        if (!current->next_ && !(step <= 0) && current->animation_->events.empty()) {
            const float duration = current->AnimationDuration();
            if (duration > 0) {
                const float before = current->trackTime_;
                const float after = before + step;
                const double firstLoop = std::floor(before / duration);
                const double start = firstLoop * duration, end = start + duration;
                if (end > after) {
                    current->trackTime_ = after;
                    continue;
                }
            }
        }
        // Held while its listeners run: one of them may replace it on the track.
        const std::shared_ptr<TrackEntry> held = tracks_[i];
        Advance(*held, step);
        // Hand over to queued entries whose time has come, carrying the time left over.
        for (int guard = 0; guard < 64; ++guard) {
            TrackEntry* entry = i < tracks_.size() ? tracks_[i].get() : nullptr;
            if (!entry || !entry->next_ || entry->trackTime_ < entry->next_->delay_) break;
            std::shared_ptr<TrackEntry> next = entry->next_;
            float leftover = entry->trackTime_ - next->delay_;
            float scale = entry->timeScale > 0 ? entry->timeScale : 1;
            entry->next_ = nullptr;
            next->delay_ = 0;
            Become(static_cast<int>(i), next);
            if (tracks_[i] == next) Advance(*next, leftover / scale * next->timeScale);
        }
    }
}

bool AnimationState::HasListener(Kind kind) const {
    for (const Listener& l : listeners_)
        if (!l.isEvent && l.kind == kind && l.entry) return true;
    return false;
}

void AnimationState::Fire(Kind kind, TrackEntry& entry) {
    const EntryListener& own = kind == Kind::Start ? entry.onStart
                               : kind == Kind::End ? entry.onEnd
                                                   : entry.onComplete;
    if (own) {
        EntryListener copy = own;
        copy(entry);
    }
    // The listeners of this notice as they are now: one a listener adds or removes changes nothing until
    // the next notice. Only those of this kind are copied, most often none.
    std::vector<EntryListener> called;
    for (const Listener& l : listeners_)
        if (!l.isEvent && l.kind == kind && l.entry) called.push_back(l.entry);
    for (const EntryListener& fn : called)
        fn(entry);
}

void AnimationState::FireEvent(TrackEntry& entry, const SkeletonEventData& event) {
    if (entry.onEvent) {
        auto copy = entry.onEvent;
        copy(entry, event);
    }
    std::vector<EventListener> called;
    for (const Listener& l : listeners_)
        if (l.isEvent && l.event) called.push_back(l.event);
    for (const EventListener& fn : called)
        fn(entry, event);
}

int AnimationState::AddStartListener(EntryListener fn) {
    listeners_.push_back({nextId_, Kind::Start, std::move(fn), nullptr, false});
    return nextId_++;
}
int AnimationState::AddEndListener(EntryListener fn) {
    listeners_.push_back({nextId_, Kind::End, std::move(fn), nullptr, false});
    return nextId_++;
}
int AnimationState::AddCompleteListener(EntryListener fn) {
    listeners_.push_back({nextId_, Kind::Complete, std::move(fn), nullptr, false});
    return nextId_++;
}
int AnimationState::AddEventListener(EventListener fn) {
    listeners_.push_back({nextId_, Kind::Start, nullptr, std::move(fn), true});
    return nextId_++;
}
void AnimationState::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}
void AnimationState::ClearListeners() {
    listeners_.clear();
}

}  // namespace lf
