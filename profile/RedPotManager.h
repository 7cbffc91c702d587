#pragma once

#include <string>

#include "foundation/records/HeroClass.h"
#include "foundation/records/TalentUpCost.h"

// The red-dot rules: whether the player can do something now behind a button. Pure rules over the
// profile, the tuning and the hero configuration; they change nothing. So far the rules that the battle's
// defeat windows ask: the hero rule and the talent rule (the talent catalogue and its cost table through
// GameHooks::SpTalentOfTower and GameHooks::TalentUpCostOf).
class RedPotManager {
  public:
    // The hero is unlocked, below the level cap, its next level's cost is affordable and, when that level
    // needs a star-up, its pieces reach the star-up's need.
    static bool CheckHeroLevelUp(HeroClass heroClass);
    // Some unlocked tower's special talent below wall level 5 can take its next step: a star-up at
    // progress 10, a progress step otherwise. Logs "升星" or "升进度" and the talent id when it can.
    static bool CheckCanUpTalent();
    // The next step of one talent: the star-up test at progress 10, else the progress test.
    static bool CheckSingleTalentUp(const std::string& talentId);
    static bool CheckTalentCanUpStar(const std::string& talentId);
    static bool CheckCanUpProgress(const std::string& talentId);
    // The cost record of rarity lv2 at the talent's wall level (level 1 when 0); all zero while the cost
    // table is missing.
    static TalentUpCost GetTalentUpCost(const std::string& talentId);
};
