#pragma once

#include "towers/core/Tower.h"

// The stone guardian "HS2002" that Hero2's skill 2002 makes buildable (and its skill 2003 builds on a
// broken barrier's cell): it always stands at level 3 and attacks with the base loop, the first enemy in
// range (no focus, no barriers), but its hits deal no damage: each lays the tower's debuff on every enemy
// within 1 of where the projectile landed. After `hold` seconds of game time, counted from the first wave
// on, it turns into a one-cell stone barrier on its own seat; a sale turns it to stone too.
//
// Its lifetime is value 1 of the hero's first skill "HS2002" at index Level - 1 (the third entry, whether
// the skill is unlocked or not), else the template's `hold`.
class TowerHeroSkill2002 : public Tower {
  public:
    // The radius of the debuff about a landing point.
    static constexpr float kDebuffRadius = 1;
    // The barrier HP level of the stone.
    static constexpr int kStoneHpLevel = 3;

    TowerHeroSkill2002() = default;
    TowerHeroSkill2002(const TowerHeroSkill2002& other) : Tower(other), hold(other.hold) {}

    float hold = 6;

    // ---- Overrides, in slot order ----
    void SetInitValue(lf::Ref<IUnit> currFocus, std::string towerID, std::shared_ptr<TowerData> useData,
                      lf::Vector3Int useV3, float atkUp, float nextCost, int lv) override;
    lf::Routine StartRoutine() override;
    void FollowEnergyChange(float energy) override;
    void Recycle(bool now) override;
    void SendDamage(IUnit* e, int type, bool isCrit, lf::Vector3 bulletV3) override;
    void AtkSound() override;
    void AtkHit() override;
    lf::Ref<IUnit> GetEnemyTarget() override;

  private:
    // Places the stone barrier on the tower's seat and hands it the tower's skeleton.
    void TurnToStone();
};
