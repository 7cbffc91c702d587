#pragma once

#include <vector>

#include "battle/modes/DailyBattleResult.h"
#include "battle/results/BattleResultWindow.h"
#include "engine/core/Ref.h"
#include "foundation/records/Award.h"

namespace lf {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace lf
class UICommonProp;

// The result window of a daily battle (FUIResult_Daily). After a victory it grants the battle's reward
// to the profile at once, writes the profile and shows what was granted (a diamond chest's contents
// under the chest's name); then it answers 1 (the next daily battle, offered only while one is left) or
// 0 (the menu). After a defeat it shows the daily index and answers 1 (the same battle again) or 0. A
// reward is granted once per result, however often the window is opened with it. Its parts, found by
// name below "BG/transParent" when it is created: "imgTitle", "heroAnimation", "txtDailyIndex",
// "txtRewardTitle", "Rewards/prop0".."prop5" (award icons), "txtAllDone", "btnReturnMenu" and
// "btnNext" (each with a child text "Text").
class UIDailyResult : public BattleResultWindow {
  public:
    static constexpr int kRewardSlots = 6;
    // Reference pixels between two award icons; where the two buttons stand.
    static constexpr float kRewardSpacing = 100;
    static constexpr float kButtonX = 164;
    static constexpr float kButtonY = -320;

    lf::Ref<lf::Image> imgTitle;
    lf::Ref<lf::SkeletonGraphic> heroAnimation;
    lf::Ref<lf::Text> txtDailyIndex;
    lf::Ref<lf::Text> txtRewardTitle;
    std::vector<lf::Ref<UICommonProp>> rewardProps;
    lf::Ref<lf::Text> txtAllDone;
    lf::Ref<lf::Button> btnReturnMenu;
    lf::Ref<lf::Button> btnNext;

    // args: [std::shared_ptr<DailyBattleResult>].
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnCreate() override;
    void RegisterClickEvents() override;

    // The awards shown (what the victory's grant gave; none after a defeat).
    const std::vector<Award>& ShownAwards() const { return shown_; }

    // The method text of the grant's analytics.
    static constexpr const char* kMethod = "日常模式";

  private:
    void FindParts();
    void ShowVictory(DailyBattleResult& result);
    void ShowDefeat(const DailyBattleResult& result);
    void ShowAwards();
    void PlaceButtons(bool withNext);

    std::vector<Award> shown_;
};
