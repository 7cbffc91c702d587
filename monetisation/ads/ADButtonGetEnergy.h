#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "monetisation/ads/ADButtonBase.h"

namespace lf {
class Text;
}  // namespace lf

// The pre-battle window's extra-energy video button: three videos a day (the profile's counter
// ADForEnergyBeforeBattle, set back to 0 by the daily reset). A video watched to the end counts, sets
// Global::SuperInitEnergy (the next battle starts with the tuning's adRewardEnergy more) and writes the
// profile. The button is greyed and unusable once the day's three are used, and while an extra energy
// waits for its battle. Its child texts: "txtGetIt" (the label) and "txtLeftCount" (videos watched of 3).
class ADButtonGetEnergy : public ADButtonBase {
  public:
    static constexpr int kDailyCount = 3;
    static constexpr const char* kPosition = "开局看广告得能量";
    static constexpr const char* kPositionType = "广告得能量";

    lf::Ref<lf::Text> txtGetIt;
    lf::Ref<lf::Text> txtLeftCount;

    // Sets the button up only while videos are left today.
    void Init(std::function<void()> act) override;
    void PointADButtonShow() override;
    void PointADButtonClick() override;
    void ProvidePrize() override;
    // Usable in its normal look, or greyed and unusable.
    void SetEnable(bool enable) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    static int WatchedToday();
    void ShowCount();
};
