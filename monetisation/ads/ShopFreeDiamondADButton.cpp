/*
 * Supplies the diamond prize and the placement reports, while CommonADButton plays the video, then
 * runs the block's action, counts the video and writes the profile.
 */
#include "monetisation/ads/ShopFreeDiamondADButton.h"

#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/ResourceType.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/Helper.h"

void ShopFreeDiamondADButton::PointADButtonShow() {
    SDKInterface* sdk = SDKInterface::Instance();
    sdk->PointADButtonShow(kPosition, kPositionType);
    sdk->OnAdjustADShow(AdjustPoint::ShopFreeDiamond);
}

void ShopFreeDiamondADButton::PointADButtonClick() {
    SDKInterface* sdk = SDKInterface::Instance();
    sdk->PointADButtonClick(kPosition, kPositionType);
    sdk->OnAdjustADClick(AdjustPoint::ShopFreeDiamond);
}

void ShopFreeDiamondADButton::ProvidePrize() {
    // Without a config the amount is 0, yet the video still counts and starts the cool-down, since
    // the base does both whatever was granted here.
    const GlobalConfig* config = Global::GetGlobalConfig();
    // The counter is not refreshed here: the block's action animates and refreshes it.
    Helper::SaveDiamondOrGold(ResourceType::Diamond, config ? config->adForDiamond : 0, kGrantMethod, false,
                              false);
}
