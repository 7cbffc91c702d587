#pragma once

#include "engine/core/Ref.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

class HS5002Holder;

// Hero5's seat volley (cast, once the battle has started): every empty seat fires a homing shot at a live
// enemy chosen at random (HS5002Holder); each hit deals value1 x (value2 x (round - 1) + 1). With no
// empty seat the cast still counts and nothing flies.
class HeroSkill5002 : public HeroSkillBehaviour {
  public:
    HeroSkill5002() = default;
    HeroSkill5002(const HeroSkill5002& other) : HeroSkillBehaviour(other) {}

    lf::Ref<lf::GameObject> prefab;
    lf::Ref<HS5002Holder> holder;
    lf::Ref<lf::Transform> parent;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    void GetPrefab() override;
    bool CastSkill(lf::Vector3 upPosition) override;

    // The damage step of a shot that reached its enemy.
    void OnShotHit(IUnit* unit, int kind, bool isCrit, lf::Vector3 point);
};
