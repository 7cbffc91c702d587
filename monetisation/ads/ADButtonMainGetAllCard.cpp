/*
 * Reports the button's shows and clicks under its own placement, and leaves the video flow to the
 * base.
 */
#include "monetisation/ads/ADButtonMainGetAllCard.h"

#include "foundation/bridge/SDKInterface.h"

void ADButtonMainGetAllCard::PointADButtonShow() {
    SDKInterface* sdk = SDKInterface::Instance();
    sdk->PointADButtonShow(kPosition, kPositionType);
    sdk->OnAdjustADShow(AdjustPoint::TalentFree);
}

void ADButtonMainGetAllCard::PointADButtonClick() {
    SDKInterface* sdk = SDKInterface::Instance();
    sdk->PointADButtonClick(kPosition, kPositionType);
    sdk->OnAdjustADClick(AdjustPoint::TalentFree);
}

void ADButtonMainGetAllCard::ProvidePrize() {
    // The base has just made the button usable again, so greying here is what limits it to one
    // video.
    SetGrey();
}
