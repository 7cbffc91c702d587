// The migration of a profile written by an older version of the game: four independent steps, each for
// files older than one version, run once by start-up between Load and the Write that stamps the running
// version. Nothing here writes the file. What it needs of the layers above (the talent catalogue, the
// special sale's roll) comes through GameHooks; the hero tables through HeroState.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "foundation/events/GameHooks.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/AchievementConfigHolder.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/HeroState.h"
#include "profile/SaveData.h"

using lf::TextFormat;

namespace {

void Log(const std::string& line) {
    lf::Debug::Log(line);
}

// Entry `index` of a hero table read for a level; past its end the last entry, with a log line (the
// table is shorter than the levels a hero can have). None for an empty table.
template <class T>
const T* LevelEntry(const std::vector<T>& list, int index, const char* name) {
    if (list.empty() || index < 0) {
        lf::Debug::LogError(TextFormat::Format("英雄配置{0}为空，无法读取等级{1}", name, index + 1));
        return nullptr;
    }
    if (static_cast<std::size_t>(index) >= list.size()) {
        lf::Debug::LogWarning(TextFormat::Format("英雄配置{0}只有{1}级，等级{2}按最后一级读取", name,
                                                 static_cast<int>(list.size()), index + 1));
        return &list.back();
    }
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

void SaveData::ReWriteVersionToCurrVersion() {
    // Compared as 32-bit floats, so a file of version 2.8 itself runs none of the steps.
    const float v = saveVersionOld;
    if (v == -1.0f) return;
    if (v < 1.2f) TalentLvUpdate();
    if (v < 1.7f) GetMaxHeroLevel();
    if (v < 2.3f) CheckOldBP();
    if (v < 2.8f) RollBackLevel();
}

// ---- Step 1 ----

void SaveData::TalentLvUpdate() {
    if (!talentWallDict) {
        Log("没有天赋墙存档，天赋等级无需刷新");
        return;
    }
    // A copy: the table is changed while this runs.
    const std::vector<std::string> ids = talentWallDict->Keys();
    for (const std::string& id : ids) {
        const int old = GetTalentWallLevel(id);
        const int now = std::clamp(static_cast<int>(std::ceil(old * 0.5)), 0, Global::MaxTalentWallLevel);
        Log(TextFormat::Format("天赋等级刷新 {2} : {0} → {1}", old, now, id));
        SaveTalentWallLevel(id, now, false);
    }
    Log("重新追溯总天赋等级");
    CheckTowerTalentAchievement(true);
}

void SaveData::CheckTowerTalentAchievement(bool force) {
    Log("追溯总天赋等级开始");
    int total = 0;
    if (talentWallDict)
        for (const auto& [id, level] : *talentWallDict)
            total += level;
    Log("追溯完毕 , 总等级 : " + std::to_string(total));
    if (totalTTLv < total || force) {
        // The achievement that counts the talent levels is the content's asset "A007", whose record is
        // kept under the ID it carries. The record keeps its Index; one never saved before is created.
        // Without the asset only the total is recounted (logged).
        if (std::shared_ptr<AchievementConfigHolder> achievement = ABOperation::Load<AchievementConfigHolder>(
                AchievementConfigHolder::kTalentLevels, AchievementConfigHolder::kBundle)) {
            int index = 0;
            int value = 0;
            GetAchievementData(achievement->ID, index, value);
            SaveAchievement(achievement->ID, index, total);
        } else {
            lf::Debug::LogError("成就A007配置不存在，只追溯总天赋等级");
        }
        Log(TextFormat::Format("追溯结果 : 从{0}恢复至{1}", totalTTLv, total));
        totalTTLv = total;
    } else {
        Log(TextFormat::Format("追溯结果 : 不操作  {0} - {1}", totalTTLv, total));
    }
}

// ---- Step 2 ----

void SaveData::GetMaxHeroLevel() {
    LoadSaveData();
    HeroLevel = 0;
    if (HeroLevelDict)
        for (const auto& [hero, level] : *HeroLevelDict)
            HeroLevel = std::max(HeroLevel, level);
    const HeroDataCollection* config = HeroState::HeroConfig();
    if (!config) {
        lf::Debug::LogError("英雄配置不存在，无法追溯技能等级");
        return;
    }
    // The skills the levels 1 .. HeroLevel unlock, a later level replacing an earlier one of a skill.
    std::vector<std::pair<std::string, int>> skills;
    const int known =
        static_cast<int>(std::min(config->UpUnlockTypeList.size(), config->UpUnlockValueList.size()));
    if (HeroLevel > known)
        lf::Debug::LogWarning(
            TextFormat::Format("英雄配置的解锁表只有{0}级，英雄等级{1}只追溯到第{0}级", known, HeroLevel));
    for (int i = 0; i < std::min(HeroLevel, known); ++i) {
        const std::string& unlock = config->UpUnlockTypeList[static_cast<std::size_t>(i)];
        if (unlock.empty() || unlock[0] != 'S') continue;
        const std::string key = std::string("HS") + unlock.back();
        const int level = static_cast<int>(config->UpUnlockValueList[static_cast<std::size_t>(i)]);
        auto it = std::find_if(skills.begin(), skills.end(), [&](const auto& s) { return s.first == key; });
        if (it == skills.end())
            skills.emplace_back(key, level);
        else
            it->second = level;
    }
    for (const auto& [key, level] : skills)
        SaveSkillLevel(key, level);
}

// ---- Step 3 ----

void SaveData::CheckOldBP() {
    if (!CheckHavePass()) return;
    for (int pass = 1; pass <= 5; ++pass)
        SaveHappyPass(static_cast<BattlePassType>(pass), true);
}

// ---- Step 4 ----

void SaveData::RollBackLevel() {
    RollBackHeroLevel();
    AbandonNormlAndSuperTalent();
    SaveTowerStar();
    FreshSpSell();
}

void SaveData::RollBackHeroLevel() {
    const int level = HeroLevel;
    if (level == 0) return;
    const HeroDataCollection* config = HeroState::HeroConfig();
    for (int c = 1; c <= 5; ++c) {
        const HeroClass hero = static_cast<HeroClass>(c);
        if (!CheckHeroUnlock(hero)) continue;
        if (GetHeroLevel(hero) < level) SaveHeroLevel(hero, level, true);
        // The stars of every unlocked hero follow its level, changed or not.
        if (!config) {
            lf::Debug::LogError("英雄配置不存在，无法设置英雄星级");
            continue;
        }
        if (const int* stars = LevelEntry(config->LevelUpNeddStar, GetHeroLevel(hero) - 1, "LevelUpNeddStar"))
            SaveHeroStar(hero, *stars);
    }
}

void SaveData::AbandonNormlAndSuperTalent() {
    std::optional<FightingTalentLists> lists = GameHooks::Get().TalentListsForFighting();
    if (!lists) {
        lf::Debug::LogWarning("天赋目录不存在，无法回收旧天赋");
        return;
    }
    // The retired talents: the five class lists, then the general list.
    std::vector<std::string> retired;
    for (const std::vector<std::string>& classList : lists->classes)
        retired.insert(retired.end(), classList.begin(), classList.end());
    retired.insert(retired.end(), lists->general.begin(), lists->general.end());
    for (const std::string& id : retired)
        if (GetTalentWallLevel(id) != 0) SaveTalentWallLevel(id, 0, true);
}

void SaveData::SaveTowerStar() {
    for (const std::string& tower : GetUnlockTower()) {
        std::optional<std::string> id = GameHooks::Get().SpTalentOfTower(tower);
        if (!id) {
            lf::Debug::LogWarning("天赋目录不存在，无法赠送炮塔专属天赋");
            return;
        }
        // A tower without a special talent gives none (an empty id on the wall would be no talent).
        if (id->empty()) {
            lf::Debug::LogWarning("炮塔" + tower + "没有专属天赋");
            continue;
        }
        if (GetTalentWallLevel(*id) == 0) SaveTalentWallLevel(*id, 1, true);
    }
}

void SaveData::FreshSpSell() {
    std::optional<std::vector<OutletIfo>> goods = GameHooks::Get().SpSellGoods();
    if (!goods) {
        lf::Debug::LogWarning("特卖商品无法重新生成，保留原有特卖");
        return;
    }
    SaveSpRandom(*goods);
    SaveTime(SaveTimeEnum::ShopSpSell);
}
