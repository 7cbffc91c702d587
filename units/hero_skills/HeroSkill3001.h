#pragma once

#include <memory>

#include "units/hero_skills/HeroSkillBehaviour.h"

class Tower;
class TowerBuffInstance;

// Hero3's blood rush (cast, once the battle has started): pays 1 base HP (the shield first; refused while
// the revive protection lasts) and gives every tower on the board, the hero's form among them, value1
// more attack speed for value2 seconds. At 1 HP the payment starts the revive offer or the defeat and the
// towers still take the buff.
class HeroSkill3001 : public HeroSkillBehaviour {
  public:
    HeroSkill3001() = default;
    HeroSkill3001(const HeroSkill3001& other) : HeroSkillBehaviour(other) {}

    std::shared_ptr<TowerBuffInstance> buff;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    std::string GetMainDescr(int level) override;
    bool CastSkill(lf::Vector3 upPosition) override;

    void GiveBuffToAllTowers();
    void OnBuffTimeOut(Tower* tower);
};
