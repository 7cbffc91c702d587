/*
 * Turns pointer events and frame time into the four actions through one flag, mPress: leaving the
 * button or completing a long press clears it, so a later release runs just the up action.
 */
#include "foundation/widgets/MultiButton.h"

#include "engine/core/Time.h"

using namespace lf;

void MultiButton::OnPointerDown(PointerEventData&) {
    mPress = true;
    if (mAcBtnDown) mAcBtnDown();
}

void MultiButton::OnPointerUp(PointerEventData&) {
    if (mPress && mAcClick) mAcClick();
    if (mAcBtnUp) mAcBtnUp();
    mPress = false;
}

void MultiButton::OnPointerExit(PointerEventData&) {
    mPress = false;
}

void MultiButton::Update() {
    if (!mPress) {
        mPressTime = 0;
        return;
    }
    mPressTime += Time::DeltaTime();
    if (mPressTime > mLongPressLimit) {
        mPress = false;
        mPressTime = 0;
        if (mAcLongPress) mAcLongPress();
    }
}
