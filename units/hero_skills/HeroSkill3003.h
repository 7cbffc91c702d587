#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

namespace lf {
class ParticleSystem;
}

// Hero3's backlash (passive): on every loss of base HP, whatever its size and also one the shield took
// whole, every enemy takes value1 x g and every standing barrier value3 x g, g = value2 x (round - 1) + 1.
// A barrier it breaks gives its barrier energy (as a chest when it is one); an enemy the base credit.
class HeroSkill3003 : public HeroSkillBehaviour {
  public:
    HeroSkill3003() = default;
    HeroSkill3003(const HeroSkill3003& other) : HeroSkillBehaviour(other) {}

    lf::Ref<lf::GameObject> hitEffectPrefab;
    lf::Ref<lf::GameObject> castEffGo;
    std::vector<lf::Ref<lf::ParticleSystem>> ps;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    void GetPrefab() override;
    void ResetValue() override;
    void EnemyBeKill(lf::Vector3 position, IUnit* unit) override;

    void OnHeroTakeDamage(float damage);

  private:
    lf::Ref<Hero> subscribed_;
};
