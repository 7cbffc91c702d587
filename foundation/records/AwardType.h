/*
 * Defines the reward kinds and a table that pairs each value with its name, which code reading or
 * naming an AwardType gets by calling EnumMembers.
 */
#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// The kinds of reward.
enum class AwardType {
    // Zero is also the kind of a default-constructed Award.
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

// AwardType's one table of names and valid values, used wherever a AwardType is read or named.
inline std::span<const lf::EnumMember<AwardType>> EnumMembers(AwardType) {
    // Static, so the returned span stays valid after the call. A new enumerator needs its own row
    // here, as the compiler does not tie the table to the enum.
    static constexpr lf::EnumMember<AwardType> members[] = {
        {AwardType::None, "None"},
        {AwardType::Gold, "Gold"},
        {AwardType::Diamond, "Diamond"},
        {AwardType::Prop, "Prop"},
        {AwardType::NewTalent, "NewTalent"},
        {AwardType::Chest, "Chest"},
        {AwardType::Skill, "Skill"},
        {AwardType::Hero, "Hero"},
        {AwardType::TowerAtk, "TowerAtk"},
        {AwardType::Energy, "Energy"},
        {AwardType::Skin, "Skin"},
        {AwardType::Star, "Star"},
        {AwardType::BPResource, "BPResource"},
        {AwardType::EnemyBoss, "EnemyBoss"},
        {AwardType::HeroPiece, "HeroPiece"},
    };
    return members;
}
