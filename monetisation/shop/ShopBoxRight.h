#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/TimeSpan.h"
#include "foundation/events/IMsgSender.h"

namespace lf {
class Button;
class Text;
}  // namespace lf

// The shop's diamond chest entry: bought for the tuning's price (chestDiamondCostType and
// chestDiamondCostValue), or taken free once its 20-hour cool-down from the profile's stamp
// FreeDiamondBox has run out. The cool-down counts down a second per second of real time, so a paused
// menu does not hold it; a stamp two whole days old or more shows the free chest at once.
class ShopBoxRight : public lf::Component, public IMsgSender {
  public:
    static constexpr double kCoolDownHours = 20;
    static constexpr const char* kShortageFrom = "商城钻石宝箱";
    static constexpr const char* kCostMethod = "商店购买钻宝箱花费";
    static constexpr const char* kBuyMethod = "商店购买钻宝箱获得";
    static constexpr const char* kFreeMethod = "商店免费钻宝箱获得";

    lf::Ref<lf::Button> btnChest;
    lf::Ref<lf::Button> btnFree;
    lf::Ref<lf::Button> btnAdvancePreview;
    lf::Ref<lf::Text> txtCountDown;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtFreeGet;
    lf::TimeSpan oneSecondTime = lf::TimeSpan::FromSeconds(1);
    lf::RoutineHandle corCountDown;
    std::string sbTime;

    // The free chest when its stamp is two whole days old or more, else the cool-down.
    void Init();
    void OnBuyClick();
    void OnFreeClick();

    // The countdown's text for a time left: "hh:mm:ss" while more than an hour is left, else "mm:ss".
    static std::string CountDownText(const lf::TimeSpan& left);

  protected:
    void Awake() override;

  private:
    void FindParts();
    void ShowAvailable();
    void ShowCoolDown();
    lf::Routine CountDown(lf::TimeSpan left);
    bool bound_ = false;
};
