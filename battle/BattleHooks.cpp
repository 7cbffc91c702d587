/*
 * Fills the slots of the shared GameHooks object with callbacks, so whoever calls a hook reaches
 * the talent catalogue, the tower data or the battle window without naming their classes. The
 * lookups written here fetch their collection when they are called, not when they are registered.
 * A lookup that finds no collection or no talent answers nullopt, which keeps "unknown" apart from
 * a real value such as rarity 0.
 */
#include "battle/BattleHooks.h"

#include <climits>
#include <memory>

#include "battle/results/BattleWindowHost.h"
#include "foundation/events/GameHooks.h"
#include "foundation/records/TowerTalentCostCollection.h"
#include "towers/core/TowerDataCenter.h"
#include "towers/talents/TowerTalentCollection.h"
#include "towers/talents/TowerTalentKinds.h"

namespace lanternfield {
namespace {

// A talent of the catalogue by id, whatever the level it would be read at.
std::shared_ptr<const TowerTalent> TalentOf(std::string_view id) {
    bool available = false;
    // The call demands `available`, but its answer is dropped here, so callers judge by the
    // pointer alone.
    return TowerTalentCollection::GetAssetFormID(id, INT_MAX, available);
}

}  // namespace

void RegisterBattleHooks() {
    GameHooks& hooks = GameHooks::Get();
    hooks.TalentIconName.Register([](std::string_view id) -> std::optional<std::string> {
        std::shared_ptr<const TowerTalent> talent = TalentOf(id);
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
    hooks.TalentRarity.Register([](std::string_view id) -> std::optional<int> {
        std::shared_ptr<const TowerTalent> talent = TalentOf(id);
        if (!talent) return std::nullopt;
        return static_cast<int>(talent->talentRarity);
    });
    // The hook speaks in plain ints and the rarity is cast back without a check, so callers must
    // pass a number of TowerTalentRarity, such as the one the TalentRarity hook returns.
    hooks.TalentUpCostOf.Register([](int rarity, int level) -> std::optional<TalentUpCost> {
        std::shared_ptr<const TowerTalentCostCollection> table = TowerTalentCostCollection::TUpCost();
        if (!table) return std::nullopt;
        return table->FindCostMsg(static_cast<TowerTalentRarity>(rarity), level);
    });
    // The battle interface's toast and reward tip, through the running battle's window host.
    hooks.ShowBattleMsg.Register([](const std::string& msg) {
        // The host is asked for at each call because it belongs to the running battle; without one
        // the message is dropped.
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
