#pragma once

#include <optional>
#include <string>

#include "engine/core/ModuleState.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/ConsumeType.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/records/TalentUpCost.h"

// The red-dot rules: whether the player can do something now behind a button. Pure rules over the
// profile, the tuning and the hero configuration; they change nothing: the hero rule and its parts, the
// talent rule, the daily-task rule, the pass rule, and the shop and fortune rules of the main panel and the
// game page (the talent catalogue and its cost table through GameHooks::SpTalentOfTower and
// GameHooks::TalentUpCostOf).
class RedPotManager {
  public:
    // The hero is unlocked, below the level cap, its next level's cost is affordable and, when that level
    // needs a star-up, its pieces reach the star-up's need.
    static bool CheckHeroLevelUp(HeroClass heroClass);
    // The hero rule for Girl, Hero2, Hero3 or Hero4 (Hero5 is not asked).
    static bool CheckAllHeroUp();
    // The next level's cost type and cost; false (None, 0) without the hero table's entry.
    static bool GetCurrConsume(HeroClass heroClass, ConsumeType& type, int& cost);
    // The next level needs a star-up: its stars are above the hero's.
    static bool IsUpStar(HeroClass heroClass);
    // The star-up record of the next level's stars; none without the hero table's entry.
    static std::optional<UpStarMsg> GetUpStarMsg(HeroClass heroClass);
    // Some unlocked tower's special talent below wall level 5 can take its next step: a star-up at
    // progress 10, a progress step otherwise. Logs "升星" or "升进度" and the talent id when it can.
    static bool CheckCanUpTalent();
    // The next step of one talent: the star-up test at progress 10, else the progress test.
    static bool CheckSingleTalentUp(const std::string& talentId);
    static bool CheckTalentCanUpStar(const std::string& talentId);
    static bool CheckCanUpProgress(const std::string& talentId);
    // The price of the talent's next level: its own rarity's row for wall level + 1 (GameHooks::TalentRarity,
    // GameHooks::TalentUpCostOf); none at the cap, without the talent or without that row, so that such a
    // step is refused, never free.
    static std::optional<TalentUpCost> GetTalentUpCost(const std::string& talentId);
    // The talent's progress is exactly 10: its next step is a star-up.
    static bool IsUpStar(const std::string& talentId);

    // Some task of the day is stored Doing and its progress has reached its asset's goal (a task whose
    // asset is missing has no prize).
    static bool CheckDailyTaskRed();
    // The pass has a record and a level above 0, and a free claim below its level is missing; or, when
    // the paid pass is owned, a paid claim is.
    static bool CheckChapterBp(BattlePassType passType);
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
