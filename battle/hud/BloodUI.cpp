/*
 * Draws a unit's health bar in the interface, in one of two ways chosen by the Init overload. An
 * enemy's bar follows its unit every frame and destroys itself when the unit's transform is gone.
 * A barrier's bar is refreshed on request and hides after a countdown. Both go through RefreshNow,
 * which places the bar and sizes its parts, and as bars are pooled, each Init must undo what the
 * other kind of use left behind.
 */
#include "battle/hud/BloodUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/startup/Global.h"
#include "towers/core/IUnit.h"

void BloodUI::Awake() {
    // A copy's parts are its own children, not the template's.
    lf::Transform& root = GetTransform();
    auto part = [&root](const char* path) -> lf::GameObject* {
        lf::Transform* t = root.Find(path);
        return t ? &t->GetGameObject() : nullptr;
    };
    blood = part("blood");
    focus = part("focus");
    if (lf::GameObject* go = part("blood/Frame"))
        parentRect = dynamic_cast<lf::RectTransform*>(&go->GetTransform());
    if (lf::GameObject* go = part("blood/Frame/Blood")) LEBlood = go->GetComponent<lf::LayoutElement>();
    if (lf::GameObject* go = part("blood/Frame/Shield")) LEShield = go->GetComponent<lf::LayoutElement>();
    // The resting place is kept once, so that each Init can count from it rather than from the
    // last raise.
    if (blood) bloodHome_ = blood->GetTransform().LocalPosition();
}

void BloodUI::Init(lf::Camera* camera, lf::Transform* unitTransform, IUnit* unit, float YOffect) {
    mainCam = camera;
    tr = unitTransform;
    targetE = UnitRef(unit);
    isBarrier = true;
    // A bar used for an enemy before may still be following; a barrier stands still and needs no
    // routine for that.
    RefreshCor.Stop();
    SetFocus(false);
    // The offset is in world units: the camera's pixels per unit, in the bar's own space. It is taken from
    // the bar's resting place, so a pooled bar is never raised twice.
    float raise = YOffect;
    lf::Camera* view = camera ? camera : lf::Camera::Main();
    auto* parent = dynamic_cast<lf::RectTransform*>(GetTransform().Parent());
    lf::Vector2 low, high;
    if (view && parent) {
        // Two screen points this many pixels apart are mapped into the parent's space and
        // subtracted, so the parent's own position cancels out and its scale remains. If there is
        // no camera or no parent rectangle, the raw offset is used.
        const float pixels = view->GetView().PixelsPerUnit() * YOffect;
        if (lf::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {0, pixels}, nullptr,
                                                                         low) &&
            lf::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {0, 0}, nullptr, high))
            raise = high.y - low.y;
    }
    if (blood) blood->GetTransform().SetLocalPosition(bloodHome_ + lf::Vector3{0, raise, 0});
}

void BloodUI::Init(lf::Camera* camera, lf::Transform* unitTransform, IUnit* unit) {
    mainCam = camera;
    // The unit's own bar point is followed if it has one, else the unit itself.
    lf::Transform* point = unitTransform ? unitTransform->Find("HpBarRoot/HpBar") : nullptr;
    tr = point ? point : unitTransform;
    targetE = UnitRef(unit);
    isBarrier = false;
    // Ends a countdown left from use as a barrier's bar, which would otherwise hide the enemy's
    // bar.
    uiCor.Stop();
    durationDelta = 0;
    SetFocus(false);
    if (blood) blood->GetTransform().SetLocalPosition(bloodHome_);
    StartFollow();
}

bool BloodUI::ToParentSpace(lf::Vector3 world, lf::Vector2& local) const {
    lf::Camera* camera = mainCam ? mainCam.Get() : lf::Camera::Main();
    const lf::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    lf::Transform* up = GetTransform().Parent();
    lf::RectTransform* parent = up ? up->AsRectTransform() : nullptr;
    if (!parent) {
        local = {screen.x, screen.y};
        return true;
    }
    return lf::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y},
                                                                        nullptr, local);
}

void BloodUI::RefreshNow() {
    // Over the point followed.
    if (tr) {
        lf::Vector2 local;
        if (ToParentSpace(tr->Position(), local)) GetTransform().SetLocalPosition({local.x, local.y, 0});
    }
    // The frame from the HP and the shield, the two parts by their shares.
    if (IUnit* unit = targetE.Get()) {
        float hp = 0, full = 0, shield = 0;
        unit->GetHp(hp, full, shield);
        // With 60 HP, a shield of 20 and 100 full HP, the frame is 80 % of oriWidth, the shield
        // takes 20 / 80 = 0.25 of it and the blood 0.75. The clamp keeps HP plus shield above the
        // full value from widening the bar, and HP below zero from giving a negative width.
        width_ = full > 0 ? std::clamp((hp + shield) / full * oriWidth, 0.0f, oriWidth) : 0;
        shieldShare_ = shield + hp != 0 ? shield / (shield + hp) : 0;
        if (parentRect) parentRect->SetSizeDelta({width_, 10});
        if (LEShield) LEShield->SetFlexibleWidth(shieldShare_);
        if (LEBlood) LEBlood->SetFlexibleWidth(1 - shieldShare_);
    }
    // A barrier's bar hides 3 s after the last refresh.
    if (isBarrier) {
        // A refresh renews the time of a countdown already running instead of starting a second
        // routine.
        durationDelta = Global::barrierBloodFadeDelta;
        if (!uiCor.IsRunning() && GetGameObject().ActiveInHierarchy()) uiCor = StartCoroutine(FadeOut());
    }
}

lf::Routine BloodUI::FadeOut() {
    // Time is counted in half-second steps, so a refresh that falls in the middle of a step loses
    // the rest of it: the bar hides between 2.5 and 3 s after the last one.
    while (durationDelta > 0) {
        co_await lf::WaitForSeconds{0.5};
        durationDelta -= 0.5f;
        if (durationDelta <= 0) SetBlood(false);
    }
    uiCor = {};
}

lf::Routine BloodUI::Follow() {
    for (;;) {
        if (!tr) {
            lf::Destroy(&GetGameObject());
            co_return;
        }
        RefreshNow();
        co_await lf::NextFrame{};
    }
}

void BloodUI::StartFollow() {
    // The last sibling is drawn over the others, so the newest bar lies on top.
    GetTransform().SetAsLastSibling();
    RefreshCor.Stop();
    if (GetGameObject().ActiveInHierarchy()) RefreshCor = StartCoroutine(Follow());
}

void BloodUI::StopFollow() {
    // One more refresh leaves the bar at the unit's present place and values.
    RefreshCor.Stop();
    RefreshNow();
}

void BloodUI::SetBlood(bool set) {
    // Hiding the part and not the whole object keeps the object active, so its routines can go on.
    if (blood)
        blood->SetActive(set);
    else
        GetGameObject().SetActive(set);
}

bool BloodUI::IsShown() const {
    // The part's own flag is not enough: the bar is also invisible when its object or a parent is
    // inactive.
    return blood ? blood->ActiveSelf() && GetGameObject().ActiveInHierarchy()
                 : GetGameObject().ActiveInHierarchy();
}

void BloodUI::SetFocus(bool set) {
    if (focus) focus->SetActive(set);
}
