#pragma once

#include <span>

#include "engine/text/EnumNames.h"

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

// UnlockNode's one table of names and valid values, used wherever a UnlockNode is read or named.
inline std::span<const lf::EnumMember<UnlockNode>> EnumMembers(UnlockNode) {
    static constexpr lf::EnumMember<UnlockNode> members[] = {
        {UnlockNode::HeroPanel, "HeroPanel"},
        {UnlockNode::TowerPanel, "TowerPanel"},
        {UnlockNode::TowerTalentWall, "TowerTalentWall"},
        {UnlockNode::QuestPlane, "QuestPlane"},
        {UnlockNode::ItemSkill, "ItemSkill"},
        {UnlockNode::DoubleGold, "DoubleGold"},
        {UnlockNode::DailySystem, "DailySystem"},
        {UnlockNode::AchievementSystem, "AchievementSystem"},
    };
    return members;
}
