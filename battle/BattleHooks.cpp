#include "battle/BattleHooks.h"

#include <climits>
#include <memory>

#include "foundation/events/GameHooks.h"
#include "towers/core/TowerDataCenter.h"
#include "towers/talents/TowerTalentCollection.h"
#include "towers/talents/TowerTalentKinds.h"

namespace lanternfield {

void RegisterBattleHooks() {
    GameHooks& hooks = GameHooks::Get();
    hooks.TalentIconName.Register([](std::string_view id) -> std::optional<std::string> {
        bool available = false;
        std::shared_ptr<const TowerTalent> talent =
            TowerTalentCollection::GetAssetFormID(id, INT_MAX, available);
        if (!talent) return std::nullopt;
        return talent->GetScrName();
    });
    hooks.UnlockTowersOfClass.Register(&TowerDataCenter::GetUnlockTower);
    // The talent kinds and the loader that makes a talent asset's kind.
    TowerTalentKinds::Register();
    hooks.TalentListsForFighting.Register(&TowerTalentCollection::GetFightingLists);
    hooks.SpTalentOfTower.Register([](const std::string& towerId) -> std::optional<std::string> {
        std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol();
        if (!catalogue) return std::nullopt;
        return catalogue->GetSpTalentID(towerId);
    });
}

}  // namespace lanternfield
