#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/HeroClass.h"

class Hero;
class HeroSkill;
class TowerData;

// Tower and hero configuration lookups, a service of ComponentMgr.
class ConfigComponent : public lf::Component {
  public:
    // Tower configurations by tower id; created at first use. A missing one is not remembered.
    std::optional<std::map<std::string, std::shared_ptr<TowerData>>> towerConfigList;
    // The hero-skill assets of the hero last asked for; refilled by every LoadHeroConfig.
    std::array<std::shared_ptr<HeroSkill>, 4> heroskillConfig;

    // From towerConfigList, else the asset "Config" of "ABPrefab/Tower/" + id, kept when found.
    std::shared_ptr<TowerData> GetTowerData(const std::string& towerID);
    // The tower data's name, or "数据暂无" without tower data.
    std::string GetTowerName(const std::string& towerID);

    // For k = 1 to 4, element k - 1 := the asset "HS{class number}00{k}" of "ABPrefab/Hero/" + the class's
    // member name; a missing asset leaves its element empty. Returns the one array of this component, so
    // an earlier result changes with the next call.
    const std::array<std::shared_ptr<HeroSkill>, 4>& LoadHeroConfig(HeroClass heroClass);
    // The asset `skillId` of "ABPrefab/Hero/" + the class's member name.
    std::shared_ptr<HeroSkill> LoadHeroSkillConfig(HeroClass heroClass, const std::string& skillId);
    // The Hero component of the template "HeroPrefab" of "ABPrefab/Hero/" + member name (the template
    // itself, not a copy); none when missing. Hero belongs to the battle layer, which this layer does not
    // include: the lookup is a template, made where Hero is known (`GetHero(heroClass)` there).
    template <class HeroT = Hero>
    lf::Ref<HeroT> GetHero(HeroClass heroClass) {
        return ABOperation::Load<HeroT>("HeroPrefab", HeroBundle(heroClass), true);
    }
    // The description text of the hero configuration at index class - 1.
    std::string GetHeroName(HeroClass heroClass);
    // Always none.
    std::shared_ptr<const lf::Sprite> GetHeroIcon(HeroClass heroClass);

    // "Girl", "Hero2" ... "Hero5"; a value without a member as its decimal number.
    static std::string HeroClassName(HeroClass heroClass);
    // "ABPrefab/Hero/" + HeroClassName.
    static std::string HeroBundle(HeroClass heroClass);
};
