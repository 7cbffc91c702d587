#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

class EnemyBuffInstance;
class TowerBuffInstance;
class TowerHSAuto2;

// Hero2's skill mode (cast, once the battle has started): for value1 seconds the hero's tower form fires
// its skill shots, which put the enemies about where they land to sleep for value2 seconds, and it holds
// value3 more range.
class HeroSkill2001 : public HeroSkillBehaviour {
  public:
    HeroSkill2001() = default;
    HeroSkill2001(const HeroSkill2001& other) : HeroSkillBehaviour(other) {}

    lf::Ref<TowerHSAuto2> skillTower;
    std::shared_ptr<EnemyBuffInstance> dazedBuff;
    std::shared_ptr<TowerBuffInstance> rangeBuff;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    std::string GetMainDescr(int level) override;
    bool CastSkill(lf::Vector3 upPosition) override;
};
