/*
 * Places, sizes and labels the hero's health bar. Awake finds the parts by path, Init stores what
 * to follow and lifts the bar object, and RefreshNow does the rest from the values passed in. The
 * position changes only when RefreshNow is called, since LateUpdate just keeps the bar last among
 * its siblings. A missing part is skipped, so an incomplete template still shows what it has.
 */
#include "units/hero/BloodUIHero.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "units/hero/Hero.h"

// The camera, followed transform and hero are not copied, so a copy needs its own Init.
BloodUIHero::BloodUIHero(const BloodUIHero& other)
    : lf::Component(other),
      LEBlood(other.LEBlood),
      LEShield(other.LEShield),
      parentRect(other.parentRect),
      txtHp(other.txtHp),
      oriWidth(other.oriWidth),
      shieldIcon(other.shieldIcon),
      txtShield(other.txtShield),
      blood(other.blood) {}

void BloodUIHero::Awake() {
    // A copy's parts are its own children, not the template's.
    lf::Transform& root = GetTransform();
    auto part = [&root](const char* path) -> lf::GameObject* {
        lf::Transform* t = root.Find(path);
        return t ? &t->GetGameObject() : nullptr;
    };
    // Each reference is replaced only when its path is found; otherwise the one copied from the
    // template stays.
    if (lf::GameObject* go = part("blood")) blood = go;
    if (lf::GameObject* go = part("blood/Frame"))
        parentRect = dynamic_cast<lf::RectTransform*>(&go->GetTransform());
    if (lf::GameObject* go = part("blood/Frame/Blood")) LEBlood = go->GetComponent<lf::LayoutElement>();
    if (lf::GameObject* go = part("blood/Frame/Shield")) LEShield = go->GetComponent<lf::LayoutElement>();
    if (lf::GameObject* go = part("blood/txtHp")) txtHp = go->GetComponent<lf::Text>();
    if (lf::GameObject* go = part("blood/ShieldIcon"))
        shieldIcon = dynamic_cast<lf::RectTransform*>(&go->GetTransform());
    if (lf::GameObject* go = part("blood/txtShield")) txtShield = go->GetComponent<lf::Text>();
}

void BloodUIHero::Init(lf::Camera* camera, lf::Transform* follow, Hero* hero, float yOffset) {
    mainCam = camera;
    tr = follow;
    targetH = hero;
    if (!blood) return;
    lf::Transform& b = blood->GetTransform();
    // The offset adds to the present position, so it accumulates: two calls with 60 raise the bar
    // by 120.
    b.SetLocalPosition(b.LocalPosition() + lf::Vector3{0, yOffset, 0});
}

void BloodUIHero::RefreshNow(float hp, float oriHp, float shield) {
    // Over the hero, never above 80 % of the screen's height.
    if (tr) {
        // Falls back to the main camera when Init's is unset; with no camera at all, the world x
        // and y serve as the screen point.
        lf::Camera* camera = mainCam ? mainCam.Get() : lf::Camera::Main();
        const lf::Vector3 world = tr->Position();
        lf::Vector2 screen = camera ? lf::Vector2(camera->WorldToScreenPoint(world)) : lf::Vector2(world);
        const float height = static_cast<float>(lf::Screen::Height());
        // At a height of 960, a y of 96 gives 0.9 and is moved to 192, while a y of 480 gives 0.5
        // and stays. Testing the height first avoids a division by zero.
        if (height > 0 && 1 - screen.y / height >= 0.8f) screen.y = 0.2f * height;
        auto* parent = dynamic_cast<lf::RectTransform*>(GetTransform().Parent());
        lf::Vector2 local;
        if (parent &&
            lf::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen, nullptr, local))
            GetTransform().SetLocalPosition({local.x, local.y, 0});
    }
    // The bar's width from health and shield against full health.
    const float full = oriHp > 0 ? (hp + shield) / oriHp * oriWidth : 0;
    // With a width of 95 and full health 100, health 50 and shield 20 give 66.5. Health 100 and
    // shield 50 would give 142.5, so the clamp holds the frame at 95.
    if (parentRect) parentRect->SetSizeDelta({std::clamp(full, 0.0f, oriWidth), 10});
    // The shield's and the health's shares of the bar.
    const float s = shield + hp != 0 ? shield / (shield + hp) : 0;
    if (LEShield) LEShield->SetFlexibleWidth(s);
    // Health 60 and shield 20 give weights of 0.75 and 0.25. When both are zero, the guard above
    // avoids the division and health takes the whole weight.
    if (LEBlood) LEBlood->SetFlexibleWidth(1 - s);
    // The numbers; the shield's text, icon and part only while there is a shield.
    if (txtHp) txtHp->SetText(lf::TextFormat::ToText(hp));
    const bool hasShield = shield > 0;
    if (hasShield && txtShield) txtShield->SetText(lf::TextFormat::ToText(shield));
    if (txtShield) txtShield->GetGameObject().SetActive(hasShield);
    if (shieldIcon) shieldIcon->GetGameObject().SetActive(hasShield);
    if (LEShield) LEShield->GetGameObject().SetActive(hasShield);
}

void BloodUIHero::SetBlood(bool show) {
    if (blood) blood->SetActive(show);
}

// Repeated each frame because a bar added later would otherwise become the last sibling and draw
// over this one.
void BloodUIHero::LateUpdate() {
    // Over the other unit bars.
    GetTransform().SetAsLastSibling();
}
