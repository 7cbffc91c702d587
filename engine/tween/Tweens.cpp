/*
 * Makes tweens for common properties, keeps them in one list and drives them once per frame. A
 * maker pairs a getter and a setter with a target and passes the tween to Register, which stamps
 * the frame and stores it; Update then advances it by scaled or real time and removes it once it
 * is killed or has moved into a sequence. The calls that act on a target or an id walk a copy of
 * the list, because the callbacks they set off may change it. Tweens inside a sequence are passed
 * over throughout, since the sequence drives them.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/tween/Sequence.h"

namespace lf {
namespace {

// The shared pointers here keep a tween running even when its maker's caller drops the handle.
struct System {
    std::vector<std::shared_ptr<Tween>> tweens;
};

System& S() {
    static System system;
    static bool hooked = false;
    // The hook and the reset handler are added on first use, and the flag ensures that this
    // happens once.
    if (!hooked) {
        hooked = true;
        Engine::AddHook(FramePhase::Update, [] { Tweens::Update(); });
        Engine::AddResetHandler([] {
            std::vector<std::shared_ptr<Tween>> all;
            // The list is swapped out before the kills, so the loop walks a vector that nothing
            // else can reach or change.
            all.swap(S().tweens);
            for (auto& t : all)
                t->KillQuietly();
        });
    }
    return system;
}

float WrapAngle(float degrees) {
    // Brings an angle into -180 to 180, keeping fmod's sign: 270 gives -90, -200 gives 160 and 540
    // gives 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}

template <class Fn>
int ForTarget(const Object* target, Fn&& fn) {
    if (!target) return 0;
    int id = target->GetInstanceID(), n = 0;
    // The copy keeps the tweens alive and the loop valid while fn runs callbacks that may add or
    // remove tweens. The killed test is made on reaching each item, so a tween killed by an
    // earlier callback is neither touched nor counted.
    std::vector<std::shared_ptr<Tween>> copy = S().tweens;
    for (auto& t : copy)
        if (!t->Killed() && !t->InSequence() && t->HasTarget() && t->TargetId() == id) {
            fn(*t);
            ++n;
        }
    return n;
}

TweenHandle Jumping(Transform* t, Vector3 to, float power, int jumps, float duration, bool local) {
    auto get = [t, local] { return local ? t->LocalPosition() : t->Position(); };
    auto set = [t, local](Vector3 v) { local ? t->SetLocalPosition(v) : t->SetPosition(v); };
    auto tween = ValueTween<Vector3>::Make(get, set, to, duration);
    tween->SetTarget(t);
    // A count below 1 is taken as one hop.
    int hops = std::max(1, jumps);
    tween->shape = [power, hops](const Vector3& a, const Vector3& b, float e) {
        Vector3 p = Vector3::Lerp(a, b, e);
        float s = e * static_cast<float>(hops);
        // The fraction within the current hop feeds a parabola that is 0 at both ends and peaks at
        // power. With 2 hops, e = 0.25 gives s = 0.5 and the full height; e = 0.5 gives s = 1 and
        // a landing.
        float frac = s - std::floor(s);
        // A caller may set an ease or curve that goes past 1; the height then stays on the line
        // between the two points instead of starting another hop.
        if (e >= 1) frac = 0;
        p.y += power * 4 * frac * (1 - frac);
        return p;
    };
    // Linear makes the hops equally long; a SetEase by the caller replaces it.
    return Tweens::Register(tween).SetEase(Ease::Linear);
}

}  // namespace

TweenHandle Tweens::Register(std::shared_ptr<Tween> tween) {
    if (!tween) return {};
    // Update compares this with the current frame, so a tween made in a callback or earlier in the
    // same frame does not move until the next one.
    tween->createdFrame = Time::FrameCount();
    S().tweens.push_back(tween);
    return TweenHandle(std::move(tween));
}

void Tweens::Update() {
    auto& list = S().tweens;
    const int frame = Time::FrameCount();
    const size_t count = list.size();  // tweens made now start in the next frame
    // Walks by index because a callback may register a tween and make the vector reallocate, which
    // would break iterators. The second size test covers a list that has shrunk in the meantime.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        // No hold of its own: a tween keeps itself alive while its callbacks run (Goto holds it).
        Tween* t = list[i].get();
        if (t->Killed() || t->InSequence() || t->createdFrame == frame || !t->playing) continue;
        float dt = (t->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * t->speed;
        // Written this way round so that NaN is skipped along with zero and negative steps. With
        // no time passing, onUpdate does not run either.
        if (!(dt > 0)) continue;
        t->Advance(dt);
    }
    // Removal waits until the loop is over, so indexes do not shift under it. The last test
    // catches tweens that Advance did not reach, such as paused ones whose target is gone: the
    // comma expression kills them and then yields true.
    std::erase_if(list, [](const std::shared_ptr<Tween>& t) {
        return t->Killed() || t->InSequence() || (t->HasTarget() && !t->Target() && (t->KillQuietly(), true));
    });
}

SequenceHandle Tweens::NewSequence(Object* target) {
    auto s = Sequence::Make();
    s->SetTarget(target);
    Register(s);
    return SequenceHandle(s);
}

TweenHandle Tweens::Float(float from, float to, float duration, std::function<void(float)> setter,
                          Object* target) {
    // Getter and setter share this cell, which outlives the call. It begins at from, so that is
    // what the tween reads as its start value.
    auto value = std::make_shared<float>(from);
    return To<float>([value] { return *value; },
                     [value, setter = std::move(setter)](float v) {
                         *value = v;
                         if (setter) setter(v);
                     },
                     to, duration, target);
}

TweenHandle Tweens::Count(int from, int to, float duration, std::function<void(int)> setter, Object* target) {
    auto last = std::make_shared<int>(from);
    return Float(
        static_cast<float>(from), static_cast<float>(to), duration,
        [last, setter = std::move(setter)](float v) {
            *last = static_cast<int>(std::lround(v));
            // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The setter runs on
            // each step, even when the rounded number is the same as before.
            if (setter) setter(*last);
        },
        target);
}

TweenHandle Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaledTime,
                                Object* target) {
    // With a duration of 0 the tween reaches its end on the first step after the delay, and
    // onComplete then runs the callback. Even without a delay that is the next frame at the
    // earliest, as Update skips tweens made in the current one.
    auto t = ValueTween<float>::Make(nullptr, nullptr, 0, 0);
    t->SetTarget(target);
    t->delay = delay;
    t->unscaled = unscaledTime;
    t->onComplete = std::move(callback);
    return Register(t);
}

TweenHandle Tweens::Move(Transform* t, Vector3 to, float duration, bool snapping) {
    // A null transform gives an empty handle, on which chained settings have no effect.
    if (!t) return {};
    // The lambdas hold a raw pointer, so t is passed as the target too: Goto ends a tween whose
    // target is destroyed before it gets to the setter.
    return To<Vector3>([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration, t)
        .SetSnapping(snapping);
}
TweenHandle Tweens::MoveX(Transform* t, float to, float duration) {
    if (!t) return {};
    return To<float>([t] { return t->Position().x; },
                     [t](float v) {
                         // The position is read again on each step and only x is replaced, so a
                         // MoveX and a MoveY can run on one transform at the same time without
                         // undoing each other.
                         Vector3 p = t->Position();
                         t->SetPosition({v, p.y, p.z});
                     },
                     to, duration, t);
}
TweenHandle Tweens::MoveY(Transform* t, float to, float duration) {
    if (!t) return {};
    return To<float>([t] { return t->Position().y; },
                     [t](float v) {
                         Vector3 p = t->Position();
                         t->SetPosition({p.x, v, p.z});
                     },
                     to, duration, t);
}
TweenHandle Tweens::MoveZ(Transform* t, float to, float duration) {
    if (!t) return {};
    return To<float>([t] { return t->Position().z; },
                     [t](float v) {
                         Vector3 p = t->Position();
                         t->SetPosition({p.x, p.y, v});
                     },
                     to, duration, t);
}
TweenHandle Tweens::LocalMove(Transform* t, Vector3 to, float duration, bool snapping) {
    if (!t) return {};
    return To<Vector3>([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to,
                       duration, t)
        .SetSnapping(snapping);
}
TweenHandle Tweens::LocalMoveX(Transform* t, float to, float duration) {
    if (!t) return {};
    return To<float>([t] { return t->LocalPosition().x; },
                     [t](float v) {
                         // Local position is read again here for the same reason: y and z may be
                         // changed by something else during the tween.
                         Vector3 p = t->LocalPosition();
                         t->SetLocalPosition({v, p.y, p.z});
                     },
                     to, duration, t);
}
TweenHandle Tweens::LocalMoveY(Transform* t, float to, float duration) {
    if (!t) return {};
    return To<float>([t] { return t->LocalPosition().y; },
                     [t](float v) {
                         Vector3 p = t->LocalPosition();
                         t->SetLocalPosition({p.x, v, p.z});
                     },
                     to, duration, t);
}
TweenHandle Tweens::Scale(Transform* t, Vector3 to, float duration) {
    if (!t) return {};
    return To<Vector3>([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration,
                       t);
}
TweenHandle Tweens::Scale(Transform* t, float to, float duration) {
    return Scale(t, Vector3{to, to, to}, duration);
}
TweenHandle Tweens::ScaleX(Transform* t, float to, float duration) {
    if (!t) return {};
    return To<float>([t] { return t->LocalScale().x; },
                     [t](float v) {
                         // Only x is replaced, so a ScaleY running alongside keeps its effect.
                         Vector3 s = t->LocalScale();
                         t->SetLocalScale({v, s.y, s.z});
                     },
                     to, duration, t);
}
TweenHandle Tweens::ScaleY(Transform* t, float to, float duration) {
    if (!t) return {};
    return To<float>([t] { return t->LocalScale().y; },
                     [t](float v) {
                         Vector3 s = t->LocalScale();
                         t->SetLocalScale({s.x, v, s.z});
                     },
                     to, duration, t);
}

namespace {
TweenHandle Rotating(Transform* t, Vector3 euler, float duration, RotateMode mode, bool local) {
    if (!t) return {};
    auto get = [t, local] { return local ? t->LocalEulerAngles() : t->EulerAngles(); };
    auto set = [t, local](Vector3 v) { local ? t->SetLocalEulerAngles(v) : t->SetEulerAngles(v); };
    auto tween = ValueTween<Vector3>::Make(get, set, euler, duration);
    tween->SetTarget(t);
    // Fast turns each axis the short way round: from 350 to 10 the difference of -340 wraps to 20,
    // so the angle runs from 350 to 370, which is the same direction as 10. Other modes leave
    // shape unset, so no wrapping is done here.
    if (mode == RotateMode::Fast)
        tween->shape = [](const Vector3& a, const Vector3& b, float e) {
            return Vector3{a.x + WrapAngle(b.x - a.x) * e, a.y + WrapAngle(b.y - a.y) * e,
                           a.z + WrapAngle(b.z - a.z) * e};
        };
    return Tweens::Register(tween);
}
}  // namespace

TweenHandle Tweens::Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return Rotating(t, euler, duration, mode, false);
}
TweenHandle Tweens::LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return Rotating(t, euler, duration, mode, true);
}

TweenHandle Tweens::Jump(Transform* t, Vector3 to, float power, int jumps, float duration) {
    if (!t) return {};
    return Jumping(t, to, power, jumps, duration, false);
}
TweenHandle Tweens::LocalJump(Transform* t, Vector3 to, float power, int jumps, float duration) {
    if (!t) return {};
    return Jumping(t, to, power, jumps, duration, true);
}

TweenHandle Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                                  float randomness, bool snapping, bool fadeOut) {
    if (!t) return {};
    // The end value is only a placeholder, as the shape below ignores its second argument and
    // works from the start position and the drawn offsets.
    auto tween = ValueTween<Vector3>::Make([t] { return t->LocalPosition(); },
                                           [t](Vector3 v) { t->SetLocalPosition(v); }, Vector3{}, duration);
    tween->SetTarget(t);
    // Shared by prepare, which fills it, and shape, which reads it; both outlive this call.
    auto points = std::make_shared<std::vector<Vector3>>();
    // vibrato works as steps per second: 10 over 0.5 s gives 5 steps. At least 2 are needed, since
    // the fade divides by steps - 1.
    int steps =
        std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(1, vibrato)) * duration)));
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    // The offsets are drawn when the shake starts, from the engine's seeded random numbers.
    tween->prepare = [points, steps, strength, randomness, fadeOut](ValueTween<Vector3>&) {
        points->clear();
        // The path starts and ends with a zero offset, so the shake leaves from the start position
        // and comes back to it. With 5 steps there are four drawn offsets between the two zeros,
        // six points in all.
        points->push_back({});
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 1; i < steps; ++i) {
            // With 5 steps the strength falls through 1, 0.75, 0.5 and 0.25 before the closing
            // zero.
            float fade = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(steps - 1) : 1;
            // Each offset points roughly opposite to the last one. A randomness of 0 swings back
            // and forth along one line, while 180 allows any direction.
            angle += 180 + Random::Range(-randomness, randomness);
            float rad = angle * Mathf::Deg2Rad;
            points->push_back({std::cos(rad) * strength.x * fade, std::sin(rad) * strength.y * fade, 0});
        }
        points->push_back({});
    };
    tween->shape = [points](const Vector3& start, const Vector3&, float e) {
        if (points->size() < 2) return start;
        // Finds the segment and the place within it: with six points, e = 0.5 gives s = 2.5,
        // halfway between points 2 and 3.
        float s = Mathf::Clamp01(e) * static_cast<float>(points->size() - 1);
        // The cap keeps k + 1 inside the list: at e = 1, s is 5 but k stays 4, and the blend
        // factor of 1 lands on the last point.
        size_t k = std::min(static_cast<size_t>(s), points->size() - 2);
        return start + Vector3::Lerp((*points)[k], (*points)[k + 1], s - static_cast<float>(k));
    };
    // Replaces the default OutQuad so that the segments take equal time.
    tween->ease = Ease::Linear;
    tween->snapping = snapping;
    return Register(tween);
}

TweenHandle Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                                  bool snapping, bool fadeOut) {
    return ShakePosition(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, snapping,
                         fadeOut);
}

TweenHandle Tweens::ColorTo(SpriteRenderer* r, Color to, float duration) {
    if (!r) return {};
    return To<Color>([r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); }, to, duration, r);
}
TweenHandle Tweens::FadeTo(SpriteRenderer* r, float alpha, float duration) {
    if (!r) return {};
    return To<float>([r] { return r->GetColor().a; },
                     [r](float a) {
                         // The colour is read again on each step and only alpha is replaced, so
                         // changes made to red, green and blue during the fade are kept.
                         Color c = r->GetColor();
                         c.a = a;
                         r->SetColor(c);
                     },
                     alpha, duration, r);
}
TweenHandle Tweens::ColorTo(Tilemap* map, Color to, float duration) {
    if (!map) return {};
    return To<Color>([map] { return map->GetColor(); }, [map](Color c) { map->SetColor(c); }, to, duration,
                     map);
}
TweenHandle Tweens::FadeTo(Tilemap* map, float alpha, float duration) {
    if (!map) return {};
    return To<float>([map] { return map->GetColor().a; },
                     [map](float a) {
                         // As with sprites, the current colour is fetched first so that the fade
                         // touches alpha alone.
                         Color c = map->GetColor();
                         c.a = a;
                         map->SetColor(c);
                     },
                     alpha, duration, map);
}

int Tweens::Kill(const Object* target, bool complete) {
    // The result counts the tweens acted on. With complete set, each jumps to its end and runs its
    // callbacks before it is killed.
    return ForTarget(target, [complete](Tween& t) { t.Kill(complete); });
}
int Tweens::Complete(const Object* target) {
    // An endless tween goes to the end of its current loop. Tweens already completed but kept by
    // auto-kill off are counted, though Complete does nothing to them.
    return ForTarget(target, [](Tween& t) { t.Complete(); });
}
int Tweens::Pause(const Object* target) {
    return ForTarget(target, [](Tween& t) { t.playing = false; });
}
int Tweens::Play(const Object* target) {
    return ForTarget(target, [](Tween& t) { t.playing = true; });
}
bool Tweens::IsTweening(const Object* target) {
    // Counts with an empty action, so paused tweens and completed ones that have not been killed
    // also make this true.
    return ForTarget(target, [](Tween&) {}) > 0;
}

int Tweens::KillById(const std::string& id, bool complete) {
    int n = 0;
    // Works on a copy for the same reason as ForTarget: onKill and the completion callbacks may
    // register new tweens.
    std::vector<std::shared_ptr<Tween>> copy = S().tweens;
    for (auto& t : copy)
        if (!t->Killed() && !t->InSequence() && t->id == id) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

void Tweens::KillAll(bool complete) {
    std::vector<std::shared_ptr<Tween>> copy = S().tweens;
    // Needs no killed test, because Kill returns at once on a tween that is already dead. Tweens
    // registered by callbacks during this loop are not in the copy and survive.
    for (auto& t : copy)
        if (!t->InSequence()) t->Kill(complete);
}

int Tweens::ActiveCount() {
    int n = 0;
    // Adds 1 for each tween that passes both tests. Paused tweens count, and so does one with a
    // lost target until something kills it.
    for (auto& t : S().tweens)
        n += !t->Killed() && !t->InSequence();
    return n;
}

}  // namespace lf
