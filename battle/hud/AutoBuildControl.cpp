/*
 * Assembles the auto-build button from plain interface objects and picks the behaviour that drives
 * it. CreateButton makes the pictures, captions, badge and lock first and adds this component at
 * the end, so that its Awake finds a complete button when it attaches the behaviour.
 */
#include "battle/hud/AutoBuildControl.h"

#include "battle/hud/UIAutoBuild.h"
#include "battle/hud/UIAutoBuildHero5.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/records/HeroClass.h"
#include "units/hero/Hero.h"

namespace {

lf::GameObject* UiChild(const char* name, lf::Transform& parent, lf::Vector2 position, lf::Vector2 size) {
    // Created with a RectTransform from the start, which is what makes the unchecked cast on the
    // next line valid.
    lf::GameObject* go = lf::GameObject::CreateWith<lf::RectTransform>(name, &parent);
    auto* rect = static_cast<lf::RectTransform*>(&go->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

lf::Text* Label(const char* name, lf::Transform& parent, lf::Vector2 position, lf::Vector2 size,
                int fontSize) {
    auto* text = UiChild(name, parent, position, size)->AddComponent<lf::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(lf::TextAnchor::MiddleCenter);
    // A caption lies over its button; as a ray cast target it would catch the taps meant for the
    // button.
    text->SetRaycastTarget(false);
    text->SetFitToBox(true);
    return text;
}

}  // namespace

lf::GameObject* AutoBuildControl::CreateButton(lf::Transform& parent) {
    // Bottom right of the 720 x 1280 reference.
    lf::GameObject* root = UiChild(kName, parent, {270, -540}, {150, 150});
    auto* image = root->AddComponent<lf::Image>();
    image->SetColor({0.25f, 0.45f, 0.25f, 0.9f});
    root->AddComponent<lf::Button>()->SetTargetGraphic(image);
    Label("txtAutoCruit", root->GetTransform(), {0, 0}, {140, 60}, 28);
    // The badge sits on the upper right corner and sticks out of it: 55 + 28 = 83 against the
    // button's half size of 75.
    lf::GameObject* badge = UiChild("btnLeftCount", root->GetTransform(), {55, 55}, {56, 56});
    auto* badgeImage = badge->AddComponent<lf::Image>();
    badgeImage->SetColor({0.8f, 0.3f, 0.2f, 1});
    badge->AddComponent<lf::Button>()->SetTargetGraphic(badgeImage);
    Label("txtLeftCount", badge->GetTransform(), {0, 0}, {52, 52}, 26);
    UiChild("objLock", root->GetTransform(), {0, 0}, {80, 80})
        ->AddComponent<lf::Image>()
        ->SetColor({0.2f, 0.2f, 0.2f, 0.9f});
    root->AddComponent<AutoBuildControl>();
    return root;
}

void AutoBuildControl::Awake() {
    // The choice is made once, so Hero::currHero must be set before the button is created; a later
    // change does not swap the behaviour.
    if (Hero::currHero == HeroClass::Hero5)
        GetGameObject().AddComponent<UIAutoBuildHero5>();
    else
        GetGameObject().AddComponent<UIAutoBuild>();
}
