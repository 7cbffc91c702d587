/*
 * Gives battle buttons their shared wiring: Awake finds the parts and connects the press detector
 * to the four handlers, which derived buttons complete with their own click and long press.
 */
#include "battle/hud/TouchButton.h"

#include <optional>

#include "battle/hud/UIManager.h"
#include "battle/input/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/MultiButton.h"

namespace {

// Gives null when the child or its component is missing, so users of the parts must test them.
template <class T>
T* Part(lf::Transform& root, const char* name) {
    lf::Transform* t = root.Find(name);
    return t ? t->GetGameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void TouchButton::Awake() {
    lf::Transform& root = GetTransform();
    mImgIcon = Part<lf::Image>(root, "imgIcon");
    mImgMask = Part<lf::Image>(root, "imgMask");
    mTxtCoolDown = Part<lf::Text>(root, "txtCoolDown");
    mTxtCount = Part<lf::Text>(root, "txtCount");
    mMultiButton = GetComponent<MultiButton>();
    // The press detector is on this object: its actions end with it.
    if (MultiButton* button = mMultiButton.Get()) {
        // The handlers are virtual, so each action reaches the derived button's override.
        button->AddDownAc([this] { OnBtnDown(); });
        button->AddUpAc([this] { OnBtnUp(); });
        button->AddClickListener([this] { OnBtnClick(); });
        button->AddLongPressListener([this] { OnBtnLongPress(); });
    }
}

void TouchButton::OnBtnDown() {
    if (InputManager* input = InputManager::Instance()) input->SetCurrentSelectedGameObject(&GetGameObject());
}

void TouchButton::OnBtnUp() {
    if (UIManager* ui = UIManager::Instance()) ui->CloseDescrPanel();
}

// Falls back to the button's own position when there is no screen centre or main camera. Otherwise
// z is set to 0, because the converted point carries the camera's depth and not the board's.
lf::Vector3 TouchButton::BoardPosition() const {
    const std::optional<lf::Vector2> screen = lf::RectTransformUtility::ScreenCenterOf(GetGameObject());
    lf::Camera* camera = lf::Camera::Main();
    if (!screen || !camera) return GetTransform().Position();
    lf::Vector3 world = camera->ScreenToWorldPoint({screen->x, screen->y, 0});
    world.z = 0;
    return world;
}
