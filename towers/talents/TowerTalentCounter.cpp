/*
 * Sets up a counting talent on its one tower id and clears its counts and shared buff on reset.
 */
#include "towers/talents/TowerTalentCounter.h"

#include "foundation/records/TowerBuffInstance.h"
#include "towers/core/Tower.h"

bool TowerTalentCounter::Attach(Tower* t, const char* towerId, TowerBuffType type,
                                std::vector<std::string>& labels, std::vector<TowerTalentRarity>& rarities,
                                int level) {
    if (!t || t->towerID != towerId) return false;
    TowerTalent::Init(t, labels, rarities, level);
    // Renewed at each attach, so the latest level counts for all carriers; a value of 3.9 gives 3.
    atkTargetCount = static_cast<int>(GetValue1(level - 1));
    if (!buff) buff = NewBuff(type, 1);
    return true;
}

void TowerTalentCounter::ResetValue() {
    TowerTalent::ResetValue();
    atkCountDict.clear();
    buff.reset();
}

std::string TowerTalentCounter::GetMainDescr(int lv, int totalLevel, bool) {
    return TowerTalent::GetMainDescr(lv, totalLevel, false);
}
