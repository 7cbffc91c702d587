#pragma once

#include "engine/containers/OrderedDictionary.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector3Int.h"
#include "towers/core/TowerManager.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

class Tower;

// Hero5's seedling (cast): marks an empty seat chosen at random and not yet marked with a seedling, so
// the next tower built there costs nothing, and shows a seed on it until that build. With every empty
// seat marked (or none empty) the cast is refused and costs nothing.
class HeroSkill5004 : public HeroSkillBehaviour {
  public:
    HeroSkill5004() = default;
    HeroSkill5004(const HeroSkill5004& other) : HeroSkillBehaviour(other) {}

    lf::Ref<lf::GameObject> seedPrefab;
    lf::OrderedDictionary<lf::Vector3Int, lf::Ref<lf::GameObject>, SeatHash> seatToSeedGoDict;
    lf::Ref<lf::Transform> bulletParent;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    void GetPrefab() override;
    bool CastSkill(lf::Vector3 upPosition) override;
    void ResetValue() override;

    void OnUIBuildClick(Tower* tower, lf::Vector3Int cell, int cost);

  private:
    bool subscribed_ = false;
};
