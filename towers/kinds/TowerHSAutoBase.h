#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "foundation/audio/AudioName.h"
#include "towers/core/Tower.h"

class Hero;
class TowerBuffInstance;
class VirtualTower;

// What the hero's two auto-attack tower forms (TowerHSAuto1, TowerHSAuto2) share: an invisible tower on
// the hero's cell, built by the hero's auto-attack skill through the roster (BuildTower, level 1 asked)
// and fixed at level 3 with no upgrade, hint or sale; it takes the hero's skeleton as its body, faces only
// left or right, shows no buff effects, grows stronger with every wave through an attack buff of
// `roundUp` x the wave number, uses fixed sound names, and keeps still while the hero casts a skill and it
// has no target.
//
// Calling order (the building skill): BuildTower (SetInitValue runs inside it), then SetBulletPrefab with
// the skin's look, `roundUp` (hero 1's skill only), `puppet`, `hero` and `CurrFace` from the hero, then
// SetFirePosition; the start routine (the base one) runs a frame later and sets the launchers up from the
// copied templates.
class TowerHSAutoBase : public Tower {
  public:
    TowerHSAutoBase() = default;
    TowerHSAutoBase(const TowerHSAutoBase& other) : Tower(other), roundUp(other.roundUp) {}

    lf::Ref<Hero> hero;
    float roundUp = 0;  // attack bonus per wave number; the template's value
    std::shared_ptr<TowerBuffInstance> buff;
    AudioName atkAudioName = AudioName::Null;
    AudioName hitAudioName = AudioName::Null;

    // ---- Overrides, in slot order ----
    void SetInitValue(lf::Ref<IUnit> currFocus, std::string towerID, std::shared_ptr<TowerData> useData,
                      lf::Vector3Int useV3, float atkUp, float nextCost, int lv) override;
    void FollowEnergyChange(float energy) override;
    void SetLevelScale(int lv) override;
    void SetPuppetSkin() override;
    void TurnFace(IUnit* target) override;
    void SetPuppetAnim() override;
    void SetFirePosition() override;
    void SetAtkInterval(float fix, bool noEffect) override;
    void SetDamage(float fix, bool noEffect) override;
    void LevelUp(float nextCost) override;
    void AtkSound() override;
    void AtkHit() override;
    void PuppetAtk() override;
    lf::Routine YieldToWaitSomeTime(float time) override;

    // The wave buff follows the wave number (subscribed to the battle's OnRoundChange).
    void RoundChange(int roundNow);
    // The skin's look of the tower form: templates and the two horizontal muzzles. They go into this
    // tower's own copy of its configuration, so the battle never writes the shared asset.
    void SetBulletPrefab(const VirtualTower& vt);

  protected:
    // The hit sound of the battle's hero for this form.
    virtual AudioName HitAudioOf(const std::string& id) const = 0;
    // The hit sound every form shares: "HS5002_hit" for Hero5, none for the Girl, else `id` + "_hit".
    static AudioName SharedHitAudio(const std::string& id);
    // The name of the attack animation.
    virtual const char* AttackAnimation() const { return "attack"; }
    // Plays `sound` at the tower (nothing for Null).
    void PlayAt(AudioName sound);
    // True while hero 2 wears its skin 2 (the look of its sounds).
    static bool Hero2WearsSkin2();

  private:
    bool ownData_ = false;  // useData is this tower's own copy
};
