/*
 * Gives a T502 tower two speed buffs; any other tower is left before even the base Init.
 */
#include "towers/talents/TowerTalent2018.h"

#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"

void TowerTalent2018::Init(Tower* t, std::vector<std::string>& labels,
                           std::vector<TowerTalentRarity>& rarities, int level) {
    if (!t || t->towerID != "T502") return;
    TowerTalent::Init(t, labels, rarities, level);
    // Both buffs are made together at the first attach and keep that level's strengths until
    // ResetValue drops them.
    if (!buff) {
        buff = NewBuff(TowerBuffType::AtkSpeed, GetValue1(level - 1));
        buff2 = NewBuff(TowerBuffType::FlySpeed, GetValue2(level - 1));
    }
    // The tower recomputes after its talents.
    t->TakeBuff(buff, false);
    t->TakeBuff(buff2, false);
}

void TowerTalent2018::ResetValue() {
    TowerTalent::ResetValue();
    buff.reset();
    buff2.reset();
}
