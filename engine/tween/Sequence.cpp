/*
 * Plays tweens and callbacks along one shared timeline. The adding methods place items, which Add
 * keeps sorted by start time while stretching the duration to cover them. Apply turns a loop's
 * local time into a position, Play breaks a long forward step at the item ends it passes, and
 * PlayAt moves the items to one position. Callbacks may kill the sequence midway, which empties
 * the list, so these steps check Killed as they go.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace lf {

// Play calls shared_from_this, so a sequence has to be owned by a shared_ptr from the start.
std::shared_ptr<Sequence> Sequence::Make() {
    auto s = std::shared_ptr<Sequence>(new Sequence());
    s->ease = Ease::Linear;
    return s;
}

// The room a tween takes on the timeline. An endless one counts a single pass, as an infinite
// duration would leave no place for what follows.
float Sequence::Span(const Tween& tween) {
    float full = tween.FullDuration();
    return std::max(0.0f, tween.delay) + (std::isinf(full) ? tween.duration : full);
}

// Takes the tween over, or returns false for the callers to drop it. A parent marks a tween as
// taken, so it can't sit in two sequences or twice in one.
bool Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    if (!tween || tween.get() == this || tween->Killed()) return false;
    if (tween->parent_) {
        Debug::LogWarning("Sequence: a tween already in a sequence was not added again");
        return false;
    }
    if (tween->loops < 0) {
        Debug::LogWarning("Sequence: a tween that loops for ever plays once inside a sequence");
        tween->loops = 1;
    }
    tween->parent_ = this;
    return true;
}

void Sequence::Add(Item item) {
    // Breaks ties, so items with the same start play forwards in the order they were added.
    item.order = nextOrder_++;
    float end = item.at + (item.tween ? Span(*item.tween) : 0);
    duration = std::max(duration, end);
    auto at = std::upper_bound(items_.begin(), items_.end(), item, [](const Item& a, const Item& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    items_.insert(at, std::move(item));
}

void Sequence::Append(const std::shared_ptr<Tween>& tween) {
    if (!Adopt(tween)) return;
    // Noted before Add extends the duration, for Join to use. After tweens of 2 and 1 seconds it
    // is 2; joining one of 4 seconds starts it at 2 and makes the duration 6.
    lastStart_ = duration;
    Add({duration, 0, tween, nullptr, false});
}

void Sequence::Join(const std::shared_ptr<Tween>& tween) {
    if (!Adopt(tween)) return;
    Add({lastStart_, 0, tween, nullptr, false});
}

void Sequence::Insert(float at, const std::shared_ptr<Tween>& tween) {
    if (!Adopt(tween)) return;
    Add({std::max(0.0f, at), 0, tween, nullptr, false});
}

void Sequence::AppendInterval(float seconds) {
    // Adds no item: the longer duration alone pushes back what is appended next.
    duration += std::max(0.0f, seconds);
}

void Sequence::PrependInterval(float seconds) {
    seconds = std::max(0.0f, seconds);
    // Shifting all starts by the same amount keeps the list sorted.
    for (Item& item : items_)
        item.at += seconds;
    duration += seconds;
    lastStart_ += seconds;
}

void Sequence::AppendCallback(std::function<void()> callback) {
    Add({duration, 0, nullptr, std::move(callback), false});
}

void Sequence::InsertCallback(float at, std::function<void()> callback) {
    Add({std::max(0.0f, at), 0, nullptr, std::move(callback), false});
}

void Sequence::Rewind() {
    for (Item& item : items_) {
        item.fired = false;
        if (item.tween && !item.tween->Killed()) item.tween->ResetProgress();
    }
    lastP_ = 0;
}

// Also resets the loop counter, which Apply handles itself when it rewinds between loops.
void Sequence::OnRewind() {
    Rewind();
    lastLoop_ = 0;
}

void Sequence::Play(float p, bool forwards) {
    // Keeps the sequence alive if a callback drops the last outside reference to it.
    auto self = shared_from_this();
    if (forwards && p > lastP_) {
        // A long step passes the ends of items and callbacks in the order of their times.
        std::vector<float> marks;
        for (const Item& item : items_) {
            // Callbacks have no length, so their mark is their own time. From 0 to 5 with ends at
            // 2 and 3, the positions played are 2, 3 and 5.
            float end = item.at + (item.tween ? Span(*item.tween) : 0);
            if (end > lastP_ && end < p) marks.push_back(end);
        }
        std::sort(marks.begin(), marks.end());
        for (float mark : marks) {
            PlayAt(mark, true);
            if (Killed()) return;
        }
    }
    PlayAt(p, forwards);
}

void Sequence::PlayAt(float p, bool forwards) {
    auto visit = [&](Item& item) {
        if (Killed()) return;
        if (item.callback) {
            if (forwards && !item.fired && item.at <= p) {
                // Set before the call, so that a callback which plays this sequence again doesn't
                // fire twice.
                item.fired = true;
                // A copy, because a kill from inside clears the list and would destroy the
                // function while it runs.
                auto callback = item.callback;
                callback();
            }
            return;
        }
        Tween& t = *item.tween;
        if (t.Killed()) return;
        float local = p - item.at - std::max(0.0f, t.delay);
        // Tweens not yet reached stay untouched; one already started goes on and is held at its
        // beginning.
        if (local < 0 && !t.Started()) return;
        float span = t.FullDuration();
        t.Goto(std::max(0.0f, std::min(local, std::isinf(span) ? t.duration : span)));
    };
    if (forwards) {
        // Goes by index and asks for the size each round, since the list may be emptied during a
        // visit.
        for (size_t i = 0; i < items_.size(); ++i)
            visit(items_[i]);
    } else {
        // Backwards, later items are undone first and the earliest has the last word.
        for (size_t i = items_.size(); i-- > 0;)
            visit(items_[i]);
    }
    lastP_ = p;
}

void Sequence::Apply(float local, int loopIndex) {
    if (loopIndex != lastLoop_) {
        // Finish the loop that was left, then start the next one from its beginning.
        bool wasBackwards = loopType == LoopType::Yoyo && lastLoop_ % 2 == 1;
        Play(wasBackwards ? 0 : duration, !wasBackwards);
        if (Killed()) return;
        // Lets callbacks fire again and starts from 0. Under Yoyo the next loop goes on from the
        // end just reached.
        if (loopType == LoopType::Restart) Rewind();
        lastLoop_ = loopIndex;
    }
    bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    // Odd Yoyo loops run in reverse: with a duration of 4, a local time of 1 is position 3.
    float p = backwards ? duration - local : local;
    Play(p, !backwards);
}

void Sequence::OnKilled() {
    for (Item& item : items_)
        if (item.tween) item.tween->KillQuietly();
    items_.clear();
}

}  // namespace lf
