/*
 * Hooks a bonus into the tower's damage chain: Init appends WhenHit, which asks the derived kind
 * whether the target counts and how large the share is.
 */
#include "towers/talents/TowerTalentHitBonus.h"

#include "foundation/records/TowerData.h"
#include "towers/core/Tower.h"

void TowerTalentHitBonus::Init(Tower* t, std::vector<std::string>& talentFocusList,
                               std::vector<TowerTalentRarity>& talentFocusRarityList, int level) {
    TowerTalent::Init(t, talentFocusList, talentFocusRarityList, level);
    std::shared_ptr<TowerTalentHitBonus> self = Self<TowerTalentHitBonus>();
    if (!t || !self) return;
    // The chain lives and dies with the tower.
    t->SetActionHitBefore(
        [self](Tower* tower, IUnit* unit, float damage) { return self->WhenHit(tower, unit, damage); });
}

// Level 1 reads index 0. Without tower data, or with a level outside the list, the base is 0 and
// so the bonus is too.
float TowerTalentHitBonus::BaseAttack(const Tower& t) {
    if (!t.useData) return 0;
    const std::vector<float>& list = t.useData->atkValue1List;
    const int index = t.Level - 1;
    if (index < 0 || index >= static_cast<int>(list.size())) return 0;
    return list[static_cast<std::size_t>(index)];
}

float TowerTalentHitBonus::WhenHit(Tower* t, IUnit* target, float useDamage) {
    if (!t || !target || !Applies(*target)) return useDamage;
    // With damage 60, base attack 40 and a share of 0.25, the result is 70.
    return useDamage + BaseAttack(*t) * Share();
}
