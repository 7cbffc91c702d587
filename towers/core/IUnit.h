#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/events/Delegate.h"

namespace lf {
class Transform;
}
class BloodUI;
class EnemyBuffInstance;
class EnemyConfig;
class IUnit;

// The kill callback an attacker hands to a unit's damage: called once, with the unit's position (an
// enemy's hit position, a barrier's transform position) and the unit, on the hit that kills it and after
// the unit has sent IUnitRecycle. An attacker passes one of its own methods (a tower's UnitBeKill), so
// the delegate watches the attacker: once that is destroyed it reads as Expired and must not be called.
using KillAction = Delegate<void(lf::Vector3, IUnit*)>;
// A buff's time-out callback: (the unit, 0, false) when the unit's time with the buff runs out.
using TimeOutAction = Delegate<void(IUnit*, int, bool)>;

// Calls a kill or time-out callback when it is given and its owner still lives.
template <class... Args>
void CallIfLive(const Delegate<void(Args...)>& action, Args... args) {
    if (action && !action.Expired()) action(args...);
}

// The contract of every unit that towers, projectiles, talents, hero skills and props hit: the enemies
// (Enemy) and the board's barriers (Barrier). Both are components; the unit's collider sits on the same
// transform as this component, tagged "Enemy" or "Barrier", on the physics layer "IUnit".
//
// A unit has two ids that are never mixed: its unit id, the instance id of its transform (GetTransform),
// used by tower range lists, the roster's focus and the message IUnitRecycle; and the instance id of the
// unit component itself, which keys buff records (EnemyBuffInstance, per-tower talent state).
//
// Callers tell a barrier from an enemy by its concrete type (dynamic_cast<Barrier*>); everything else is
// treated as an enemy. Everything kept across frames holds a unit as lf::Ref<IUnit> (UnitRef below); a
// reference whose object is gone counts as dead, so test the reference first, then IsDead.
//
// Buff records are shared by their source and every unit that carries them, and may outlive the source
// object, hence the shared handle. A record inside a shared asset (TowerData::eBuffInstance) is handed
// out as an aliasing handle that keeps the asset alive.
class IUnit {
  public:
    virtual ~IUnit() = default;

    // True while the unit moves at a speed other than its configured one (a barrier: never).
    virtual bool IsMoveSpeedDown() = 0;
    // HP 0 or less, or the unit has left the battle (after Dead).
    virtual bool IsDead() = 0;
    // One hit. Above 0: lowers the shield first (enemies), then HP; 0 or less heals (an enemy up to full
    // HP, a barrier without a cap). At HP 0 or less while still running: Dead(false), then killAc once
    // with (position, this). A crit above 0 shows the crit number; a survivor shows and refreshes its
    // health bar. A hit on a unit that already died never calls killAc again.
    virtual void TakeDamage(float damage, KillAction killAc, bool isCrit) = 0;
    // Carries the record once (a record already carried is not added twice), (re)starts this unit's
    // timer in it (RegisterID with the unit component's id) and starts the buff routine when it is not
    // running (enemies tick every 0.5 s of game time, barriers every 1 s).
    virtual void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff) = 0;
    // Stores acTimeOut as this unit's time-out callback in the record, then form 4.
    virtual void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, TimeOutAction acTimeOut) = 0;
    // Stores damage (the larger of the stored and the new value stays) and killAc for the buff's own
    // damage, then form 4. Towers use it for their configured debuff with the hit's final damage.
    virtual void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float damage, KillAction killAc) = 0;
    // Stores acTimeOut when given, then form 6.
    virtual void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float damage, KillAction killAc,
                          TimeOutAction acTimeOut) = 0;
    // Leaves the battle, in this order: stops running, disables its collider, sends IUnitRecycle with
    // its unit id (an enemy adds itself), stops its routines, UnRegisterAll(its component id) on every
    // buff it carries, returns its health bar to the pool and recycles itself. `mandatory` true is a
    // removal that is no kill: an enemy raises no death hook; a barrier ignores the flag.
    virtual void Dead(bool mandatory) = 0;
    // Current HP, full HP and shield (a barrier's shield is 0).
    virtual void GetHp(float& hp, float& oriHp, float& shield) = 0;
    // The unit's transform; its instance id is the unit id. An implementation that is a component
    // answers lf::Component::GetTransform().
    virtual lf::Transform& GetTransform() const = 0;
    // Where projectiles fly to and hit effects show: an enemy's position with depth 0, a barrier's
    // transform position.
    virtual lf::Vector3 GetHitPosition() = 0;
    // The unit's health bar, taken from the battle pool on first call and kept.
    virtual BloodUI* GetEUI() = 0;
    // An enemy's spawn entry; none for a barrier.
    virtual const EnemyConfig* GetEnemyConfig() = 0;
    // A weak handle on this unit, none when it is not an engine component. The enemies and barriers
    // answer their own handle at once, with no search through the type tree.
    virtual lf::Ref<IUnit> SelfRef() {
        return lf::Ref<lf::Component>(dynamic_cast<lf::Component*>(this)).As<IUnit>();
    }
};

// A weak handle on a unit: none when `unit` is none or not an engine component.
inline lf::Ref<IUnit> UnitRef(IUnit* unit) {
    return unit ? unit->SelfRef() : lf::Ref<IUnit>();
}

// The unit id: the instance id of the unit's transform; 0 for none.
inline int UnitId(IUnit* unit) {
    return unit ? unit->GetTransform().GetInstanceID() : 0;
}

// True when the handle is gone or the unit is dead.
inline bool UnitGoneOrDead(const lf::Ref<IUnit>& unit) {
    return !unit || unit->IsDead();
}
