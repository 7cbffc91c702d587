#pragma once

#include "foundation/records/EnemySkill.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

// Rebirth: the timings a reborn enemy (EnemyReborner) reads when it turns into an egg and hatches again.
// The skill registers with the battle only on a reborner; on any other unit it does nothing.
class EnemySkill1007 : public EnemySkillBehaviour {
  public:
    struct Values : EnemySkill {
        static constexpr const char* kAssetType = "EnemySkill1007";
        static Values Read(const lf::JsonReader& reader);
        // Seconds the egg waits between its two changes; seconds of one change; the egg's health as a
        // share of the entry's health.
        float rebornWait = 5;
        float changeTime = 0.5f;
        float eggHpPercent = 0.3f;
    };

    EnemySkill1007() = default;
    EnemySkill1007(const EnemySkill1007& other) : EnemySkillBehaviour(other) {}

    void Init(Enemy* unit, int level) override;
    float rebornWait() const { return KindValues<Values>().rebornWait; }
    float changeTime() const { return KindValues<Values>().changeTime; }
    float eggHpPercent() const { return KindValues<Values>().eggHpPercent; }
};
