#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

class Tower;
class TowerBuffInstance;

// Hero4's low-energy rage (passive): at every energy change, while the energy is value1 or less every
// tower on the board (the hero's form among them) carries an attack buff of value2, shown by their
// strengthen effect; above value1 the buff leaves every tower that took it.
class HeroSkill4004 : public HeroSkillBehaviour {
  public:
    HeroSkill4004() = default;
    HeroSkill4004(const HeroSkill4004& other) : HeroSkillBehaviour(other) {}

    std::shared_ptr<TowerBuffInstance> buff;
    std::vector<lf::Ref<Tower>> currTowerList;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    std::string GetMainDescr(int level) override;
    void ResetValue() override;
    void OnEnegryChange(float energy);
};
