#include "battle/BattleHooks.h"

#include <climits>
#include <memory>

#include "foundation/events/GameHooks.h"
#include "towers/core/TowerDataCenter.h"
#include "towers/talents/TowerTalentCollection.h"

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
    hooks.TalentListsForFighting.Register(&TowerTalentCollection::GetFightingLists);
}

}  // namespace lanternfield
