#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/ads/ADButtonGetEnergy.h"
#include "monetisation/ads/CommonADButton.h"

// The parts the window templates give their video buttons, so that each button finds them when it wakes:
// a daily-count button (any CommonADButton kind) with its state text "txtFreshTime" and its videos-left
// text "txtAdLeftTime", and the extra-energy button with "txtGetIt" and "txtLeftCount".
class ADButtonParts {
  public:
    template <class T>
    static T* Common(lf::GameObject* parent, const std::string& name, lf::Vector2 position) {
        lf::Button* button =
            TemplateParts::ButtonWith(parent, name, position, {260, 110}, WindowColors::kOrange);
        lf::GameObject* go = &button->GetGameObject();
        TemplateParts::Label(go, "txtFreshTime", {0, 18}, {240, 44}, 30);
        TemplateParts::Label(go, "txtAdLeftTime", {0, -30}, {240, 34}, 22);
        return go->AddComponent<T>();
    }

    static ADButtonGetEnergy* Energy(lf::GameObject* parent, const std::string& name, lf::Vector2 position) {
        lf::Button* button =
            TemplateParts::ButtonWith(parent, name, position, {300, 110}, WindowColors::kGreen);
        lf::GameObject* go = &button->GetGameObject();
        TemplateParts::Label(go, "txtGetIt", {0, 18}, {280, 44}, 30);
        TemplateParts::Label(go, "txtLeftCount", {0, -30}, {280, 34}, 22);
        return go->AddComponent<ADButtonGetEnergy>();
    }
};
