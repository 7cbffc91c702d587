#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Vector3Int.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

namespace lf {
class Sprite;
}
class HeroSkill5003;

// Hero5's tree (passive): a tower sold from the upgrade ring leaves a tree on its seat that closes the
// seat for value2 seconds of battle time, then gives level x value1 energy (value1 cut to a whole number
// first) and reopens the seat; when skill 5003 is set up the sold tower's stacks pass to the towers about
// the seat.
class HeroSkill5001 : public HeroSkillBehaviour {
  public:
    HeroSkill5001() = default;
    HeroSkill5001(const HeroSkill5001& other) : HeroSkillBehaviour(other) {}

    lf::Ref<lf::GameObject> prefab;
    std::shared_ptr<const lf::Sprite> spLv1;
    std::shared_ptr<const lf::Sprite> spLv2;
    std::shared_ptr<const lf::Sprite> spLv3;
    std::shared_ptr<const lf::Sprite> spMask;
    lf::Ref<lf::Transform> parent;
    lf::Ref<HeroSkill5003> hs5003;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    void GetPrefab() override;
    void ResetValue() override;

    void OnUISaleClick(lf::Vector3Int cell, int level, int towerId);
    void OnTreeCompleted(int towerId, lf::Vector3Int cell);

  private:
    // The hero's live skill 5003 (set up after this one, so looked up when needed).
    HeroSkill5003* FindStacks();
    bool subscribed_ = false;
};
