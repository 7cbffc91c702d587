#pragma once

#include <functional>
#include <vector>

#include "foundation/records/Award.h"
#include "foundation/records/ChestInfo.h"

// What a daily victory or defeat hands to the daily result window.
class DailyBattleResult {
  public:
    bool IsVictory = false;
    // The daily index of the battle just played.
    int DailyIndex = 0;
    // Victory only: a next daily battle exists, and the reward (a diamond chest's contents or not).
    bool HasNextStage = false;
    bool IsDiamondChest = false;
    ChestInfo AwardInfo;
    // Set by the window that granted the reward (a reward is granted once), with what it granted.
    bool RewardGranted = false;
    std::vector<Award> Granted;
    // 1 next battle (victory) or again (defeat), else the menu.
    std::function<void(int)> ChooseAction;
};
