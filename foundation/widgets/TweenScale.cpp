/*
 * Ties an endless scale loop to the enabled state: enabling starts it from zero scale, and
 * disabling stops both the coroutine and the tween it left running.
 */
#include "foundation/widgets/TweenScale.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using namespace lf;

void TweenScale::OnEnable() {
    routine_ = StartCoroutine(Loop());
}

void TweenScale::OnDisable() {
    StopCoroutine(routine_);
    Tweens::Kill(&GetTransform());
}

Routine TweenScale::Loop() {
    GetTransform().SetLocalScale({0, 0, 0});
    for (;;) {
        Tweens::Scale(&GetTransform(), 1.0f, 0.5f).SetUpdate(true);
        // The wait starts together with the tween, and its minimum of 1 second outlasts the 0.5
        // second tween, so growing and shrinking do not overlap.
        co_await WaitForSecondsRealtime{Random::Range(1.0f, 3.0f)};
        Tweens::Scale(&GetTransform(), 0.0f, 0.5f).SetUpdate(true);
        co_await WaitForSecondsRealtime{Random::Range(1.0f, 3.0f)};
    }
}
