#include "battle/hud/BloodUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "towers/core/IUnit.h"

BloodUI::BloodUI(const BloodUI& other)
    : lf::Component(other), imgBlood(other.imgBlood), imgFocus(other.imgFocus) {}

void BloodUI::Init(lf::Camera* camera, lf::Transform* unitTransform, IUnit* unit, float yOffset) {
    camera_ = camera;
    target_ = unitTransform;
    unit_ = UnitRef(unit);
    yOffset_ = yOffset;
    follow_ = true;
    SetFocus(false);
}

void BloodUI::SetBlood(bool show) {
    shown_ = show;
    GetGameObject().SetActive(show);
}

void BloodUI::RefreshNow() {
    if (unit_) {
        float hp = 0, full = 0, shield = 0;
        unit_->GetHp(hp, full, shield);
        fill_ = full > 0 ? std::clamp((hp + shield) / full, 0.0f, 1.0f) : 0;
        if (imgBlood) imgBlood->SetFillAmount(fill_);
    }
    if (target_) {
        lf::Vector3 world = target_->Position() + lf::Vector3{0, yOffset_, 0};
        lf::Camera* camera = camera_ ? camera_.Get() : lf::Camera::Main();
        lf::Vector3 at = camera ? camera->WorldToScreenPoint(world) : world;
        GetTransform().SetPosition({at.x, at.y, 0});
    }
}

void BloodUI::StopFollow() {
    RefreshNow();
    follow_ = false;
}

void BloodUI::SetFocus(bool focus) {
    if (imgFocus) imgFocus->GetGameObject().SetActive(focus);
}

void BloodUI::LateUpdate() {
    if (follow_ && shown_) RefreshNow();
}
