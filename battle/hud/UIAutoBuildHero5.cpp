/*
 * Spends the hero's free seat first, then awaits the base plan until it ends.
 */
#include "battle/hud/UIAutoBuildHero5.h"

#include <string>

#include "towers/core/SeatSign.h"
#include "towers/core/TowerManager.h"

lf::Routine UIAutoBuildHero5::NormalStrategy() {
    BuildFreeTower();
    co_await UIAutoBuild::NormalStrategy();
}

void UIAutoBuildHero5::BuildFreeTower() {
    TowerManager* roster = TowerManager::Instance();
    if (!roster || !autoTower) return;
    // The zero cell stands for no marked seat; with several seedlings the last one visited wins.
    lf::Vector3Int seat{0, 0, 0};
    for (const auto& [cell, sign] : roster->seatToSignDict)
        if (sign == SeatSign::Seedling) seat = cell;
    if (seat == lf::Vector3Int{0, 0, 0}) return;
    std::string id = autoTower->GetPosTower(seat);
    if (id.empty()) id = roster->GetRandomTower();
    if (!id.empty()) roster->AutoBuild(id, seat);
}
