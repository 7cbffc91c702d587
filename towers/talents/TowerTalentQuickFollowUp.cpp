/*
 * Listens for the end of its tower's attacks and, on a won roll, marks the next one ready.
 */
#include "towers/talents/TowerTalentQuickFollowUp.h"

#include "towers/core/Tower.h"

void TowerTalentQuickFollowUp::Init(Tower* t, std::vector<std::string>& labels,
                                    std::vector<TowerTalentRarity>& rarities, int level) {
    if (!t || t->towerID != towerId_) return;
    TowerTalent::Init(t, labels, rarities, level);
    // Levels count from 1 and values from 0, so level 1 reads index 0.
    percent = GetValue1(level - 1);
    std::shared_ptr<TowerTalentQuickFollowUp> self = Self<TowerTalentQuickFollowUp>();
    // The listener shares ownership of the talent.
    if (self) t->OnAttackAnimCompleted.Add(*t, [self](Tower* tower) { self->OnAtkCompleted(tower); });
}

void TowerTalentQuickFollowUp::OnAtkCompleted(Tower* t) {
    // The tower's interval wait ends at once when attackReady is set.
    if (t && Tower::ChanceRoll() < percent) t->attackReady = true;
}
