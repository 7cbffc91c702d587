#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

class HeroSkill1000;
class Tower;
class TowerBuffInstance;

// The Girl's tower-form boost (cast, once the battle has started): for value2 seconds the hero's tower
// form gets value1 more range and value3 more attack speed and may attack at once; the take effect on the
// hero shows until the speed buff times out.
//
// The two buff records are made at every set-up: they are this battle's, so a boost still running when
// the battle ends ends with it.
class HeroSkill1004 : public HeroSkillBehaviour {
  public:
    HeroSkill1004() = default;
    HeroSkill1004(const HeroSkill1004& other) : HeroSkillBehaviour(other) {}

    std::shared_ptr<TowerBuffInstance> buff1;
    std::shared_ptr<TowerBuffInstance> buff3;
    // The hero's live auto-attack, whose form the boost goes to.
    lf::Ref<HeroSkill1000> hs1000;
    float duration = 10;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    std::string GetMainDescr(int level) override;
    bool CastSkill(lf::Vector3 upPosition) override;

    // The speed buff timed out on the form.
    void OnBuffTimeOut(Tower* tower);
};
