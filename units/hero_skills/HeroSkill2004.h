#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

class HS2004Holder;
class TowerBuffInstance;

// Hero2's attack aura (passive): every tower added from then on that stands near the hero (its collider
// within 2 of the hero and its position within value2) takes a lasting attack buff of value1, once. The
// listening is done by a holder made under the hero for the battle (HS2004Holder).
class HeroSkill2004 : public HeroSkillBehaviour {
  public:
    HeroSkill2004() = default;
    HeroSkill2004(const HeroSkill2004& other) : HeroSkillBehaviour(other) {}

    lf::Ref<lf::GameObject> prefab;
    std::shared_ptr<TowerBuffInstance> buff;
    lf::Ref<HS2004Holder> currHolder;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    std::string GetMainDescr(int level) override;
    void GetPrefab() override;
};
