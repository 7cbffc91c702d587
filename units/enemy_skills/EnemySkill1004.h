#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/EnemySkill.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

class EnemyBuffInstance;

// Haste when hurt (a hit hook): after every hit that leaves the unit standing at a health share of at most
// the limit of its kind's level, the unit shows the cast effect and takes (again) its kind's permanent
// MoveSpeedUp buff. The kind's level is the level of the first unit of the kind that took the skill in
// this battle.
class EnemySkill1004 : public EnemySkillBehaviour {
  public:
    struct Values : EnemySkill {
        static constexpr const char* kAssetType = "EnemySkill1004";
        static Values Read(const lf::JsonReader& reader);
        int LevelCount() const override;
        // Speed-up fractions and health-share limits by level.
        std::vector<float> sklValueList;
        std::vector<float> sklLimitList;
    };

    EnemySkill1004() = default;
    EnemySkill1004(const EnemySkill1004& other) : EnemySkillBehaviour(other) {}

    std::map<std::string, std::shared_ptr<EnemyBuffInstance>> BuffInstanceDict;
    std::map<std::string, int> sklLvDict;

    void Init(Enemy* unit, int level) override;
    void ResetValue() override;
    // The hit-after hook; its result (0) is not used.
    float WhenHit(Enemy* unit, float damage);
};
