/*
 * Keeps the state that scenes share: the selected stage, cached configuration, daily tasks, the
 * difficulty multiplier and the game-wide events. Progress comes from SaveData; the functions here
 * turn it into the next chapter and stage, load that stage's asset through ABOperation and record
 * it as the current selection for the battle scene to use. Configuration is loaded on first use
 * and then kept. Most event functions are thin fronts that let game code announce something
 * without knowing who listens.
 */
#include "foundation/startup/Global.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/text/TextFormat.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/log/LogHelper.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/ClimbStageCollection.h"
#include "foundation/records/DailyTaskConfigBase.h"
#include "foundation/records/StageConfig.h"
#include "profile/SaveData.h"

// The length is part of the type, so a new entry also needs the declaration's size raised. With
// fewer entries than the size, the remainder would be empty strings.
const std::array<std::string, 21> Global::skuArray = {
    "k3_wdne578342660.200gems.099",     "k3_wdne578342660.420gems.199",
    "k3_wdne578342660.2300gems.999",    "k3_wdne578342660.5000gems.1999",
    "k3_wdne578342660.unlockhero.199",  "k3_wdne578342660.itempack.099",
    "k3_wdne578342660.novicepack.099",  "k3_wdne578342660.happypass.199",
    "k3_wdne578342660.flowerskin1.099", "k3_wdne578342660.sleepyskin1.099",
    "k3_wdne578342660.angryskin1.099",  "k3_wdne578342660.eldershin1.099",
    "k3_wdne578342660.skinpack.199",    "k3_wdne578342660.luckypass.199",
    "k3_wdne578342660.happypass2.199",  "k3_wdne578342660.passionpass.299",
    "k3_wdne578342660.bravepass.399",   "k3_wdne578342660.brilliantpass.499",
    "k3_wdne578342660.unlockhero2.299", "k3_wdne578342660.smartskin1.099",
    "k3_wdne578342660.mixpack.999",
};

const GlobalConfig* Global::GetGlobalConfig() {
    std::shared_ptr<const GlobalConfig>& gConfig = State().gConfig;
    // A reference into the run's state, so the assignment below fills the cache itself. A failed
    // load leaves it null and the next call tries again. The returned pointer is owned by that
    // cache and may dangle once SetGlobalConfig replaces the config, so callers should not keep
    // it.
    if (!gConfig) gConfig = ABOperation::Load<GlobalConfig>("GlobalConfig", "ABConfig/General");
    return gConfig.get();
}

void Global::SetGlobalConfig(std::shared_ptr<const GlobalConfig> config) {
    State().gConfig = std::move(config);
}

bool Global::isChallenge() {
    return SaveData::challengeOn;
}

void Global::SetIsChallenge(bool value) {
    SaveData::challengeOn = value;
    // Written out at once, so each switch of the mode costs a profile write.
    SaveData::Write();
}

// Splits a running stage number, counted from 1, into chapter and stage. Exact multiples of n need
// their own branch because they are the last stage of a chapter, not stage 0 of the next. If n
// were 50, 120 would give chapter 3 stage 20, and 100 would give chapter 2 stage 50.
void Global::MapValueToStage(int mapValue, int& useChapter, int& useStage) {
    constexpr int n = StageCountEachChapter;
    if (mapValue % n != 0) {
        useChapter = mapValue / n + 1;
        // For a positive number the remainder is already in range; the clamp only matters for
        // negative input, whose remainder is negative and becomes stage 1.
        useStage = std::clamp(mapValue % n, 1, n - 1);
    } else {
        useChapter = mapValue / n;
        useStage = n;
    }
}

// Gives the stage that follows the stored maximum. An untouched profile (0, 0) yields 1-1, chapter
// 2 stage 7 yields 2-8, and a finished chapter 2 yields 3-1. From chapter 5 on, a finished chapter
// yields its own last stage again, since no further chapter is opened.
void Global::GetMaxChapterAndStage(int& maxC, int& maxS) {
    constexpr int n = StageCountEachChapter;
    const int chapter = SaveData::maxChapter;
    const int stage = SaveData::maxStage;
    if (chapter == 0 && stage == 0) {
        maxC = 1;
        maxS = 1;
    } else if (stage < n) {
        maxC = chapter;
        maxS = stage + 1;
    } else if (chapter > 4) {
        maxC = chapter;
        maxS = stage;
    } else {
        maxC = chapter + 1;
        maxS = 1;
    }
}

int Global::GetCurrStageCount() {
    // Counts the full chapters before the current one plus its stages. A new profile with chapter
    // 0 would come out negative, which the lower bound turns into 0.
    return std::clamp(SaveData::maxStage + StageCountEachChapter * (SaveData::maxChapter - 1), 0, 250);
}

std::string Global::GetLanguage(lf::SystemLanguage language) {
    return language == lf::SystemLanguage::Chinese || language == lf::SystemLanguage::ChineseSimplified
               ? LANGUAGE_CHINESE_SIMPLE
               : LANGUAGE_ENGLISH;
}

bool Global::HeroSkillIsUse(int, int, int) {
    return true;
}

namespace {

// A whole text read as a decimal number, blanks around it allowed.
bool ParseFloat(std::string_view text, float& out) {
    // The cast matters: isspace is undefined for negative char values, which bytes outside ASCII
    // can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Requiring the end to be reached rejects partial matches: "1.4.2" stops after "1.4" and
    // counts as no number.
    return ec == std::errc{} && ptr == end;
}

}  // namespace

float Global::GetAppVersion() {
    const std::string& text = lf::Application::Version();
    float value = 0;
    if (ParseFloat(text, value)) return value;
    // A three-part version fails as a whole, so its last part is cut off and the rest tried:
    // "1.4.2" becomes 1.4. Four parts still fail after the cut and end in the fallback value 1.
    std::size_t lastDot = text.rfind('.');
    if (lastDot != std::string::npos && ParseFloat(std::string_view(text).substr(0, lastDot), value))
        return value;
    LogHelper::LogError("版本号无法转换成float!!!!无法获取版本号!!!!!!!!!!!!!!!!!!");
    return 1;
}

// From here to BoxOpen each function raises one event with its arguments unchanged. TowerGrowUp
// and TowerLevelUp raise different events, and only the first says which tower and level.
void Global::ActionStageEnd(int chapter, int stage, bool allBarrierClear, bool challenge) {
    OnStageEnd.Raise(chapter, stage, allBarrierClear, challenge);
}
void Global::StageThrough(bool challenge, bool barrierClear, bool fullStar) {
    OnStageThrough.Raise(challenge, barrierClear, fullStar);
}
void Global::ActionHeroGrowUp(HeroClass heroClass, int level) {
    OnHeroLevelUp.Raise(heroClass, level);
}
void Global::ActionTowerTalentUp(const std::string& talentId, int level) {
    OnTowerTalentLevelUp.Raise(talentId, level);
}
void Global::ActionQuestCompleted(const std::string& questId) {
    OnQuestCompleted.Raise(questId);
}
void Global::ActionTowerUnlock(const std::string& towerId) {
    OnTowerUnlock.Raise(towerId);
}
void Global::ActionOnBarrkerBreake(Barrier* barrier) {
    OnBarrierBreake.Raise(barrier);
}
void Global::ActionOnEnemyDead(Enemy* enemy) {
    OnEnemyDead.Raise(enemy);
}
void Global::TowerGrowUp(Tower* tower, int level) {
    OnTowerGrowUp.Raise(tower, level);
}
void Global::ResourceSpend(ResourceType resource, int change) {
    OnResourceSpend.Raise(resource, change);
}
void Global::UseSkill() {
    OnUseHeroSkill.Raise();
}
void Global::BuildTower() {
    OnTowerBuild.Raise();
}
void Global::TowerLevelUp() {
    OnTowerLevelUp.Raise();
}
void Global::BoxOpen() {
    OnBoxOpen.Raise();
}

void Global::HoldDailyTask(std::shared_ptr<DailyTaskConfigBase> task) {
    // The list shares ownership, keeping the task alive until RemoveDailyTaskAction. Null is
    // refused here because that loop uses its entries unchecked.
    if (task) State().DailyTasks.push_back(std::move(task));
}

void Global::RemoveDailyTaskAction() {
    for (const std::shared_ptr<DailyTaskConfigBase>& task : State().DailyTasks)
        task->EndSubscriptions();
    State().DailyTasks.clear();
}

float Global::DifficultValue() {
    // The value -1 means not yet looked up. Once found, the multiplier is reused without
    // consulting the chapter or the profile again; SetDifficultValue(-1) forces a new lookup.
    if (diff == -1) {
        const GlobalConfig* config = GetGlobalConfig();
        if (!config || config->DifficultValueList.empty()) {
            // Without the table no defeat run changes the HP: the neutral multiplier, looked up again next
            // time.
            lf::Debug::LogError("GlobalConfig 列表越界: DifficultValueList 为空");
            return 1;
        }
        const auto& list = config->DifficultValueList;
        int n = SaveData::GetProcessInfo(static_cast<SectionMap>(currChapter));
        // Counts beyond the table use its last entry: with 5 entries, a count of 7 reads index 4.
        // The size is cast to int so that a negative count compares correctly and is raised to 0
        // below.
        if (n >= static_cast<int>(list.size())) n = static_cast<int>(list.size()) - 1;
        if (n < 0) n = 0;
        diff = list[static_cast<std::size_t>(n)];
    }
    return diff;
}

void Global::SetDifficultValue(float value) {
    diff = value;
}

lf::DateTime Global::DateTimeNow() {
    // Until a login time is known the system clock answers. Afterwards time is the login time plus
    // the engine's unscaled running time, cut to whole seconds: 12.9 adds 12.
    if (LoginTime.IsNever()) return lf::DateTime::Now();
    const auto seconds = static_cast<std::int64_t>(lf::Time::UnscaledTimeAsDouble());
    return LoginTime + lf::TimeSpan(seconds * lf::TimeSpan::kTicksPerSecond);
}

void Global::SetSelecteStage(int chapterIndex, int stageIndex, std::shared_ptr<const StageConfig> useConfig,
                             bool savePoint, bool isClimb) {
    currChapter = chapterIndex;
    currStage = stageIndex;
    currConfig = std::move(useConfig);
    isClimbTower = isClimb;
    // Without savePoint the earlier saved point stays as it was, while the current selection still
    // changes.
    if (savePoint) {
        pointCurrChapter = chapterIndex;
        pointCurrStage = stageIndex;
    }
}

std::string Global::StageAssetName(int chapterIndex, int stageIndex) {
    // Both numbers are padded to two digits, so chapter 3 stage 7 is "03_07". StageBundleName pads
    // the same way, and GetStageConfig needs both names to match the stored assets.
    return lf::TextFormat::Format("{0}_{1}", lf::TextFormat::ToText(chapterIndex, "D2"),
                                  lf::TextFormat::ToText(stageIndex, "D2"));
}

std::string Global::StageBundleName(int chapterIndex, int stageIndex) {
    return lf::TextFormat::Format("ABStage/Chapter{0}/Stage{1}", lf::TextFormat::ToText(chapterIndex, "D2"),
                                  lf::TextFormat::ToText(stageIndex, "D2"));
}

std::shared_ptr<const StageConfig> Global::GetStageConfig(int chapterIndex, int stageIndex) {
    return ABOperation::Load<StageConfig>(StageAssetName(chapterIndex, stageIndex),
                                          StageBundleName(chapterIndex, stageIndex));
}

std::shared_ptr<const StageConfig> Global::GetStageConfigWithMap(int mapValue, int& useChapter,
                                                                 int& useStage) {
    // The chapter and stage are filled in even when the load then returns null.
    MapValueToStage(mapValue, useChapter, useStage);
    return GetStageConfig(useChapter, useStage);
}

std::shared_ptr<const StageConfig> Global::GetNextStageConfig(int& maxC, int& maxS) {
    GetMaxChapterAndStage(maxC, maxS);
    return GetStageConfig(maxC, maxS);
}

// Selects the next stage but leaves loading the scene to the caller. If the config is missing, the
// previous selection remains and the scene name is still returned, so the name is no sign of
// success; LoadNextScene reports that case as false.
std::string Global::GetNextSceneMsg(bool isChallenge, bool savePoint) {
    int chapter = 0, stage = 0;
    std::shared_ptr<const StageConfig> config = GetNextStageConfig(chapter, stage);
    if (config)
        SetSelecteStage(chapter, stage, config, savePoint, false);
    else
        LogHelper::LogError("下一关配置信息未找到");
    return isChallenge ? "ChallengeStage" : "NormalStage";
}

bool Global::LoadNextScene(bool isChallenge, bool savePoint) {
    int chapter = 0, stage = 0;
    std::shared_ptr<const StageConfig> config = GetNextStageConfig(chapter, stage);
    if (!config) return false;
    SetSelecteStage(chapter, stage, config, savePoint, false);
    lf::SceneManager::LoadScene(isChallenge ? "ChallengeStage" : "NormalStage");
    return true;
}

const ClimbStageCollection* Global::ClimbCollection() {
    std::shared_ptr<const ClimbStageCollection>& climbCollection = State().climbCollection;
    if (!climbCollection)
        climbCollection = ABOperation::Load<ClimbStageCollection>("ClimbStageCollection", "ABConfig/General");
    return climbCollection.get();
}

void Global::UnlockClimbSystem() {
    // Floor 1 is stored first because GetClimbMap reads the floor back from SaveData to choose its
    // pool.
    SaveData::SaveClimbStage(1);
    SaveData::SaveClimbMap(GetClimbMap(SaveData::maxChapter, SaveData::maxStage));
}

int Global::GetClimbMap(int unlockChapterIndex, int unlockStageIndex) {
    const ClimbStageCollection* pools = ClimbCollection();
    if (!pools) return -1;
    const int floor = SaveData::GetCurrClimbStage();
    int mapValue = -1;
    // Every tenth floor (10, 20, ...) draws from the boss pool. The test for floors below 2 keeps
    // floor 0, also divisible by 10, in the normal pool.
    if (floor < 2 || floor % 10 != 0)
        pools->GetStageInNormalPool(unlockChapterIndex, unlockStageIndex, mapValue);
    else
        pools->GetStageInBossPool(unlockChapterIndex, unlockStageIndex, mapValue);
    return mapValue;
}

int Global::GetDailyMap(int unlockChapterIndex, int unlockStageIndex, bool isBoss) {
    const ClimbStageCollection* pools = ClimbCollection();
    if (!pools) return -1;
    // Stays -1 if the pool sets nothing, the same answer as for a missing collection, so callers
    // have one value to test.
    int mapValue = -1;
    if (isBoss)
        pools->GetStageInBossPool(unlockChapterIndex, unlockStageIndex, mapValue);
    else
        pools->GetStageInNormalPool(unlockChapterIndex, unlockStageIndex, mapValue);
    return mapValue;
}

void Global::RefreshDailySystem() {
    // The daily map is drawn from the normal pool here, and a -1 is passed on to SaveData as it
    // is.
    SaveData::RefreshDaily(GetDailyMap(SaveData::maxChapter, SaveData::maxStage, false));
}
