#pragma once

#include <string>
#include <vector>

#include "engine/render/Vector3Int.h"
#include "foundation/events/Hook.h"
#include "towers/talents/TowerTalentRarity.h"

namespace lf {
class Transform;
}

// The calls of one roster (and of its towers) into the battle interface and the board input: the build
// and upgrade rings, the talent panels, the input's pending ring flag. One hook each, filled by the battle
// controller when it wires its scene; a hook that nothing fills logs "<name>: nothing is registered" and
// does nothing. Each roster has its own set; nothing here is shared between two battles.
struct RosterSteps {
    // UIOperation: the build ring at a seat with one price text per loadout entry.
    Hook<void(lf::Vector3Int seat, const std::vector<std::string>& prices)> OpenBuildOpeartion{
        "UIOperation.OpenBuildOpeartion"};
    // UIOperation: the upgrade-and-sell ring with [upgrade price or max-level text, refund] and the range.
    Hook<void(lf::Vector3Int seat, const std::vector<std::string>& texts, float range)> OpenTowerOpeartion{
        "UIOperation.OpenTowerOpeartion"};
    // UIOperation: new texts for the open ring (1 the build ring, 0 the upgrade ring).
    Hook<void(int ring, const std::vector<std::string>& texts)> RefreshBuildPrice{
        "UIOperation.RefreshBuildPrice"};
    // UIOperation: closes whichever ring is open (it calls TowerManager::SetOpeningTower(false)).
    Hook<void()> CloseOpeningWindow{"UIOperation.CloseOpeningWindow"};
    // UIOperation: whether a ring is open.
    Hook<bool()> IsOpening{"UIOperation.isOpening"};
    // InputManager: clears the input's pending ring flag.
    Hook<void()> ClearCancelAction{"InputManager.ClearCancelAction"};
    // UIManager: the talent labels over a tower, in one floating panel.
    Hook<void(const std::vector<std::string>& texts, const std::vector<TowerTalentRarity>& rarities,
              lf::Transform* tower)>
        DisplayTalentFocus{"UIManager.DisplayTalentFocus"};
    // UIManager: the battle's talent statistics panel.
    Hook<void(float atk, float speed, float crit, float critDamage, float range)>
        DisplayTalentStatisticalPanel{"UIManager.DisplayTalentStatisticalPanel"};
};
