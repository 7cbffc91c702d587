#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/TimeSpan.h"
#include "monetisation/ads/ADState.h"
#include "profile/AdRelatedContent.h"
#include "profile/SaveTimeEnum.h"

namespace lf {
class Button;
class Text;
}  // namespace lf

// A rewarded-ad button with a daily count kept in the profile (an AdRelatedContent counter, set back to
// 0 by the daily reset) and a cool-down between two videos measured from a time stamp of the profile (a
// SaveTimeEnum, by the server clock Global::DateTimeNow). Its parts: the Button on its own object and the
// child texts "txtFreshTime" (ready, no more today, or the countdown) and "txtAdLeftTime" (the videos left
// today). Every set-up lands in one of three states: Enable (usable), Prepare (cooling down, with a
// countdown of real seconds, so a paused game does not hold it) or None (greyed, no videos left today).
// A video watched to the end grants the subclass's prize, runs the action, counts the video, stamps the
// time and writes the profile; watched or not, the button is set up again at once.
class CommonADButton : public lf::Component {
  public:
    lf::Ref<lf::Text> txtFreshTime;
    lf::Ref<lf::Text> txtAdLeftTime;
    lf::Ref<lf::Button> btnAD;
    ADState adState = ADState::None;
    // The cool-down left, and one second.
    lf::TimeSpan nextFreshTime;
    lf::TimeSpan oneSecondTime = lf::TimeSpan::FromSeconds(1);
    std::string sbTime;
    lf::RoutineHandle corCountTime;
    SaveTimeEnum currTimeClass = SaveTimeEnum::None;
    AdRelatedContent currADClass = AdRelatedContent::None;
    int currADTotalCount = 0;
    std::function<void()> CurrafterADWatch;
    // The cool-down in minutes, read once (`set`).
    int adWatchInterval = 0;
    bool set = false;

    // Called by the holding block each time it sets the button up, and by the button after every video.
    virtual void Init(SaveTimeEnum timeClass, AdRelatedContent adClass, int totalCount,
                      std::function<void()> afterADWatch);
    virtual void PointADButtonClick() {}
    virtual void PointADButtonShow() {}
    virtual void ProvidePrize() {}
    virtual void SetWatchInterval();
    virtual void WhenADNone();

    // Reports the button as shown when it is ready and has videos left (the shop asks again when the
    // player comes back to its page).
    void ShowADPointer();
    // The daily total less the videos counted today.
    int GetADLeftCount() const;
    bool IsHaveADCount() const { return GetADLeftCount() > 0; }
    // A video is ready; when not, the native side is asked for one.
    bool HaveAD();
    // Counts the video, stamps the time with now and writes the profile.
    void WriteSaveData();
    void WhenAdEnable();
    void WhenADPrepare();

  protected:
    void Awake() override;
    void FindParts();
    // The countdown: the time left, then a second of real time off it, until it is used up.
    virtual lf::Routine AdForBox();

  private:
    void OnTap();
    lf::Routine VideoRoutine();
    void ShowLeftCount();
    void SetInteractable(bool interactable);
    bool bound_ = false;
};
