#pragma once

#include <string_view>

// The enemy skills' effects, built in code and registered in the skills' bundle "ABPrefab/Enemy/Skill"
// (kNames), where the skill assets name them ("ABPrefab/Enemy/Skill/ES1002_Hold"). A hold effect
// ("_Hold") is a shape the skill shows while the caster holds and hides after; a cast or take effect
// ("_Cast", "_Take") is a short burst that switches itself off when its particles end, and is replayed
// when shown again.
class EnemySkillEffects {
  public:
    static constexpr const char* kBundle = "ABPrefab/Enemy/Skill";
    static constexpr std::string_view kNames[] = {
        "ES1001_Cast",                                // the split
        "ES1002_Hold", "ES1002_Cast", "ES1002_Take",  // the haste aura
        "ES1003_Hold", "ES1003_Cast", "ES1003_Take",  // the heal
        "ES1004_Cast",                                // haste when hurt
        "ES1005_Hold", "ES1005_Cast", "ES1005_Take",  // the shield
        "ES1006_Cast",                                // the frost on death
        "ES1007_Cast",                                // the egg's change
        "ES1008_Cast", "ES1008_Take",                 // the burst on death
        "ES1009_Cast",                                // the treasure left behind
        "ES1010_Hold", "ES1010_Cast",                 // the shell
        "ES1011_Cast",                                // the call on death
    };
    // Seconds a burst plays.
    static constexpr float kBurst = 0.6f;

    static void RegisterAll();
};
