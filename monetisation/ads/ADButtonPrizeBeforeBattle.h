#pragma once

#include "monetisation/ads/CommonADButton.h"

// A daily-count video button for a prize before a battle, placed by no window yet: no cool-down until its
// first video, then ten minutes for the rest of its life. It grants nothing of its own.
class ADButtonPrizeBeforeBattle : public CommonADButton {
  public:
    static constexpr int kIntervalAfterPrize = 10;
    static constexpr const char* kPosition = "开局看广告得能量";
    static constexpr const char* kPositionType = "广告得能量";

    void PointADButtonClick() override;
    void PointADButtonShow() override;
    void ProvidePrize() override;
    void SetWatchInterval() override;
};
