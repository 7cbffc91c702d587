/*
 * Loads a stage's configuration from JSON, computes the HP factors of the climb and daily modes,
 * and rebuilds the stage's bundle list. The factors come from the shared GlobalConfig rather than
 * from the stage's own fields, and they fall back to 1 when the configuration or a needed list
 * element is missing. CollectionABRequire works on a stage whose towers, waves and map are already
 * filled in, and replaces the bundle list that Read loaded.
 */
#include "foundation/records/StageConfig.h"

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

StageConfig StageConfig::Read(const lf::JsonReader& r) {
    StageConfig s;
    s.HiddenFighting = r.Int("HiddenFighting", s.HiddenFighting, kNeed);
    s.gDataName = r.String("gDataName", s.gDataName, kNeed);
    s.gEndDataName = r.String("gEndDataName", s.gEndDataName, kNeed);
    s.towerShow = r.String("towerShow", s.towerShow, kNeed);
    s.InitEnergy = r.Int("InitEnergy", s.InitEnergy, kNeed);
    s.clearStageGold = r.Int("clearStageGold", s.clearStageGold, kNeed);
    s.bprFirstPass = r.Read<BattlePassResource>("bprFirstPass", kNeed);
    s.randomRewardList = r.ReadList<SingleRandomData>("randomRewardList", kNeed);
    s.useGuideReward = r.Bool("useGuideReward", s.useGuideReward, kNeed);
    s.guideRewardTypeList = r.List<AwardType>("guideRewardTypeList", kNeed);
    s.guideRewardIDList = r.List<std::string>("guideRewardIDList", kNeed);
    s.guideRewardCountList = r.List<int>("guideRewardCountList", kNeed);
    s.barrierHp = r.Float("barrierHp", s.barrierHp, kNeed);
    s.enemyHp = r.Float("enemyHp", s.enemyHp, kNeed);
    s.barrierHpChallenge = r.Float("barrierHpChallenge", s.barrierHpChallenge, kNeed);
    s.enemyHpChallenge = r.Float("enemyHpChallenge", s.enemyHpChallenge, kNeed);
    s.pathList = r.ReadList<Vector4List>("pathList", kNeed);
    // Goes through a temporary list because the target is a fixed pair. The length is checked only
    // when the key is present, and the loop copies at most two numbers: a one-number list sets the
    // first element and leaves the second at 0, and extra numbers are dropped.
    const std::vector<float> offset = r.List<float>("progressBarOffest", kNeed);
    if (r.Has("progressBarOffest") && offset.size() != 2) r.Problem("'progressBarOffest' is not two numbers");
    for (std::size_t i = 0; i < offset.size() && i < 2; ++i)
        s.progressBarOffest[i] = offset[i];
    s.mapConfig = r.Read<MapConfig>("mapConfig", kNeed);
    s.colorBG = r.Col("colorBG", s.colorBG, kNeed);
    s.towerIDList = r.List<std::string>("towerIDList", kNeed);
    s.towerPoolCountList = r.List<int>("towerPoolCountList", kNeed);
    s.eConfigList = r.ReadList<EnemyConfigHolder>("eConfigList", kNeed);
    s.deriveConfig = r.Read<EnemyConfigHolder>("deriveConfig", kNeed);
    s.ABRequireList = r.List<std::string>("ABRequireList", kNeed);
    s.ThemeABName = r.String("ThemeABName", s.ThemeABName, kNeed);
    return s;
}

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"

namespace {

// Returns the list element at index, or 1 with a log line when the index is negative or past the
// end. With three entries, index 2 gives the last one and index 3 gives 1. The sign test must come
// before the cast to size_t, which would turn -1 into a huge index.
float DailyFactor(const std::vector<float>& list, int index, const char* listName) {
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<std::size_t>(index)];
    lf::Debug::LogError(std::string("GlobalConfig 列表越界: ") + listName + "[" + std::to_string(index) +
                        "], 长度 " + std::to_string(list.size()));
    return 1;
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, so the lambda takes each byte as
    // unsigned char; a plain char may be negative for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Keeps the order of first appearance. The comparison is case-sensitive, so callers lower the text
// first to make spellings that differ only in case count as one.
void AddOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

// With a = {1, 10, 4, 1}, floor 10 gives 10 / 20 * 4 + 1 = 3. Floor 0 gives a[3] alone, and with
// positive a[0] and a[1] the result climbs towards a[2] + a[3], here 5, without reaching it in
// exact arithmetic. Elements past the fourth are ignored.
float StageConfig::ClimbFactor(const std::vector<float>& a, int floor, const char* listName) {
    if (a.size() < 4) {
        lf::Debug::LogError(std::string("GlobalConfig 列表越界: ") + listName + "[3], 长度 " +
                            std::to_string(a.size()));
        return 1;
    }
    const float f = static_cast<float>(floor);
    const float denominator = a[0] * f + a[1];
    // A curve whose first two coefficients cancel out at this floor has no value there: its top.
    if (denominator == 0) return a[3];
    return a[0] * f / denominator * a[2] + a[3];
}

// Takes the floor from the save data at each call, so the result can change between calls on the
// same stage. Without a loaded GlobalConfig the factor is 1.
float StageConfig::GetEnemyHpClimb() const {
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) return 1;
    return ClimbFactor(config->ClimbEnemyHpValue, SaveData::GetCurrClimbStage(), "ClimbEnemyHpValue");
}

float StageConfig::GetBarrierHpClimb() const {
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) return 1;
    return ClimbFactor(config->ClimbBarrierHpValue, SaveData::GetCurrClimbStage(), "ClimbBarrierHpValue");
}

// The index is passed on unchecked because DailyFactor handles one outside the list.
float StageConfig::GetEnemyHpDaily(int dailyIndex) const {
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) return 1;
    return DailyFactor(config->DailyEnemyHpValue, dailyIndex, "DailyEnemyHpValue");
}

float StageConfig::GetBarrierHpDaily(int dailyIndex) const {
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) return 1;
    return DailyFactor(config->DailyBarrierHpValue, dailyIndex, "DailyBarrierHpValue");
}

// Rebuilds the list from nothing, so running it again does not pile up old entries. Tower, enemy
// and chapter paths go through Lower and AddOnce; the theme bundle is appended last, exactly as
// written.
void StageConfig::CollectionABRequire() {
    ABRequireList.clear();
    for (const std::string& id : towerIDList)
        AddOnce(ABRequireList, Lower("ABPrefab/Tower/" + id));
    for (const EnemyConfigHolder& wave : eConfigList)
        for (const EnemyConfig& entry : wave.ECData)
            AddOnce(ABRequireList, Lower("ABPrefab/Enemy/" + entry.KindId));
    for (int y = 0; y < Global::maxRow; ++y) {
        for (int x = 0; x < Global::maxCol; ++x) {
            const MapPoint& cell = mapConfig.Cell(x, y);
            // Towers hidden in map cells need their bundles too, even when towerIDList does not
            // name them.
            if (!cell.towerID.empty()) AddOnce(ABRequireList, Lower("ABPrefab/Tower/" + cell.towerID));
            if (cell.main == MapMain::Barrier) {
                char digits[16];
                // The chapter is the first two digits of the art number padded to four: 203
                // becomes "0203" and gives "abmap/chapter02". Without the padding it would give
                // "20". Sixteen characters hold any 32-bit int with its sign and terminator.
                std::snprintf(digits, sizeof digits, "%04d", cell.MapThree);
                AddOnce(ABRequireList, Lower("ABMap/Chapter" + std::string(digits, 2)));
            }
        }
    }
    ABRequireList.push_back(ThemeABName);
}
