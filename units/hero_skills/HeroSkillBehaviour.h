#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioName.h"
#include "foundation/records/SkillType.h"
#include "towers/core/IUnit.h"
#include "units/hero_skills/ISkill.h"

namespace lf {
class GameObject;
class Transform;
}  // namespace lf
class Hero;
class HeroSkill;
class SkillPrefabs;
class Toucher;

// One hero skill in a battle: the live side of the hero-skill asset "HS<hero>00<digit>" (HeroSkill, a
// read-only record shared by every battle of a run). The hero makes one per skill it sets up, on its own
// object (HeroSkillKinds makes the numbered kind of the id, or this base), so the skill's battle state and
// its subscriptions (bound to this component) end with the battle scene; ResetValue, called by the battle
// controller at the battle's end, unhooks what a kind hooked elsewhere.
//
// The base gives: the value lists' lookups (a level past the lists reads the last entry; a level of 0 or
// below reads the first, with a log line), the cool-down kept in the hero's clock slot, the base cast,
// the hold, cast and take effects of the current skin's effect set, the texts, and the kill credit.
// Calling order in a battle: Init -> SetUI (when a button is bound) -> GetCoolDown / CastSkill /
// OnCoolDownCompleted from the button -> ResetValue.
class HeroSkillBehaviour : public lf::Component, public ISkill {
  public:
    HeroSkillBehaviour() = default;
    HeroSkillBehaviour(const HeroSkillBehaviour& other);

    // ---- The asset ----
    // Set once, by the hero, before Init.
    void SetAsset(std::shared_ptr<const HeroSkill> asset);
    const HeroSkill* Asset() const { return asset_.get(); }
    // The asset's id ("HS1001"); empty without an asset.
    const std::string& Id() const;
    SkillType Type() const;

    // The entry of a value list at `index` (level - 1): the last entry at or past the end; the first, with
    // a log line, below 0; 0 (logged) for an empty list.
    float GetRadius(int index) const;
    float GetCoolDown(int index) const;
    float GetValue1(int index) const;
    float GetValue2(int index) const;
    float GetValue3(int index) const;

    // ---- Battle state ----
    lf::Ref<lf::GameObject> holdEffPrefab;
    lf::Ref<lf::GameObject> castEffectPrefab;
    lf::Ref<lf::GameObject> takeEffectPrefab;
    std::shared_ptr<const SkillPrefabs> skillPrefab;
    int sklLv = 0;
    lf::Ref<Hero> currHero;
    // True means ready: false from a base cast until the button reports the cool-down completed.
    bool isCoolDown = true;
    lf::Ref<Toucher> toucher;
    // The slot in the hero's clock (the position in its skill list; -1 for the auto-attack).
    int sklIndex = -1;

    // ---- Virtual operations, in slot order ----
    // The hero's set-up: effect set, registration with the battle controller, level, hero and slot. Kinds
    // call the base first; skills may add tower ids to `useTowerList`.
    virtual void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot);
    // The current skin's effect set of this skill.
    virtual void GetPrefab();
    virtual void SetUI(Toucher* button);
    // The battle ends: ready again, no button. Kinds also unhook what their Init hooked.
    virtual void ResetValue();
    // ISkill: the hero's time left in this skill's slot, 0 when that is 0 or less.
    float GetCoolDown() override;
    void OnCoolDownCompleted() override;
    // The base cast: cool-down started in the hero's slot, the button told, the cast effect, the board
    // darkened when the asset says so; true.
    bool CastSkill(lf::Vector3 upPosition) override;
    void CancelSkill(lf::Vector3 upPosition) override;
    bool CanCancel() override;
    virtual void HoldSkill();
    virtual void StopHold();
    // Shows the cast effect on the hero and gives it; none without a template.
    virtual lf::GameObject* CreateCastEff();
    // Shows the take effect on `taker`, its particles restarted when `resetParticle`.
    virtual void CreateTakeEff(lf::Transform& taker, bool resetParticle);
    void WhenUIBeginDrag(lf::Vector3 position) override;
    void WhenUIDrag(lf::Vector3 position) override;
    // The text of MainDescr with {0}, {1}, {2} = the three values at level - 1 (default number form), every
    // "\n" written as two characters turned into a line break. Kinds that write a value as a percentage or
    // keep the "\n" override it with their own DescriptionForm.
    std::string GetMainDescr(int level) override;
    std::string GetBattleDescr(int level) override;
    // The kill credit handed to the units a skill damages: an enemy's energy, gold and experience at the
    // position.
    virtual void EnemyBeKill(lf::Vector3 position, IUnit* unit);

    // ISkill: the text of SkillName (not virtual in the kinds).
    std::string GetSkillName() final;

    // The kill credit as a callback bound to this skill.
    KillAction KillCredit() { return KillAction(this, &HeroSkillBehaviour::EnemyBeKill); }

  protected:
    // How a description writes the three values: each one's number format ("p0" a whole percentage, "p1"
    // a percentage with one decimal; empty: the default number form), and whether "\n" written as two
    // characters becomes a line break or stays as it is.
    struct DescriptionForm {
        std::string_view value1 = {};
        std::string_view value2 = {};
        std::string_view value3 = {};
        bool breakLines = true;
    };
    // The text of MainDescr with the three values at level - 1 written in `form`; empty without an asset.
    std::string Describe(int level, const DescriptionForm& form) const;

    // The three values at the skill's level (level - 1, clamped as the lookups are).
    float Value1() const { return GetValue1(sklLv - 1); }
    float Value2() const { return GetValue2(sklLv - 1); }
    float Value3() const { return GetValue3(sklLv - 1); }
    // The battle controller's round number (0 outside a battle), and the round growth factor
    // growth x (round - 1) + 1 that the damaging skills scale by.
    static int Round();
    static float RoundGrowth(float growth);
    // Plays `name` at `at` (the hero when none).
    void PlaySound(AudioName name, lf::GameObject* at = nullptr) const;
    // Replaces "(Clone)" in the name of a copy by `with` (nothing: removed).
    static void RenameClone(lf::GameObject& copy, const std::string& with);
    // Hides the copy of `prefab` under `owner`, when there is one.
    static void HideUnder(lf::Transform& owner, const lf::Ref<lf::GameObject>& prefab);
    // A direct child of `owner` named like `prefab` (without "(Clone)"), made from it on first need and
    // shown; none without a template.
    lf::GameObject* FindOrCreate(lf::Transform& owner, const lf::Ref<lf::GameObject>& prefab);
    float Entry(const std::vector<float>& list, int index, std::string_view listName) const;
    // The battle controller's register of hero skills, and the bound button.
    void RegisterWithBattle();
    void SetButton(Toucher* button);
    void ButtonEnterCoolDown();

  private:
    std::shared_ptr<const HeroSkill> asset_;
};
