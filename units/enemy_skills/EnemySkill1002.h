#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/EnemySkill.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

class EnemyBuffInstance;
class IUnit;

// Aura haste (a Cast kind): after its hold the caster speeds up every other enemy within sklRadius with
// its kind's MoveSpeedUp buff (strength and duration of the kind's level: the level of the first unit of
// the kind that took the skill in this battle); each unit shows the take effect until its buff runs out.
class EnemySkill1002 : public EnemySkillBehaviour {
  public:
    struct Values : EnemySkill {
        static constexpr const char* kAssetType = "EnemySkill1002";
        static Values Read(const lf::JsonReader& reader);
        int LevelCount() const override;
        // Speed-up fractions and durations (seconds) by level.
        std::vector<float> sklValueList;
        std::vector<float> sklDurationList;
        float sklRadius = 1.5f;
    };

    EnemySkill1002() = default;
    EnemySkill1002(const EnemySkill1002& other) : EnemySkillBehaviour(other) {}

    // Kind -> its buff.
    std::map<std::string, std::shared_ptr<EnemyBuffInstance>> BuffInstanceDict;

    void Init(Enemy* unit, int level) override;
    void ResetValue() override;
    void HoldSkill(Enemy* caster) override;
    void CastSkill(Enemy* caster, int level) override;
    // A unit's haste ran out: its take effect goes.
    void WhenBuffTimeOut(IUnit* unit, int kind, bool flag);
};
