#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class Image;
class Text;
}  // namespace lf

// The gold-double window (2306 ExpDouble): a rewarded video buys a one-hour gold-double buff, the saved
// ADForCoinDouble stamp. The ad is offered only while no buff runs; after a watched video the stamp is
// written once and the window counts the buff down each second of game time. A video closed early grants
// nothing and leaves the button off until the window opens again. Its parts are found below "transBg"
// when it is created: "btnExit", "btnAD", "txtTime", "txtDoubleDes", "btnAD/txtWatchNow", "txtLeftTime",
// "txtTitle" and the picture "Des/Image".
class UIExpDouble : public UIBase {
  public:
    static constexpr const char* kPosition = "金币翻倍";
    static constexpr const char* kPositionType = "多倍奖励";

    lf::Ref<lf::Button> btnExit, btnAD;
    lf::Ref<lf::Text> txtTime, txtDoubleDes, txtWatchNow, txtLeftTime, txtTitle;
    lf::Ref<lf::Transform> transBg;
    lf::Ref<lf::Image> imgBg;
    lf::RoutineHandle cor;
    lf::DateTime dateTime;
    lf::TimeSpan totalTime = lf::TimeSpan::FromHours(1);

    void OnCreate() override;
    void RegisterClickEvents() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    void OnADClick();
    lf::Routine ADDouble();
    lf::Routine SetBtnADStage();

  private:
    void FindParts();
    void OfferAd();
    void SetAdButton(bool live);
};
