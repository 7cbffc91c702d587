#pragma once

#include "monetisation/ads/CommonADButton.h"

// The shop's free-diamond video button (five a day, counter DiamondADCount, stamp ADForDia, the tuning's
// ADInterval minutes apart): a video watched to the end grants the tuning's adForDiamond diamonds; the
// block's action then flies them to the counter.
class ShopFreeDiamondADButton : public CommonADButton {
  public:
    static constexpr const char* kPosition = "钻石宝箱";
    static constexpr const char* kPositionType = "抽奖";
    static constexpr const char* kGrantMethod = "商店广告钻石获得";

    void PointADButtonClick() override;
    void PointADButtonShow() override;
    void ProvidePrize() override;
};
