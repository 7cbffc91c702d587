#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/EnemySkill.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

class EnemyBuffInstance;
class IUnit;

// The shell (a Cast kind, for shelled enemies, EnemyTurtle, only): after its hold the turtle gains a shield
// of the value of its kind's level times its full health and takes its kind's Dazed buff of look 2 (the
// shell: it stops and shows its defend pose). When the buff runs out the shield is cleared and the shell
// opens. On a unit of another class the skill keeps nothing and does nothing.
class EnemySkill1010 : public EnemySkillBehaviour {
  public:
    struct Values : EnemySkill {
        static constexpr const char* kAssetType = "EnemySkill1010";
        static Values Read(const lf::JsonReader& reader);
        int LevelCount() const override;
        // Shield as a share of full health, and shell seconds, by level.
        std::vector<float> sklValueList;
        std::vector<float> sklDurationList;
    };

    EnemySkill1010() = default;
    EnemySkill1010(const EnemySkill1010& other) : EnemySkillBehaviour(other) {}

    std::map<std::string, std::shared_ptr<EnemyBuffInstance>> BuffInstanceDict;
    std::map<std::string, int> sklLvDict;

    void Init(Enemy* unit, int level) override;
    void ResetValue() override;
    void HoldSkill(Enemy* caster) override;
    void CastSkill(Enemy* caster, int level) override;
    // The shell's time ran out: the shield goes.
    void WhenTimeOut(IUnit* unit, int kind, bool flag);
};
