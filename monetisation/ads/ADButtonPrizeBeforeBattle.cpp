/*
 * Reports under its own placement and replaces the configured cool-down with one that starts at
 * zero.
 */
#include "monetisation/ads/ADButtonPrizeBeforeBattle.h"

#include "foundation/bridge/SDKInterface.h"

void ADButtonPrizeBeforeBattle::PointADButtonShow() {
    SDKInterface::Instance()->PointADButtonShow(kPosition, kPositionType);
}

void ADButtonPrizeBeforeBattle::PointADButtonClick() {
    SDKInterface::Instance()->PointADButtonClick(kPosition, kPositionType);
}

void ADButtonPrizeBeforeBattle::SetWatchInterval() {
    adWatchInterval = 0;
}

void ADButtonPrizeBeforeBattle::ProvidePrize() {
    CommonADButton::ProvidePrize();
    // The Init after the video reads this value; `set` is already true, so the zero does not
    // return.
    adWatchInterval = kIntervalAfterPrize;
}
