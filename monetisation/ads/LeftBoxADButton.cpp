/*
 * Supplies the chest prize and the placement reports; the count, cool-down and saving stay with
 * CommonADButton.
 */
#include "monetisation/ads/LeftBoxADButton.h"

#include <vector>

#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/Award.h"
#include "foundation/records/ChestInfo.h"
#include "foundation/windows/Helper.h"
#include "monetisation/rewards/PrizeContent.h"

void LeftBoxADButton::PointADButtonShow() {
    SDKInterface* sdk = SDKInterface::Instance();
    sdk->PointADButtonShow(kPosition, kPositionType);
    sdk->OnAdjustADShow(AdjustPoint::ShopFreeSliverBox);
}

void LeftBoxADButton::PointADButtonClick() {
    SDKInterface* sdk = SDKInterface::Instance();
    sdk->PointADButtonClick(kPosition, kPositionType);
    sdk->OnAdjustADClick(AdjustPoint::ShopFreeSliverBox);
}

void LeftBoxADButton::ProvidePrize() {
    const ChestInfo info = PrizeContent::GetChestContentByChestLevel(1);
    std::vector<Award> awards;
    // Comes before ShowBox, because awards starts empty and the window is handed the same list.
    Helper::SaveResouce(info, awards, kGrantMethod, false);
    Helper::ShowBox(awards, info, BoxFrom::Shop);
    // Goes out before the base counts this video, so a listener reading the videos left at this
    // moment still gets the old number.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenBoxOpen, {});
}
