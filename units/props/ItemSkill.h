#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/records/PropType.h"
#include "towers/core/IUnit.h"
#include "units/hero_skills/ISkill.h"
#include "units/props/ItemSkillData.h"

namespace lf {
class Transform;
}
class Hero;
class ItemToucher;
class StageManager;

// One battle prop in a battle: the live side of a prop asset (ItemSkillData), a component on the battle
// controller's object, so it ends with the battle scene. Its button (ItemToucher) drives it through ISkill.
// The props ItemSkill01 to ItemSkill03 derive from it; each casts only through the spending step below.
//
// Spending (CastSkill of the base): with none of its PropType left it answers false and changes nothing;
// otherwise it counts the use for the new player's milestones, saves the count less one in the profile,
// starts the prop's cool-down in the hero's prop clock (slot itemIndex), tells the button, writes the
// profile, darkens the board when the asset says so and answers true. So leaving the battle never gives a
// prop back. A prop that cannot act (no template, its bomb still waiting) refuses before it spends.
class ItemSkill : public lf::Component, public ISkill {
  public:
    // The battle's props, as the battle controller's set-up makes them: the three ("ItemSkill01" to
    // "ItemSkill03" of "ABPrefab/Item/Common", slots 0 to 2) on the controller's object, each Init with the
    // battle's hero, handed to the interface's prop buttons, the third kept for the revive's free cast; or,
    // with `onlyThird` (props locked by the guide), the third alone and no buttons bound.
    static void SetUpBattleProps(StageManager& stage, bool onlyThird);

    ItemSkill() = default;
    ItemSkill(const ItemSkill& other) : lf::Component(other), ISkill(other), asset_(other.asset_) {}

    // ---- The asset ----
    void SetAsset(std::shared_ptr<const ItemSkillData> asset) { asset_ = std::move(asset); }
    const ItemSkillData* Asset() const { return asset_.get(); }
    template <class D>
    const D* AssetAs() const {
        return dynamic_cast<const D*>(asset_.get());
    }
    // The asset's values (defaults without one).
    PropType Type() const { return asset_ ? asset_->type : PropType::None; }
    float value1() const { return asset_ ? asset_->value1 : 0; }
    float value2() const { return asset_ ? asset_->value2 : 0; }
    float value3() const { return asset_ ? asset_->value3 : 0; }

    // ---- Battle state ----
    lf::Ref<Hero> currHero;
    lf::Ref<ItemToucher> toucher;
    int itemIndex = 0;

    // ---- ISkill ----
    bool CanCancel() override;
    // The hero's prop counter for this slot, never below 0.
    float GetCoolDown() override;
    void OnCoolDownCompleted() override;
    // The spending step; true when a prop was spent.
    bool CastSkill(lf::Vector3 upPosition) override;
    void CancelSkill(lf::Vector3 upPosition) override;
    void WhenUIBeginDrag(lf::Vector3 position) override;
    void WhenUIDrag(lf::Vector3 position) override;
    std::string GetSkillName() override;
    std::string GetMainDescr(int level) override;
    std::string GetBattleDescr(int level) override;

    // ---- Virtual operations, in slot order ----
    virtual void Init(Hero* hero, int index);
    virtual void SetUI(ItemToucher* button);
    virtual void ResetValue();
    // True while the saved count of its PropType is above 0.
    virtual bool IsCount();
    virtual void CreateCastEff(lf::Vector3 position);
    virtual void CreateTakeEff(lf::Transform* taker);
    // The kill credit the props pass with their damage: a barrier's energy, an enemy's energy, gold and
    // experience.
    virtual void WhenKill(lf::Vector3 position, IUnit* unit);

    KillAction KillCredit() { return KillAction(this, &ItemSkill::WhenKill); }

  protected:
    // The analytics of a successful use.
    void ReportUse();
    // "嘟嘟嘟", and false: a cast refused.
    static bool Refuse();
    // The object of a template "bundle/name" made under `parent` at `position`, named without "(Clone)".
    static lf::GameObject* MakeNamed(const lf::GameObject* prefab, lf::Transform* parent,
                                     lf::Vector3 position);
    // Where the bomb and the apple are made: the scene's "BulletParent" (the battle scene's own bullet
    // parent when no object has that name); none without either.
    static lf::Transform* FindBulletParent();
    // The template a prop's asset names as "bundle/name"; none for a malformed or unknown one.
    static lf::Ref<lf::GameObject> LoadPropTemplate(const std::string& location);

  private:
    std::shared_ptr<const ItemSkillData> asset_;
};
