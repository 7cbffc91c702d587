/*
 * Shows one critical-hit number per Display and then hands itself back to a pool. Init, which
 * needs the text child to be found already, records the text's resting place and scale. Display
 * restores them, places the object over the unit once and starts three tweens of equal length. The
 * number does not follow the unit afterwards, and activating the object for reuse is left to the
 * caller.
 */
#include "battle/hud/CritUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"

// Copies the tuning only; the text, camera, target and pool start empty, so each copy finds or is
// given its own.
CritUI::CritUI(const CritUI& other)
    : lf::Component(other),
      moveY(other.moveY),
      moveDuration(other.moveDuration),
      curve(other.curve),
      curve2(other.curve2),
      curve3(other.curve3),
      randomLeftRight(other.randomLeftRight),
      randomUpDown(other.randomUpDown) {}

void CritUI::Awake() {
    if (lf::Transform* t = GetTransform().Find("critText"))
        critText = t->GetGameObject().GetComponent<lf::Text>();
}

void CritUI::Init(std::shared_ptr<Queue> queue, lf::Camera* camera) {
    critUIQueue = queue;
    mainCam = camera;
    if (critText) {
        oriY = critText->GetTransform().LocalPosition();
        oriScale_ = critText->GetTransform().LocalScale();
    }
}

void CritUI::Display(lf::Transform* target, bool isBarrer, float damage) {
    lf::Transform* point = target && !isBarrer ? target->Find("HpBarRoot/HpBar") : nullptr;
    tr = point ? point : target;
    if (critText) {
        // The last run left the text raised and at scale 1. Without this reset each reuse would
        // start 60 units higher with the default `moveY`.
        critText->GetTransform().SetLocalPosition(oriY);
        critText->GetTransform().SetLocalScale(oriScale_);
    }
    GetTransform().SetAsLastSibling();
    RefreshNow();
    DisplayCrit(damage);
}

void CritUI::RefreshNow() {
    if (!tr) return;
    lf::Camera* camera = mainCam ? mainCam.Get() : lf::Camera::Main();
    const lf::Vector3 screen = camera ? camera->WorldToScreenPoint(tr->Position()) : tr->Position();
    auto* parent = dynamic_cast<lf::RectTransform*>(GetTransform().Parent());
    lf::Vector2 local{screen.x, screen.y};
    if (parent)
        lf::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y}, nullptr,
                                                                     local);
    // The offset is drawn in the parent's space, up to 5 units each way by default.
    local.x += lf::Random::Range(-randomLeftRight, randomLeftRight);
    local.y += lf::Random::Range(-randomUpDown, randomUpDown);
    GetTransform().SetLocalPosition({local.x, local.y, 0});
}

void CritUI::DisplayCrit(float damage) {
    lf::Text* text = critText.Get();
    if (!text) return;
    lf::Tweens::Kill(text);
    lf::Tweens::Kill(&text->GetTransform());
    text->SetText(RVLocalization::GetText("UI_UIManagerText_CRIT") +
                  std::to_string(static_cast<long long>(std::ceil(damage))));
    // Brings back the alpha that the last fade took to 0.
    text->SetColor(lf::Color::White());
    lf::Transform& t = text->GetTransform();
    lf::Tweens::Scale(&t, 1.0f, moveDuration).SetEase(curve2);
    lf::UiTweens::FadeTo(text, 0, moveDuration).SetEase(curve3);
    lf::Tweens::LocalMoveY(&t, t.LocalPosition().y + moveY, moveDuration)
        .SetEase(curve)
        .OnComplete([self = lf::Ref<CritUI>(this)] {
            // The object may be destroyed during the tween, so the reference is checked. If the
            // pool is gone, the object is hidden but not queued.
            if (!self) return;
            self->GetGameObject().SetActive(false);
            if (std::shared_ptr<Queue> queue = self->critUIQueue.lock()) queue->push_back(self);
        });
}
