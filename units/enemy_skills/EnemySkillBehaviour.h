#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/records/SkillType.h"

namespace lf {
class GameObject;
class Transform;
}  // namespace lf
class Enemy;
class EnemySkill;

// One enemy skill in a battle: the live side of the skill asset "ES...." of "ABPrefab/Enemy/Skill"
// (EnemySkill, a read-only record shared by every battle). One component per asset per battle, on the
// spawner's object (EnemyManager::GetSkill makes it on first need), serving every unit that names the
// asset; so a kind's per-battle values (kept per KindId by the numbered kinds) live here and end with
// the battle scene. The numbered kinds (EnemySkill1001, ...) derive from it and replace the virtual
// operations, declared in their slot order.
//
// Skills of type Cast are driven by their unit's cast routine (hold, cast, cool-down; Enemy::SkillTypeCast);
// the others hook the unit's OndDead or OnHitAfter in Init.
class EnemySkillBehaviour : public lf::Component {
  public:
    EnemySkillBehaviour() = default;
    EnemySkillBehaviour(const EnemySkillBehaviour& other);

    // The asset and its name (the skill id); set once by the spawner.
    void SetAsset(std::string name, std::shared_ptr<const EnemySkill> asset);
    const std::string& Name() const { return name_; }
    const EnemySkill* Asset() const { return asset_.get(); }

    // The asset's values (defaults without an asset).
    SkillType Type() const;
    float CoolDownFirst() const;
    float CastTime() const;

    // ---- Virtual operations, in slot order ----
    // A unit of `level` takes the skill: registers the skill with the battle controller (once).
    virtual void Init(Enemy* unit, int level);
    // The battle ends: forgets the per-battle values (nothing in the base).
    virtual void ResetValue();
    // Seconds from the end of a hold to the start of the next: entry level - 1 of the asset's list.
    virtual float GetCoolDown(int level) const;
    // Shows the hold effect on the caster (made under it on first need, named after its template).
    virtual void HoldSkill(Enemy* caster);
    // Hides the hold effect.
    virtual void StopHold(Enemy* caster);
    // The skill acts (nothing in the base).
    virtual void CastSkill(Enemy* caster, int level);
    // The cast effect on the caster and the take effect on a unit it acts on; an effect already shown
    // is replayed.
    virtual void CreateCastEff(Enemy* caster);
    virtual void CreateTakeEff(Enemy* taker);

  protected:
    // The child of `owner` named after the effect template "bundle/name", made from the template on
    // first need; none without a template.
    lf::GameObject* FindOrCreateEffect(lf::Transform& owner, const std::string& effect);

  private:
    std::string name_;
    std::shared_ptr<const EnemySkill> asset_;
};
