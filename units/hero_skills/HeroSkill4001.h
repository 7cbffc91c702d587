#pragma once

#include "engine/core/Ref.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

class EnergyAnimControler;

// Hero4's energy loan (cast, while the battle's energy is 0 or more): gives `energyGet` energy at the
// button at once and takes it back in full when the cool-down ends, which may leave the energy below 0.
// Each loan is larger: value1 + value1 x step x value2 (cut towards 0), the step growing by one a
// repayment up to `maxPhaseIndex` (the skin's effect set says which). A loan not repaid when the battle
// ends is never repaid.
class HeroSkill4001 : public HeroSkillBehaviour {
  public:
    HeroSkill4001() = default;
    HeroSkill4001(const HeroSkill4001& other) : HeroSkillBehaviour(other) {}

    int maxPhaseIndex = 7;
    int phaseIndex = 0;
    int energyGet = 0;
    lf::Ref<EnergyAnimControler> energyAnim;
    lf::Ref<lf::Transform> effParent;

    // value1 + value1 x phaseIndex x value2 at the skill's level, cut towards 0.
    int GetEnergy() const;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    void GetPrefab() override;
    bool CastSkill(lf::Vector3 upPosition) override;
    lf::GameObject* CreateCastEff() override;
    void OnCoolDownCompleted() override;
    void ResetValue() override;
    std::string GetMainDescr(int level) override;
    std::string GetBattleDescr(int level) override;

  private:
    std::string Describe(const std::string& key, int level);
};
