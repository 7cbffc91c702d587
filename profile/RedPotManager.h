#pragma once

#include <optional>
#include <string>

#include "engine/core/ModuleState.h"

#include "foundation/records/HeroClass.h"
#include "foundation/records/TalentUpCost.h"

// The red-dot rules: whether the player can do something now behind a button. Pure rules over the
// profile, the tuning and the hero configuration; they change nothing. So far the hero rule and the
// talent rule (the talent catalogue and its cost table through GameHooks::SpTalentOfTower and
// GameHooks::TalentUpCostOf), which the defeat windows and the main panel ask, and the shop and fortune
// rules of the main panel and the game page.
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
    // Past chapter 1 stage 9, and the free diamond chest's cool-down (chestDiamondCoolDown hours since
    // the FreeDiamondBox stamp; an unset stamp is long ago) is over.
    static bool CheckShopRed();
    // The fortune interval (ADInterval minutes, fixed at the first call of a run) has passed since the
    // last fortune video, and fewer than 5 main-page videos were watched today.
    static bool CheckFortuneRed();

  private:
    // The run's state, renewed at every engine reset: the fortune interval in seconds, once read.
    struct RunState {
        std::optional<int> totalSeconds;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static int TotalSeconds();
};
