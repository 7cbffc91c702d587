/*
 * Gives the matching tower its buff directly at attach, so no hook is needed.
 */
#include "towers/talents/TowerTalent2007.h"

#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"

void TowerTalent2007::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    if (!t || t->towerID != "T301") return;
    TowerTalent::Init(t, labels, rarities, level);
    // The first attach fixes the strength; later towers share it whatever their level, until the
    // reset.
    if (!buff) buff = NewBuff(TowerBuffType::Range, GetValue1(level - 1));
    // The tower recomputes after its talents.
    t->TakeBuff(buff, false);
}

void TowerTalent2007::ResetValue() {
    TowerTalent::ResetValue();
    buff.reset();
}
