#pragma once

// The gold lines of a battle result: the profile's gold before and after the battle's payment, the
// battle's gold before doubling and bonus, and whether the gold-double buff applied.
class BattleRewardGold {
  public:
    int GoldBefore = 0;
    int GoldNow = 0;
    int GoldBase = 0;
    bool IsDoubleGold = false;
};
