#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/events/Hook.h"
#include "foundation/records/ChestInfo.h"

class ClimbBattleResult;
class UIBase;

// The calls of the climb and daily controllers beyond the normal battle's (StageSteps): the modes'
// analytics points and the hand-offs of their results to the battle interface, one Hook each. The
// controller fills the hand-offs when it wakes; a test may put its own in their place before the end.
struct ModeSteps {
    // Analytics: the climb's start and end (play type, floor, passed) and a mode's entry (system id and
    // name, child id and name, result, result text).
    Hook<void(const std::string& playType, int floor)> PointClimbStart{"SDKInterface.PointClimbStart"};
    Hook<void(const std::string& playType, int floor, bool isPassed)> PointClimbEnd{
        "SDKInterface.PointClimbEnd"};
    Hook<void(int systemId, const std::string& systemName, int childId, const std::string& childName,
              const std::string& result, const std::string& resultText)>
        PointSystemJoin{"SDKInterface.PointSystemJoin"};
    // Fills the three analytics points with the bridge's events.
    void WireAnalytics();

    // The climb's result windows (5003, 5004), none when they could not open; the defeat's window is kept
    // to show a floor kept by a video.
    Hook<UIBase*(std::shared_ptr<ClimbBattleResult> result)> ClimbModelWin{"UIManager.ClimbModelWin"};
    Hook<UIBase*(std::shared_ptr<ClimbBattleResult> result)> ClimbModelDefeat{"UIManager.ClimbModelDefeat"};
    // The daily result displays; each answers through `choose` (1 next battle or again, 0 the menu).
    Hook<void(int dailyIndex, bool hasNextStage, bool isDiamondChest, const ChestInfo& awardInfo,
              std::function<void(int)> choose)>
        OpenWinPineDailyModel{"UIManager.OpenWinPineDailyModel"};
    Hook<void(int dailyIndex, std::function<void(int)> choose)> OpenDefeatPineDailyModel{
        "UIManager.OpenDefeatPineDailyModel"};
};
