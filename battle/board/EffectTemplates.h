#pragma once

#include <string_view>

// The shared battle effects, built in code and registered with the asset store under their names in
// "ABPrefab/Effect/Common" (kNames): the effect's picture of that bundle ("<name>.png"), or without art
// a shape of the effect's name, that the caller shows and hides. Their
// particles and animation come with the code that plays them.
class EffectTemplates {
  public:
    static constexpr const char* kBundle = "ABPrefab/Effect/Common";
    static constexpr std::string_view kNames[] = {
        "vfx_Tower_AttackStrengthen",  // a tower's attack raised by a buff
        "vfx_Tower_AttackRate",        // a tower's attack rate raised
        "vfx_tower_build",             // a tower built or sold
        "vfx_tower_upgrade",           // a tower upgraded
        "CommonCritHit",               // an enemy surviving a critical hit
        "vfx_die_split",               // a splitting enemy's offspring appearing
        "vfx_enemy_die",               // an enemy's death
        "DotDebuff",                   // damage over time on a unit
        "SlowDownEff",                 // a slowed enemy
        "StunEff",                     // a stunned enemy
        "SleepEff",                    // a sleeping enemy
        "vfx_reach_end",               // the hero hit by an enemy at the base
        "vfx_mushroom_invincible",     // the revive's protection
        "vfx_leaves_appear",           // the energy prop
        "vfx_bomb_appear",             // the bomb prop laid
        "vfx_bomb",                    // the bomb going off
        "vfx_props_fullScreen",        // the golden apple's bursts
    };

    static void RegisterAll();
};
