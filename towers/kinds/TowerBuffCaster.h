#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "towers/core/Tower.h"

class TowerBuffInstance;

// The buff caster: it attacks like the base tower and lends its tower buff (the asset's tBuffInstance) to
// the other towers within its reach (value1, centre to centre) that a radius-2 scan of the layer "Tower"
// finds about it. It casts whenever a tower is added to the board (itself included, after its talents)
// and when it levels up, and takes the buff back from every tower it buffed when it leaves the board. A
// special talent may arm a second buff (ReinforceFormTT223, buffFormTT223) that travels with the first.
//
// The buff lent is the battle's own copy of the asset's record, shared by every caster of the id standing
// in the battle (a neighbour of two casters holds it once, and selling either takes it away), so the
// cached asset is never written: each caster's `buffNoEffect` goes into that copy when it starts (the
// last one started decides). `searchedTowerList` holds each tower it buffed once.
class TowerBuffCaster : public Tower {
  public:
    // The radius of the scan about the caster, in board cells.
    static constexpr float kScanRadius = 2;

    TowerBuffCaster() = default;
    TowerBuffCaster(const TowerBuffCaster& other) : Tower(other), buffNoEffect(other.buffNoEffect) {}

    std::vector<lf::Ref<Tower>> searchedTowerList;
    bool buffNoEffect = false;  // set on the template
    bool ReinforceFormTT223 = false;
    std::shared_ptr<TowerBuffInstance> buffFormTT223;
    // The buff this caster lends: the battle's copy of the asset's tBuffInstance for this tower id.
    std::shared_ptr<TowerBuffInstance> castBuff;

    // ---- Overrides, in slot order ----
    lf::Routine StartRoutine() override;
    void DisableStep() override;
    void LevelUp(float nextCost) override;

    // ---- Added virtual operation ----
    // Scans about this caster and buffs the neighbours within reach; the two values of OnTowerAdd are
    // not used.
    virtual void CastBuffForTower(Tower* t, bool isThisTower);

    // Gives the buff (and the armed second buff) to one tower, or takes it back.
    void SendBuff(Tower* tTarget);
    void RemoveBuff(Tower* tTarget);
    using Tower::RemoveBuff;
    // The colliders on the layer "Tower" that overlap a circle of radius 2 about `caster`.
    std::vector<lf::RaycastHit2D> Scan2D(lf::Vector3 caster);

  private:
    // The battle's copy of the asset's buff: the one a standing caster of this id already lends, else a new
    // copy of the asset's record.
    std::shared_ptr<TowerBuffInstance> BattleBuff() const;
};
