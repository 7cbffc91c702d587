#pragma once

#include <array>
#include <functional>

#include "battle/results/BattleRewardGold.h"
#include "foundation/records/Award.h"

// What a normal or challenge victory or defeat hands to its result window.
class NormalBattleResult {
  public:
    bool FirstPass = false;
    int HeroLv = 0;
    int GetStar = 0;
    BattleRewardGold GoldMsg;
    bool AllowAD = false;
    // The four clear rewards (victory only).
    std::array<Award, 4> SettlementReward{};
    bool DisableReturnBtn = false;
    bool DisableContinueBtn = false;
    bool DisableTalentBtn = false;
    // Starts the end guide.
    std::function<void()> ShowAction;
    // The player's choice: 1 continue, 0 back to the menu.
    std::function<void(int)> ChooseAction;
};
