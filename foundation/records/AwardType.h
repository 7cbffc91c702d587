#pragma once

// The kinds of reward.
enum class AwardType {
    None = 0,
    Gold = 1,
    Diamond = 2,
    Prop = 3,
    NewTalent = 4,
    Chest = 5,
    Skill = 6,
    Hero = 7,
    TowerAtk = 8,
    Energy = 9,
    Skin = 10,
    Star = 11,
    BPResource = 12,
    EnemyBoss = 13,
    HeroPiece = 14,
};
