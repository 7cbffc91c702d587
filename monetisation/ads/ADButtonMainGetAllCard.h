#pragma once

#include "monetisation/ads/ADButtonBase.h"

// The random-talent window's get-all-cards video button: once per window, a video watched to the end
// turns and grants every card (the window's action) and greys the button.
class ADButtonMainGetAllCard : public ADButtonBase {
  public:
    static constexpr const char* kPosition = "天赋页广告得所有卡牌";
    static constexpr const char* kPositionType = "多倍奖励";

    void PointADButtonShow() override;
    void PointADButtonClick() override;
    void ProvidePrize() override;
};
