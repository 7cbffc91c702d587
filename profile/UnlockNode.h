#pragma once

// Feature nodes that the profile can mark open.
enum class UnlockNode {
    HeroPanel = 1,
    TowerPanel = 2,
    TowerTalentWall = 3,
    QuestPlane = 4,
    ItemSkill = 5,
    DoubleGold = 6,
    DailySystem = 7,
    AchievementSystem = 8,
};
