#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/board/BarrierKind.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector3Int.h"
#include "engine/routine/Routine.h"
#include "foundation/records/MapPoint.h"
#include "towers/core/IUnit.h"
#include "units/enemies/UnitBuffs.h"

namespace lf {
class GameObject;
}
class BloodUI;
class EnemyBuffInstance;

// A destructible obstacle of the board on one, two or four cells, some of them chests. Towers, hero
// skills and props hit it like an enemy, through IUnit. It keeps copies of the map cells it covers
// (anchor first), so the battle's marks on them (the hidden tower drawn for a cell) are its own. When it
// breaks it sends IUnitRecycle with its transform's id, stops its routines, leaves its buffs and calls
// its break callback, which opens its cells as seats. It honours only DamageRatio buffs and ticks them
// every second of game time.
class Barrier : public lf::Component, public IUnit {
  public:
    using SingleBreak = std::function<void(Barrier*, const MapPoint&, BarrierKind, lf::Vector3Int)>;
    using MultiBreak =
        std::function<void(Barrier*, const std::vector<MapPoint>&, BarrierKind, lf::Vector3Int)>;

    Barrier() = default;
    Barrier(const Barrier& other);

    // Full hit points (50 until initialised), the health bar's template and height above the barrier.
    float OriHP = 50;
    lf::Ref<lf::GameObject> EUIPrefab;
    float YOffest = 1;
    bool running = false;
    float _hp = 0;
    lf::Ref<BloodUI> enemyUI;
    BarrierKind kind = BarrierKind::None;
    MultiBreak action;
    SingleBreak actionSingle;
    std::vector<MapPoint> awardPoints;
    MapPoint awardPoint;
    bool isChest = false;
    lf::Vector3Int anchor;
    lf::RoutineHandle buffCor;
    // The buffs it carries with its own part of each (timer, damage, callbacks).
    UnitBuffs buffList;
    lf::Ref<lf::GameObject> dotEff;

    void Init(int pointThree, int sub, lf::Vector3Int cell, SingleBreak onBreak, const MapPoint& point,
              float hp);
    void Init(int pointThree, int sub, lf::Vector3Int cell, MultiBreak onBreak,
              const std::vector<MapPoint>& points, float hp);
    void InitBase(int pointThree, int sub, lf::Vector3Int cell, float hp);
    // The energy this barrier gives when broken: the tuning asset's EnergyList at the energy level of its
    // (first) cell - 1; 0 outside the list. The breaker pays it.
    int GetBarrierEnergy() const;
    void SetDotEff(bool has);
    void CalculateAllBuff();

    // IUnit.
    bool IsMoveSpeedDown() override { return false; }
    bool IsDead() override { return _hp <= 0 || !running; }
    void TakeDamage(float damage, KillAction killAc, bool isCrit) override;
    void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff) override;
    void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, TimeOutAction acTimeOut) override;
    void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float damage, KillAction killAc) override;
    void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float damage, KillAction killAc,
                  TimeOutAction acTimeOut) override;
    void Dead(bool mandatory) override;
    void GetHp(float& hp, float& oriHp, float& shield) override;
    lf::Transform& GetTransform() const override { return lf::Component::GetTransform(); }
    lf::Vector3 GetHitPosition() override;
    BloodUI* GetEUI() override;
    const EnemyConfig* GetEnemyConfig() override { return nullptr; }
    lf::Ref<IUnit> SelfRef() override { return lf::Ref<IUnit>(this); }

    // The buff routine: one tick a second of game time while buffs remain.
    virtual lf::Routine BuffHolder();

  private:
    void ShowBar(BloodUI* bar);
    bool dotTried_ = false;
};
