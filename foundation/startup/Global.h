#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/core/ModuleState.h"
#include "engine/text/DateTime.h"
#include "foundation/events/GameEvent.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/ResourceType.h"
#include "foundation/startup/GlobalState.h"

// The run state that outlives scene changes, the game's fixed constants, the store's product ids, the
// stage lookups and the fourteen game events. Everything is static, lives in memory only and starts again
// at every app start (and at every engine reset): the run state is one GlobalState.
class Global {
  public:
    // Board, chapters, caps.
    static constexpr int maxRow = 11;
    static constexpr int maxCol = 8;
    // The tile-grid cell of the map's column 0, row 0: column j, row i lies at (-4 + j, 5 - i, 0).
    static constexpr std::array<int, 3> originInt = {-4, 5, 0};
    static constexpr int maxChapterCount = 5;
    static constexpr int StageCountEachChapter = 50;
    static constexpr int maxDailyStageIndex = 5;
    static constexpr int MaxHeroStar = 5;
    static constexpr int MaxHeroLevel = 50;
    static constexpr int HeroClassCount = 5;
    static constexpr int MaxTalentWallLevel = 5;
    static constexpr int ResurgenceProtectTime = 10;
    static constexpr int ADWatchedWait = 5;
    static constexpr float AdReiveSkipTimePerClick = 1;
    static constexpr float autoGetIAPInfoTime = 10;
    static constexpr int GetLoginTimeInterval = 5;
    static constexpr int feelbackDay = 3;
    static constexpr int feelbackStage = 30;
    static constexpr float barrierBloodFadeDelta = 3;
    static constexpr float portalWait = 0.05f;
    static constexpr lf::Vector3 protalWaitP = {0, 100, 0};
    static constexpr float enemyStopDistance = 0.025f;
    static constexpr float TowerFaceCheck = 0.5f;
    static constexpr lf::Color TalentRarityLv1 = {0, 0.8f, 1, 1};
    static constexpr lf::Color TalentRarityLv2 = {0.98f, 0.27f, 1, 1};
    static constexpr lf::Color TalentRarityLv3 = {0.92f, 0.59f, 0, 1};
    static constexpr lf::Color TalentDisable = {0.69f, 0.69f, 0.69f, 1};
    static constexpr lf::Color TalentRarityOutlineLv1 = {0, 0.45f, 0.58f, 1};
    static constexpr lf::Color TalentRarityOutlineLv2 = {0.23f, 0, 0.25f, 1};
    static constexpr lf::Color TalentRarityOutlineLv3 = {0.5f, 0.3f, 0, 1};
    static constexpr lf::Color TalentDisableOutline = {0, 0, 0, 1};
    static constexpr bool useDiff = true;

    // Declared values that no rule reads.
    static constexpr bool isTowerModel = false;
    static constexpr int SceneObjZ = 2;
    static constexpr int mapPathIndex = 34;
    static constexpr int MaxHeroSkillLevel = 5;
    static constexpr int climbSystemUnlockStage = 25;
    static constexpr int dailySystemUnlockStage = 15;
    static constexpr bool isStreamingLoad = true;
    static constexpr bool SkipCheckVersion = true;
    static constexpr bool abLoad = true;
    static constexpr int abVersionCode = 12310;
    static constexpr int GetLoginTimeCount = 10;

    // Language codes of the text tables.
    static constexpr const char* LANGUAGE_ENGLISH = "EN";
    static constexpr const char* LANGUAGE_CHINESE_SIMPLE = "CNS";
    static constexpr const char* LANGUAGE_JAPANESE = "JP";
    static constexpr const char* LANGUAGE_FRENCH = "FR";
    static constexpr const char* LANGUAGE_GERMAN = "GE";
    static constexpr const char* LANGUAGE_KOREA = "KR";
    static constexpr const char* LANGUAGE_RUSSIA = "RU";
    static constexpr const char* LANGUAGE_SPANISH = "SP";
    static constexpr const char* LANGUAGE_PORTUGUESE = "PT";
    static constexpr const char* LANGUAGE_CHINESE_TRAD = "CNT";

    // The store's product ids, indexed by PurchaseToken.
    static const std::array<std::string, 21> skuArray;

    // The run state, renewed at every engine reset; the fields below are its members under Global's names.
    static GlobalState& State() { return lf::ModuleState<GlobalState>(); }

    // Run state.
    static inline int& currChapter = State().currChapter;
    static inline int& currStage = State().currStage;
    static inline bool& isClimbTower = State().isClimbTower;
    static inline int& pointCurrChapter = State().pointCurrChapter;
    static inline int& pointCurrStage = State().pointCurrStage;
    static inline float& diff = State().diff;
    static inline bool& SuperInitEnergy = State().SuperInitEnergy;
    static constexpr int kNoInitScene = GlobalState::kNoInitScene;
    static inline int& UIInitScene = State().UIInitScene;
    static inline bool& inAD = State().inAD;
    static inline int& ADResult = State().ADResult;
    static inline bool& inPurchase = State().inPurchase;
    static inline int& PHResult = State().PHResult;
    static inline std::string& PHError = State().PHError;
    static inline bool& haveRestore = State().haveRestore;
    static inline bool& feelbackTest = State().feelbackTest;
    // The server time base of DateTimeNow; the default value until the native side answers.
    static inline lf::DateTime& LoginTime = State().LoginTime;
    static inline bool& LoginTimeIsReady = State().LoginTimeIsReady;
    static inline lf::SystemLanguage& DefuatLanguage = State().DefuatLanguage;
    static inline bool& G008Flag = State().G008Flag;

    // Developer switches. testMode is switched on by the start screen's hidden button, which counts taps
    // only while testModeAllowed is set: by the desktop program's --test-mode, never in a shipped game.
    static inline bool& testMode = State().testMode;
    static inline bool& testModeAllowed = State().testModeAllowed;
    static inline bool& noSDK = State().noSDK;
    static inline bool& CreateMode = State().CreateMode;
    static inline bool& chapterOrStageLoad = State().chapterOrStageLoad;

    // The selected stage's configuration.
    static inline std::shared_ptr<const StageConfig>& currConfig = State().currConfig;

    // The tuning asset ("GlobalConfig" of "ABConfig/General"), loaded on first use and kept; a failed
    // load is tried again at the next call. None while it cannot be loaded.
    static const GlobalConfig* GetGlobalConfig();
    static void SetGlobalConfig(std::shared_ptr<const GlobalConfig> config);

    // The HP multiplier of the current chapter's run of defeats, looked up while diff is -1 and then kept.
    static float DifficultValue();
    static void SetDifficultValue(float value);

    // The game's clock: the device clock until the login time is known, then the login time plus the
    // whole real seconds since start. Pauses and speed-ups do not move it.
    static lf::DateTime DateTimeNow();

    static void SetSelecteStage(int chapterIndex, int stageIndex,
                                std::shared_ptr<const StageConfig> useConfig, bool savePoint, bool isClimb);
    // The asset chapter "_" stage of the bundle "ABStage/Chapter" chapter "/Stage" stage, each number with
    // at least two digits; none when missing.
    static std::shared_ptr<const StageConfig> GetStageConfig(int chapterIndex, int stageIndex);
    static std::string StageAssetName(int chapterIndex, int stageIndex);
    static std::string StageBundleName(int chapterIndex, int stageIndex);
    static std::shared_ptr<const StageConfig> GetStageConfigWithMap(int mapValue, int& useChapter,
                                                                    int& useStage);
    static std::shared_ptr<const StageConfig> GetNextStageConfig(int& maxC, int& maxS);
    // Selects the stage after the progress and names the battle scene to load.
    static std::string GetNextSceneMsg(bool isChallenge, bool savePoint);
    static bool LoadNextScene(bool isChallenge, bool savePoint);

    // The climb and daily map pools.
    static void UnlockClimbSystem();
    static int GetClimbMap(int unlockChapterIndex, int unlockStageIndex);
    static int GetDailyMap(int unlockChapterIndex, int unlockStageIndex, bool isBoss);
    static void RefreshDailySystem();

    // The profile's challenge switch; setting it stores it and writes the profile.
    static bool isChallenge();
    static void SetIsChallenge(bool value);

    // Map numbers count stages over all chapters from 1. Turns one back into a chapter and stage.
    static void MapValueToStage(int mapValue, int& useChapter, int& useStage);
    // The stage after the player's progress.
    static void GetMaxChapterAndStage(int& maxC, int& maxS);
    // The progress as a map number, 0 to 250.
    static int GetCurrStageCount();

    // "CNS" for Chinese and simplified Chinese, "EN" for every other language.
    static std::string GetLanguage(lf::SystemLanguage language);
    static bool HeroSkillIsUse(int maxChapter, int maxStage, int currStage);
    // The app's version: one decimal number, set here and nowhere else (the desktop program hands it to
    // lf::Application). Never below 2.8, the last step of the profile migration, so that the save files
    // of earlier versions compare as older and those of 2.8 as current.
    static constexpr const char* kAppVersion = "2.8";
    // The app version text read as a number (1 when it cannot be read).
    static float GetAppVersion();

    // The game events (see GameEvent for who may listen and how a listener ends).
    static inline GameEvent<int, int, bool, bool>& OnStageEnd = State().OnStageEnd;
    static inline GameEvent<bool, bool, bool>& OnStageThrough = State().OnStageThrough;
    static inline GameEvent<HeroClass, int>& OnHeroLevelUp = State().OnHeroLevelUp;
    static inline GameEvent<std::string, int>& OnTowerTalentLevelUp = State().OnTowerTalentLevelUp;
    static inline GameEvent<std::string>& OnQuestCompleted = State().OnQuestCompleted;
    static inline GameEvent<std::string>& OnTowerUnlock = State().OnTowerUnlock;
    static inline GameEvent<Barrier*>& OnBarrierBreake = State().OnBarrierBreake;
    static inline GameEvent<Enemy*>& OnEnemyDead = State().OnEnemyDead;
    static inline GameEvent<Tower*, int>& OnTowerGrowUp = State().OnTowerGrowUp;
    static inline GameEvent<ResourceType, int>& OnResourceSpend = State().OnResourceSpend;
    static inline GameEvent<>& OnUseHeroSkill = State().OnUseHeroSkill;
    static inline GameEvent<>& OnTowerBuild = State().OnTowerBuild;
    static inline GameEvent<>& OnTowerLevelUp = State().OnTowerLevelUp;
    static inline GameEvent<>& OnBoxOpen = State().OnBoxOpen;

    static void ActionStageEnd(int chapter, int stage, bool allBarrierClear, bool challenge);
    static void StageThrough(bool challenge, bool barrierClear, bool fullStar);
    static void ActionHeroGrowUp(HeroClass heroClass, int level);
    static void ActionTowerTalentUp(const std::string& talentId, int level);
    static void ActionQuestCompleted(const std::string& questId);
    static void ActionTowerUnlock(const std::string& towerId);
    static void ActionOnBarrkerBreake(Barrier* barrier);
    static void ActionOnEnemyDead(Enemy* enemy);
    static void TowerGrowUp(Tower* tower, int level);
    static void ResourceSpend(ResourceType resource, int change);
    static void UseSkill();
    static void BuildTower();
    static void TowerLevelUp();
    static void BoxOpen();
    // Keeps a task of the day (already subscribed by its Init) until the next RemoveDailyTaskAction.
    static void HoldDailyTask(std::shared_ptr<DailyTaskConfigBase> task);
    // Ends the subscriptions of the day's tasks, and only those: any other listener of the six daily-task
    // events (OnResourceSpend, OnUseHeroSkill, OnTowerBuild, OnTowerLevelUp, OnStageThrough, OnBoxOpen)
    // stays.
    static void RemoveDailyTaskAction();

  private:
    static const ClimbStageCollection* ClimbCollection();
};
