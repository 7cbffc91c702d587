#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/text/DateTime.h"
#include "foundation/events/GameEvent.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/ResourceType.h"

class Barrier;
class ClimbStageCollection;
class DailyTaskConfigBase;
class Enemy;
class GlobalConfig;
class StageConfig;
class Tower;

// Everything Global keeps for the run, each field at its starting value: the whole reset is
// `state = GlobalState{}` (lf::ModuleState, at every engine reset). Global's fields of the same names are
// references into it.
struct GlobalState {
    // No scene has asked the menu to open a page at start.
    static constexpr int kNoInitScene = INT_MAX;

    // The selected stage.
    int currChapter = -1;
    int currStage = -1;
    bool isClimbTower = false;
    int pointCurrChapter = 0;
    int pointCurrStage = 0;
    std::shared_ptr<const StageConfig> currConfig;
    // The HP multiplier of the current chapter's defeats; -1 until looked up.
    float diff = -1;
    bool SuperInitEnergy = false;
    int UIInitScene = kNoInitScene;

    // Ads and purchases, as the native side answers.
    bool inAD = false;
    int ADResult = -1;
    bool inPurchase = false;
    int PHResult = -1;
    std::string PHError;
    bool haveRestore = false;
    bool feelbackTest = false;

    // The server time base of DateTimeNow; the default value until the native side answers.
    lf::DateTime LoginTime;
    bool LoginTimeIsReady = false;
    lf::SystemLanguage DefuatLanguage = lf::SystemLanguage::English;
    bool G008Flag = false;

    // Developer switches.
    bool testMode = false;
    bool testModeAllowed = false;
    bool noSDK = false;
    bool CreateMode = false;
    bool chapterOrStageLoad = false;

    // Assets loaded on first use and kept for the run.
    std::shared_ptr<const GlobalConfig> gConfig;
    std::shared_ptr<const ClimbStageCollection> climbCollection;

    // The game events.
    GameEvent<int, int, bool, bool> OnStageEnd{"OnStageEnd"};
    GameEvent<bool, bool, bool> OnStageThrough{"OnStageThrough"};
    GameEvent<HeroClass, int> OnHeroLevelUp{"OnHeroLevelUp"};
    GameEvent<std::string, int> OnTowerTalentLevelUp{"OnTowerTalentLevelUp"};
    GameEvent<std::string> OnQuestCompleted{"OnQuestCompleted"};
    GameEvent<std::string> OnTowerUnlock{"OnTowerUnlock"};
    GameEvent<Barrier*> OnBarrierBreake{"OnBarrierBreake"};
    GameEvent<Enemy*> OnEnemyDead{"OnEnemyDead"};
    GameEvent<Tower*, int> OnTowerGrowUp{"OnTowerGrowUp"};
    GameEvent<ResourceType, int> OnResourceSpend{"OnResourceSpend"};
    GameEvent<> OnUseHeroSkill{"OnUseHeroSkill"};
    GameEvent<> OnTowerBuild{"OnTowerBuild"};
    GameEvent<> OnTowerLevelUp{"OnTowerLevelUp"};
    GameEvent<> OnBoxOpen{"OnBoxOpen"};
    // The day's task assets, kept while their subscriptions count for the day.
    std::vector<std::shared_ptr<DailyTaskConfigBase>> DailyTasks;

    // Field by field; the events compare by the listeners they hold.
    bool operator==(const GlobalState&) const = default;
};
