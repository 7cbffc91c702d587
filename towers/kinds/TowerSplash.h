#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/events/GameEvent.h"
#include "towers/core/Tower.h"

class EnemyBuffInstance;

// A splash tower: its projectile strikes one unit, and the live units of that unit's tag ("Enemy" or
// "Barrier") within the splash radius (value1 + radiusAdd) of where it stands take dmg x value2 and the
// tower's debuff (type and duration of the asset's debuff, strength value3, rebuilt at the start and at
// every level-up). The struck unit takes the main hit, `specialDebuff` or `debuff`, and the after-hit
// hooks once. Talents change it through `whenBuffTimeOut`, `radiusAdd`, `specicalMainDebuff`,
// `specialDebuff` and OnResetDebuff. Every unit is read through a handle: a struck unit that already died
// still centres the splash at its last position, and a unit destroyed meanwhile is skipped.
//
// It keeps five hit effects (the template `bulletOther1`) borrowed from the battle pool and more when all
// are showing; they go back to the pool when the tower is recycled.
class TowerSplash : public Tower {
  public:
    TowerSplash() = default;
    TowerSplash(const TowerSplash& other) : Tower(other) {}

    lf::Ref<lf::Transform> bulletParent;
    std::vector<lf::Ref<lf::GameObject>> hitEffList;
    std::shared_ptr<EnemyBuffInstance> debuff;  // this tower's own, never shared
    TimeOutAction whenBuffTimeOut;
    float radiusAdd = 0;
    bool specicalMainDebuff = false;
    std::shared_ptr<EnemyBuffInstance> specialDebuff;
    // Raised with the tower after every rebuild of `debuff`. Talents add with the tower as owner.
    GameEvent<Tower*> OnResetDebuff{"TowerSplash.OnResetDebuff"};

    // ---- Overrides, in slot order ----
    lf::Routine StartRoutine() override;
    void InitBulletControl() override;
    void Recycle(bool now) override;
    void LevelUp(float nextCost) override;
    void SendDamage(IUnit* e, int type, bool isCrit, lf::Vector3 bulletV3) override;

    // ---- Added virtual operations ----
    // Rebuilds `debuff` from the asset at the current level (kept when the asset has none), then raises
    // OnResetDebuff.
    virtual void ResetDebuff();
    // An idle hit effect of this tower, still inactive; a new one (shown) when all are busy.
    virtual lf::GameObject* GetHitGo();

  protected:
    // The struck unit of one hit, read through a handle: its unit id and tag, and where it stands (or
    // stood last).
    struct Struck {
        lf::Ref<IUnit> unit;
        int id = 0;
        std::string tag;
        lf::Vector3 centre;
        // Where it stands now, or the last place read once it is gone.
        lf::Vector3 Centre();
    };
    // The main hit on `e`: the damage chain, the hit and its effect; `dmg` is the chain's damage.
    Struck MainHit(IUnit* e, bool isCrit, float& dmg);
    // A hit effect shown at `position`.
    void ShowHitAt(lf::Vector3 position);
    // The live units of `tag` within `radius` of `centre`, as handles (a copy the caller owns).
    std::vector<lf::Ref<IUnit>> UnitsAround(lf::Vector3 centre, float radius, const std::string& tag);

  private:
    // One hit effect from the pool's queue of the template, at the fire position.
    lf::GameObject* BorrowHitEffect();
    // The hit effect template and its pool queue.
    lf::Ref<lf::GameObject> hitPrefab_;
    int hitPrefabId_ = 0;
};
