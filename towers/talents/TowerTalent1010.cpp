/*
 * Shares one attack buff among its towers and grants it when the neighbour count is zero.
 */
#include "towers/talents/TowerTalent1010.h"

#include "towers/core/Tower.h"

void TowerTalent1010::Init(Tower* t, std::vector<std::string>&, std::vector<TowerTalentRarity>&, int level) {
    // Built by the first Init after a reset; later calls reuse it, so their level does not change
    // its strength.
    if (!buff) buff = NewBuff(TowerBuffType::Atk, GetValue1(level - 1));
    Attach(t, level, false);
}

bool TowerTalent1010::Counts(const Tower&, const Tower&) const {
    return true;
}

std::shared_ptr<TowerBuffInstance> TowerTalent1010::BuffOf(Tower*) {
    return buff;
}

void TowerTalent1010::BuffOperation(Tower* t, int total, bool isThisTower) {
    if (!t || !buff) return;
    if (total > 0) {
        if (t->RemoveBuff(buff.get()) || isThisTower) Label(t, false);
    } else if (t->TakeBuff(buff, true)) {
        Label(t, true);
    }
}

void TowerTalent1010::ResetValue() {
    TowerTalentNeighbours::ResetValue();
    // Without this the next battle would keep the old strength.
    buff.reset();
}
