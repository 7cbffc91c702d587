/*
 * Plays a floating number: Init sets the text, restores the scale, shows the object and tweens it
 * up, then hides it for the next use. The owner must place the object before Init, since the rise
 * is measured from its current local position.
 */
#include "battle/hud/EnergyFollow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

EnergyFollow::EnergyFollow(const EnergyFollow& other)
    : lf::Component(other),
      MoveY(other.MoveY),
      duration(other.duration),
      delay(other.delay),
      useCurve(other.useCurve),
      curve1(other.curve1),
      curve2(other.curve2) {}

void EnergyFollow::Awake() {
    FindParts();
}

void EnergyFollow::FindParts() {
    // Made hidden, it wakes when first shown: Init finds them first.
    if (partsFound_) return;
    partsFound_ = true;
    if (lf::Transform* t = GetTransform().Find("txt")) txt = t->GetGameObject().GetComponent<lf::Text>();
    if (!txt) txt = GetComponent<lf::Text>();
    // Taken once, before a tween can change it.
    oriScale_ = GetTransform().LocalScale();
}

void EnergyFollow::Init(float value) {
    FindParts();
    // The gain cut to a whole number (7.9 shows 7).
    if (txt) txt->SetText(std::to_string(static_cast<long long>(value)));
    lf::Transform& t = GetTransform();
    // Ends an earlier run, whose hide would otherwise cut this one short.
    lf::Tweens::Kill(&t);
    t.SetLocalScale(oriScale_);
    GetGameObject().SetActive(true);
    const float top = t.LocalPosition().y + MoveY;
    lf::Ref<lf::GameObject> self(&GetGameObject());
    auto hide = [self] {
        if (self) self->SetActive(false);
    };
    if (useCurve) {
        lf::Tweens::LocalMoveY(&t, top, duration).SetDelay(delay).SetEase(curve1);
        // Both tweens share delay and duration, so hiding on this one also fits the rise: 0.85 s
        // with the defaults.
        lf::Tweens::Scale(&t, 1.0f, duration).SetDelay(delay).SetEase(curve2).OnComplete(hide);
        return;
    }
    lf::Tweens::NewSequence(&t)
        .AppendInterval(delay)
        .Append(lf::Tweens::LocalMoveY(&t, top, duration))
        .AppendCallback(hide);
}
