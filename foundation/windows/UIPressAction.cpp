/*
 * Pointer down arms a counter, Update adds frame time to it, and crossing the limit fires the hold
 * callback and disarms, so the release callback follows a short tap as well as a completed hold.
 */
#include "foundation/windows/UIPressAction.h"

#include "engine/core/Time.h"

void UIPressAction::Init(std::function<void()> holdAction, std::function<void()> releaseAction) {
    initAction = std::move(holdAction);
    endAction = std::move(releaseAction);
}

void UIPressAction::OnPointerDown(lf::PointerEventData& e) {
    (void)e;
    countStart = true;
}

void UIPressAction::OnPointerUp(lf::PointerEventData& e) {
    (void)e;
    timeTotal = 0;
    countStart = false;
    if (endAction) endAction();
}

void UIPressAction::Update() {
    if (!countStart) return;
    timeTotal += lf::Time::DeltaTime();
    if (timeTotal > kHoldSeconds) {
        if (initAction) initAction();
        // Disarming here keeps a finger that stays down from firing again.
        countStart = false;
        timeTotal = 0;
    }
}
