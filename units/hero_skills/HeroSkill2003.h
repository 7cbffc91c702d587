#pragma once

#include "units/hero_skills/HeroSkillBehaviour.h"

// Hero2's barrier breaker (cast): breaks a one-cell barrier chosen at random, crediting its barrier
// energy, and, where its award cell holds no tower award, puts the tower "HS2002" on its cell. With no
// one-cell barrier standing the cast is refused and costs nothing.
class HeroSkill2003 : public HeroSkillBehaviour {
  public:
    // The damage that breaks any barrier (2 to the 31st).
    static constexpr float kBreak = 2147483648.0f;

    HeroSkill2003() = default;
    HeroSkill2003(const HeroSkill2003& other) : HeroSkillBehaviour(other) {}

    bool CastSkill(lf::Vector3 upPosition) override;
    // The kill credit of the broken barrier: its barrier energy at its position, not as a chest.
    void BarrierBeKill(lf::Vector3 position, IUnit* unit);
};
