#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

class BulletImpaleHoodleControl;

// The Girl's bouncing ball (cast): a ball runs from enemy to enemy, the nearest first, hurting each once
// by value1 x (value2 x (round - 1) + 1). From each struck enemy it turns to the nearest enemy within 30
// not yet struck by this throw; with none left, or when its flight time runs out, the throw ends. A cast
// with no enemy within 30 of the hero is refused and costs nothing.
class HeroSkill1001 : public HeroSkillBehaviour {
  public:
    static constexpr float kSearchRadius = 30;

    HeroSkill1001() = default;
    HeroSkill1001(const HeroSkill1001& other) : HeroSkillBehaviour(other) {}

    lf::Ref<lf::GameObject> bulletPrefab;
    lf::Ref<lf::GameObject> bulletHitPrefab;
    lf::Ref<lf::Transform> bulletParent;
    lf::Ref<BulletImpaleHoodleControl> impaler;
    // The enemies struck by the current throw.
    std::vector<lf::Ref<IUnit>> eHash;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    std::string GetMainDescr(int level) override;
    void GetPrefab() override;
    bool CastSkill(lf::Vector3 upPosition) override;

    // The live enemy nearest to `p` (by hit position) within 30 and not struck by this throw; the first
    // found wins a tie; none when there is none.
    IUnit* SearchTarget(lf::Vector3 p) const;
    // The ball's hit handler.
    void OnBallHit(IUnit* unit, int kind, bool isCrit);
};
