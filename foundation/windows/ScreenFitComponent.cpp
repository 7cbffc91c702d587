/*
 * Measures the screen against a design size and uses its shape to place, shift or scale
 * transforms. Init stores the design size and the matched side, then derives the ratios that the
 * const methods read later. The static tests read the live screen instead, so the two kinds can
 * disagree if the screen changes after Init.
 */
#include "foundation/windows/ScreenFitComponent.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

void ScreenFitComponent::Init(lf::Vector2 widthAndHei, ScalerModel model) {
    SetBaseWidthAndHeight(widthAndHei);
    SetScalerModel(model);
    // Must run before GetRatioNum, which multiplies the two screen ratios stored here by the
    // design size.
    GetBaseRatio();
    GetRatioNum();
    GetScreenRatio();
}

void ScreenFitComponent::SetBaseWidthAndHeight(lf::Vector2 widthAndHei) {
    baseWidth = widthAndHei.x;
    baseHeight = widthAndHei.y;
}

void ScreenFitComponent::SetScalerModel(ScalerModel model) {
    scalerModel = model;
}

void ScreenFitComponent::GetBaseRatio() {
    const float width = static_cast<float>(lf::Screen::Width());
    const float height = static_cast<float>(lf::Screen::Height());
    height2Width = width > 0 ? height / width : 0;
    width2Height = height > 0 ? width / height : 0;
}

// Finds the design-unit length of the side that is not matched; the other field keeps its old
// value. With Height, a 1080x1920 design and a 1200x2400 screen, ratioWidth is 0.5 * 1920 = 960.
void ScreenFitComponent::GetRatioNum() {
    if (scalerModel == ScalerModel::Height)
        ratioWidth = width2Height * baseHeight;
    else
        ratioHeight = height2Width * baseWidth;
}

// Design units per screen pixel along the matched side: with Width, a design width of 1080 on 540
// pixels gives 2, so GetRationPos(100) returns 200.
void ScreenFitComponent::GetScreenRatio() {
    const float width = static_cast<float>(lf::Screen::Width());
    const float height = static_cast<float>(lf::Screen::Height());
    if (scalerModel == ScalerModel::Width)
        screenRatio = width > 0 ? baseWidth / width : 0;
    else
        screenRatio = height > 0 ? baseHeight / height : 0;
}

float ScreenFitComponent::GetRationPos(float pos) const {
    return screenRatio * pos;
}

// Rescales only the axis that is not matched. With ratioWidth 960 and baseWidth 1080, x = 540
// becomes 480. A zero design side yields 0 instead of dividing by zero.
lf::Vector3 ScreenFitComponent::GetRationPos(lf::Vector3 pos) const {
    if (scalerModel == ScalerModel::Height)
        return {baseWidth != 0 ? ratioWidth * pos.x / baseWidth : 0, pos.y, pos.z};
    return {pos.x, baseHeight != 0 ? ratioHeight * pos.y / baseHeight : 0, pos.z};
}

bool ScreenFitComponent::IsIpad() const {
    return static_cast<double>(height2Width) < kSquat;
}

// The limit itself counts here but not in IsIpad: a 1000x1450 screen passes this test and fails
// that one.
bool ScreenFitComponent::IsWidthScreen() {
    const int width = lf::Screen::Width();
    if (width <= 0) return false;
    return static_cast<double>(lf::Screen::Height()) / width <= kSquat;
}

bool ScreenFitComponent::isHigh() const {
    return static_cast<double>(height2Width) > kTall;
}

void ScreenFitComponent::TopFit(lf::Transform* trans) const {
    if (!trans || !isHigh()) return;
    TopFit(trans, -kTopBarShift);
}

// The shift is relative, so calling this again on the same transform moves it further.
void ScreenFitComponent::TopFit(lf::Transform* trans, float move) const {
    if (!trans) return;
    trans->SetLocalPosition(trans->LocalPosition() + lf::Vector3{0, move, 0});
}

void ScreenFitComponent::CenterLess(lf::Transform* trans, float scale) const {
    if (IsIpad() && trans) trans->SetLocalScale({scale, scale, scale});
}

void ScreenFitComponent::ChangScale(lf::Transform* trans, float targetScale) {
    if (trans) trans->SetLocalScale(lf::Vector3{1, 1, 1} * targetScale);
}

void ScreenFitComponent::FitPadScale(lf::Transform* trans, float targetScale) {
    if (IsWidthScreen()) ChangScale(trans, targetScale);
}
