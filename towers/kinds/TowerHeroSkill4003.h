#pragma once

#include <memory>

#include "towers/kinds/TowerArea.h"

class EnemyBuffInstance;

// The air-strike tower "HS4003" that Hero4's skill 4003 makes buildable: it stands at level 3 and never
// attacks in the usual way. Once the first wave has started it plays its strike animation, waits the
// strike delay (value1 of its asset, seconds of game time) and strikes every enemy then inside its range
// once: value 1 of the hero's first skill "HS4003" as damage (no crit, no damage hooks, no debuff of its
// own; kills pay through the tower) and a daze of value 2 seconds. Then it removes itself. Without that
// skill the strike deals 0 and dazes for 0 s. A sale before the strike removes it without striking.
//
// Its area launcher keeps what it borrowed when the tower goes (DontDestroyBullet), so the strike's
// effects play out after the tower is gone.
class TowerHeroSkill4003 : public TowerArea {
  public:
    // Seconds of the camera's shake at the strike.
    static constexpr float kShake = 0.5f;

    TowerHeroSkill4003() = default;
    TowerHeroSkill4003(const TowerHeroSkill4003& other) : TowerArea(other) {}

    std::shared_ptr<EnemyBuffInstance> buff;  // the strike's daze, made at the strike

    // ---- Overrides, in slot order ----
    void SetInitValue(lf::Ref<IUnit> currFocus, std::string towerID, std::shared_ptr<TowerData> useData,
                      lf::Vector3Int useV3, float atkUp, float nextCost, int lv) override;
    lf::Routine StartRoutine() override;
    void FollowEnergyChange(float energy) override;
    void InitBulletControl() override;
    lf::Routine Fight() override;
    lf::Ref<IUnit> GetEnemyTarget() override;

  private:
    void Strike(float damage, float dazed);
};
