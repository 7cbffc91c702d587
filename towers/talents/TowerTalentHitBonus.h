#pragma once

#include "towers/talents/TowerTalent.h"

class IUnit;

// What the two target talents share (TowerTalent1014, 1020): a handler appended to the tower's damage
// chain (OnHitBefore, so before the crit multiplier) that adds a share of the tower's base attack (its
// level's configured attack, without buffs) when the target is of the kind's sort.
class TowerTalentHitBonus : public TowerTalent {
  public:
    void Init(Tower* t, std::vector<std::string>& talentFocusList,
              std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv) override;
    // The chain's step: the damage so far, plus the bonus when the target counts.
    float WhenHit(Tower* t, IUnit* target, float useDamage);

  protected:
    virtual bool Applies(IUnit& target) const = 0;
    // The share of the base attack added.
    virtual float Share() const = 0;
    // The tower's attack at its level as configured.
    static float BaseAttack(const Tower& t);
};
