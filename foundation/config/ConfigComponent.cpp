/*
 * Turns tower ids and hero classes into asset paths and loads the configuration through
 * ABOperation. Tower data is kept in a map after a successful load, while hero skills are
 * requested again on each call. The hero paths all come from HeroBundle, which relies on the
 * enum's member name, so renaming a member changes the path that is asked for.
 */
#include "foundation/config/ConfigComponent.h"

#include "engine/text/TextFormat.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/records/TowerData.h"
#include "foundation/startup/HeroState.h"

std::string ConfigComponent::HeroClassName(HeroClass heroClass) {
    if (std::optional<std::string_view> name = lf::EnumNames::NameOf(heroClass)) return std::string(*name);
    return std::to_string(static_cast<int>(heroClass));
}

std::string ConfigComponent::HeroBundle(HeroClass heroClass) {
    return "ABPrefab/Hero/" + HeroClassName(heroClass);
}

std::shared_ptr<TowerData> ConfigComponent::GetTowerData(const std::string& towerID) {
    // The map has to exist before the lookup below dereferences the optional.
    if (!towerConfigList) towerConfigList.emplace();
    if (auto it = towerConfigList->find(towerID); it != towerConfigList->end()) return it->second;
    auto data = ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/" + towerID, true);
    if (data) (*towerConfigList)[towerID] = data;
    return data;
}

std::string ConfigComponent::GetTowerName(const std::string& towerID) {
    auto data = GetTowerData(towerID);
    return data ? data->GetTowerName() : "数据暂无";
}

const std::array<std::shared_ptr<HeroSkill>, 4>& ConfigComponent::LoadHeroConfig(HeroClass heroClass) {
    const std::string bundle = HeroBundle(heroClass);
    const int classNumber = static_cast<int>(heroClass);
    for (int k = 1; k <= 4; ++k) {
        // Class number 2 with k = 3 asks for "HS2003", which lands in element 2.
        const std::string name = lf::TextFormat::Format("HS{0}00{1}", classNumber, k);
        heroskillConfig[k - 1] = ABOperation::Load<HeroSkill>(name, bundle, true);
    }
    return heroskillConfig;
}

std::shared_ptr<HeroSkill> ConfigComponent::LoadHeroSkillConfig(HeroClass heroClass,
                                                                const std::string& skillId) {
    // Leaves heroskillConfig untouched, so an array returned earlier by LoadHeroConfig keeps its
    // contents.
    return ABOperation::Load<HeroSkill>(skillId, HeroBundle(heroClass), true);
}

std::string ConfigComponent::GetHeroName(HeroClass heroClass) {
    const HeroDataCollection* config = HeroState::HeroConfig();
    // Without a hero configuration the name is an empty string, not a placeholder text as for
    // towers.
    if (!config) return {};
    // Class numbers count from 1 and the descriptions from 0, so class 1 reads index 0.
    return config->GetHeroDescr(static_cast<int>(heroClass) - 1);
}

std::shared_ptr<const lf::Sprite> ConfigComponent::GetHeroIcon(HeroClass heroClass) {
    (void)heroClass;
    return nullptr;
}
