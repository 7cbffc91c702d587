#include "battle/BattleHooks.h"

#include <climits>
#include <memory>

#include "battle/results/BattleWindowHost.h"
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
    hooks.SpecialTalentOfTower.Register([](std::string_view towerId) -> std::string {
        std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol();
        if (!catalogue) return "";
        const auto& towers = catalogue->spTalentKeyList;
        const auto& talents = catalogue->spTalentValueList;
        for (std::size_t i = 0; i < towers.size() && i < talents.size(); ++i)
            if (towers[i] == towerId) return talents[i];
        return "";
    });
    // The battle interface's toast and reward tip, through the running battle's window host.
    hooks.ShowBattleMsg.Register([](const std::string& msg) {
        if (BattleWindowHost* host = BattleWindowHost::Require("GameHooks.ShowBattleMsg", "the toast"))
            host->ShowCommonMsg(msg);
    });
    hooks.ShowBattlePropTips.Register([](lf::Vector3 pos, AwardType type, const std::string& thing) {
        if (BattleWindowHost* host =
                BattleWindowHost::Require("GameHooks.ShowBattlePropTips", "the reward tip"))
            host->ShowPropTips(pos, type, thing);
    });
}

}  // namespace lanternfield
