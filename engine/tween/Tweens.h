#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace lf {

class Object;
class Transform;
class SpriteRenderer;
class Tilemap;

enum class RotateMode { Fast, FastBeyond360 };

// Makes and keeps tweens. Every maker registers its tween, which then runs in FramePhase::Update from
// the next frame on. Shortcuts for the interface (images, texts, canvas groups) are a few lines over To:
//   Tweens::To<float>([img] { return img->Alpha(); }, [img](float a) { img->SetAlpha(a); }, 0, 0.5f, img);
class Tweens {
  public:
    // A tween of any value through a getter and a setter; with a target, it stops quietly once the
    // target is destroyed, and Kill(target) finds it.
    template <class T>
    static TweenHandle To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                          Object* target = nullptr) {
        auto t = ValueTween<T>::Make(std::move(getter), std::move(setter), end, duration);
        t->SetTarget(target);
        return Register(t);
    }
    // Registers a tween made elsewhere.
    static TweenHandle Register(std::shared_ptr<Tween> tween);

    static SequenceHandle NewSequence(Object* target = nullptr);
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> setter,
                             Object* target = nullptr);
    // Whole numbers from `from` to `to`, rounded half away from zero.
    static TweenHandle Count(int from, int to, float duration, std::function<void(int)> setter,
                             Object* target = nullptr);
    static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool unscaledTime = false,
                                   Object* target = nullptr);

    // Transforms (the transform is the target).
    static TweenHandle Move(Transform* t, Vector3 to, float duration, bool snapping = false);
    static TweenHandle MoveX(Transform* t, float to, float duration);
    static TweenHandle MoveY(Transform* t, float to, float duration);
    static TweenHandle MoveZ(Transform* t, float to, float duration);
    static TweenHandle LocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
    static TweenHandle LocalMoveX(Transform* t, float to, float duration);
    static TweenHandle LocalMoveY(Transform* t, float to, float duration);
    static TweenHandle Scale(Transform* t, Vector3 to, float duration);
    static TweenHandle Scale(Transform* t, float to, float duration);
    static TweenHandle ScaleX(Transform* t, float to, float duration);
    static TweenHandle ScaleY(Transform* t, float to, float duration);
    static TweenHandle Rotate(Transform* t, Vector3 euler, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Transform* t, Vector3 euler, float duration,
                                   RotateMode mode = RotateMode::Fast);
    // Hops to `to` (world position) in `jumps` arcs of height `power`.
    static TweenHandle Jump(Transform* t, Vector3 to, float power, int jumps, float duration);
    static TweenHandle LocalJump(Transform* t, Vector3 to, float power, int jumps, float duration);
    // Shakes the local position about where it starts: `vibrato` moves a second of up to `strength`,
    // each turned up to `randomness` degrees from the reverse of the last; fading out when asked, and
    // back at the start at the end. Linear unless eased otherwise.
    static TweenHandle ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90, bool snapping = false, bool fadeOut = true);
    static TweenHandle ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                                     float randomness = 90, bool snapping = false, bool fadeOut = true);

    // Sprites and tile maps (the renderer is the target).
    static TweenHandle ColorTo(SpriteRenderer* r, Color to, float duration);
    static TweenHandle FadeTo(SpriteRenderer* r, float alpha, float duration);
    static TweenHandle ColorTo(Tilemap* map, Color to, float duration);
    static TweenHandle FadeTo(Tilemap* map, float alpha, float duration);

    // By target: returns how many tweens were reached.
    static int Kill(const Object* target, bool complete = false);
    static int Complete(const Object* target);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    static bool IsTweening(const Object* target);
    static int KillById(const std::string& id, bool complete = false);
    static void KillAll(bool complete = false);
    static int ActiveCount();

    // Advances every running tween by its frame time; the engine calls it in FramePhase::Update.
    static void Update();
};

}  // namespace lf
