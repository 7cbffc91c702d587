#pragma once

#include "monetisation/ads/CommonADButton.h"

// The shop's silver-chest video button (the tuning's chestADWatchCount a day, counter ChestADCount, stamp
// ADForChest, ADInterval minutes apart): a video watched to the end opens one silver chest: its contents
// drawn from "C01", granted, shown in the chest window as a shop chest, and WhenBoxOpen sent. The
// button's own write of the profile follows in the same frame.
class LeftBoxADButton : public CommonADButton {
  public:
    static constexpr const char* kPosition = "普通银箱";
    static constexpr const char* kPositionType = "抽奖";
    static constexpr const char* kGrantMethod = "商店广告银宝箱获得";

    void PointADButtonClick() override;
    void PointADButtonShow() override;
    void ProvidePrize() override;
};
