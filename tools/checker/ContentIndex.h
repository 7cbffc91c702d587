#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/stage/StageAutoTower.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/EnemyData.h"
#include "foundation/records/EnemySkill.h"
#include "units/props/ItemSkillData.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/records/StageConfig.h"
#include "foundation/records/TowerData.h"
#include "foundation/records/TowerTalentCostCollection.h"
#include "towers/core/TowerPrefabData.h"
#include "towers/talents/TowerTalent.h"
#include "towers/talents/TowerTalentCollection.h"
#include "units/enemies/EnemyPrefabData.h"
#include "units/hero/HeroPrefabData.h"

// What the content checker has loaded, shared by the asset families: each family loads its own assets
// into it, then every family checks its assets against all the others. Lookups answer whether a named
// asset exists without logging a miss.
class ContentIndex {
  public:
    std::filesystem::path root;  // the GameRes folder

    std::shared_ptr<GlobalConfig> global;
    // Text keys that have a text in every language table.
    std::set<std::string> textKeys;
    // Sound names listed, by the bundle whose listing names them.
    std::map<std::string, std::set<std::string>> sounds;

    std::map<std::string, std::shared_ptr<TowerData>> towers;                 // by tower id
    std::map<std::string, std::shared_ptr<TowerPrefabData>> towerPrefabs;     // by tower id
    std::map<std::string, std::shared_ptr<EnemyPrefabData>> enemyPrefabs;     // by kind id
    std::map<std::string, std::shared_ptr<lf::SkeletonData>> enemySkeletons;  // by kind id
    std::map<std::string, std::shared_ptr<EnemyData>> enemyData;              // by kind id
    std::map<std::string, std::shared_ptr<const EnemySkill>> enemySkills;     // by skill id
    std::map<std::string, std::shared_ptr<const ItemSkillData>> props;        // by asset name
    std::map<std::string, std::shared_ptr<HeroPrefabData>> heroPrefabs;       // by hero name
    std::map<std::string, std::shared_ptr<HeroSkill>> heroSkills;             // by skill id
    std::shared_ptr<HeroDataCollection> heroData;
    std::map<std::string, std::shared_ptr<TowerTalent>> talents;  // by talent id
    std::shared_ptr<TowerTalentCollection> talentCatalogue;
    std::shared_ptr<TowerTalentCostCollection> talentCosts;

    struct Stage {
        int chapter = 0;
        int stage = 0;
        std::string bundle;  // "ABStage/Chapter01/Stage01"
        std::string name;    // "01_01"
        std::shared_ptr<StageConfig> config;
        std::shared_ptr<StageAutoTower> plan;
        std::string Location() const { return bundle + "/" + name; }
    };
    std::vector<Stage> stages;

    // Files below `root` that a family has loaded or accounts for, relative to `root` ("ABConfig/...").
    void Claim(const std::string& relative) { claimed_.insert(relative); }
    void ClaimAsset(std::string_view bundle, std::string_view fileName);
    bool Claimed(const std::string& relative) const { return claimed_.count(relative) > 0; }

    bool HasTextKey(const std::string& key) const { return textKeys.count(key) > 0; }
    // A template registered under "bundle/name".
    bool HasTemplate(std::string_view location) const;
    bool HasTemplate(std::string_view bundle, std::string_view name) const;
    // A sprite of that name in the bundle (a picture, a declaration, or a name in the bundle's atlas of
    // the same name as the bundle's last part).
    bool HasSprite(std::string_view bundle, std::string_view name) const;
    // A skeleton data asset at "bundle/name".
    std::shared_ptr<const lf::SkeletonData> Skeleton(std::string_view location) const;
    // Loads without reporting: misses and problems of the load are not taken as the checker's lines.
    mutable bool quiet = false;
    // The tower ids the game offers: the tuning asset's unlockable towers and the hero's tower forms.
    static const std::vector<std::string>& HeroTowerIds();
    static const std::vector<std::string>& HeroNames();
    static const std::vector<std::string>& BossIds();

  private:
    std::set<std::string> claimed_;
};
