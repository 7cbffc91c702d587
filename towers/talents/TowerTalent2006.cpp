/*
 * Counts attack starts per tower and switches the shared buff by that count.
 */
#include "towers/talents/TowerTalent2006.h"

#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"

void TowerTalent2006::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    if (!Attach(t, "T203", TowerBuffType::Atk, labels, rarities, level)) return;
    atkCountDict.clear();
    std::shared_ptr<TowerTalent2006> self = Self<TowerTalent2006>();
    if (self) t->OnAttackAnimBegin.Add(*t, [self](Tower* tower) { self->OnAtkReady(tower); });
}

void TowerTalent2006::OnAtkReady(Tower* t) {
    if (!t) return;
    int& count = atkCountDict[Key(t)];
    ++count;
    // With N = 3, starts 1 and 2 remove the buff and start 3 takes it. The count returns to 0, so
    // the cycle is three attacks long.
    if (count < atkTargetCount) {
        t->RemoveBuff(buff.get());
    } else {
        t->TakeBuff(buff, true);
        count = 0;
    }
}
