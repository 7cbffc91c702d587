#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/DateTime.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/PropType.h"
#include "foundation/records/ResourceType.h"
#include "foundation/records/TowerClass.h"
#include "profile/AdRelatedContent.h"
#include "profile/DailyTaskState.h"
#include "profile/SaveTimeEnum.h"
#include "profile/SectionMap.h"
#include "profile/UnlockNode.h"

// The member names of an enumeration that the profile saves. Specialised for every such enumeration.
template <class E>
struct ProfileEnumNames;

// How every value of the profile is written as text and read back. All values in the save file are
// texts; these are the only forms used:
//   integers  plain decimal, "-" when negative; read strictly (blanks around allowed)
//   booleans  "True" / "False"; read in any letter case
//   enums     the member name exactly as declared, or the decimal number for a value without a member;
//             read as an exact-case member name or a decimal number
//   int lists decimal values joined by "_"
//   times     "MM/dd/yyyy HH:mm:ss"
class ProfileText {
  public:
    static std::string Int(int64_t value) { return std::to_string(value); }
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);

    static std::string Bool(bool value) { return value ? "True" : "False"; }
    static std::optional<bool> ParseBool(std::string_view text);

    static std::string IntList(const std::vector<int>& values);
    // Every piece between "_" (an empty text gives one empty piece).
    static std::vector<std::string> Split(std::string_view text, char separator);

    static std::string Date(const lf::DateTime& value) { return value.ToString(); }
    static std::optional<lf::DateTime> ParseDate(std::string_view text);

    template <class E>
    static std::string Enum(E value) {
        for (const auto& [member, name] : ProfileEnumNames<E>::items)
            if (member == value) return std::string(name);
        return Int(static_cast<int64_t>(value));
    }
    template <class E>
    static std::optional<E> ParseEnum(std::string_view text) {
        for (const auto& [member, name] : ProfileEnumNames<E>::items)
            if (name == text) return member;
        if (std::optional<int> number = ParseInt(text)) return static_cast<E>(*number);
        return std::nullopt;
    }
};

template <>
struct ProfileEnumNames<HeroClass> {
    static constexpr std::array<std::pair<HeroClass, std::string_view>, 7> items{{
        {HeroClass::None, "None"},
        {HeroClass::Girl, "Girl"},
        {HeroClass::Hero2, "Hero2"},
        {HeroClass::Hero3, "Hero3"},
        {HeroClass::Hero4, "Hero4"},
        {HeroClass::Hero5, "Hero5"},
        {HeroClass::End, "End"},
    }};
};

template <>
struct ProfileEnumNames<ResourceType> {
    static constexpr std::array<std::pair<ResourceType, std::string_view>, 3> items{{
        {ResourceType::None, "None"},
        {ResourceType::Gold, "Gold"},
        {ResourceType::Diamond, "Diamond"},
    }};
};

template <>
struct ProfileEnumNames<PropType> {
    static constexpr std::array<std::pair<PropType, std::string_view>, 5> items{{
        {PropType::None, "None"},
        {PropType::PropOne, "PropOne"},
        {PropType::PropTwo, "PropTwo"},
        {PropType::PropThree, "PropThree"},
        {PropType::End, "End"},
    }};
};

template <>
struct ProfileEnumNames<AdRelatedContent> {
    static constexpr std::array<std::pair<AdRelatedContent, std::string_view>, 11> items{{
        {AdRelatedContent::None, "None"},
        {AdRelatedContent::DiamondADCount, "DiamondADCount"},
        {AdRelatedContent::ChestADCount, "ChestADCount"},
        {AdRelatedContent::MainADCount, "MainADCount"},
        {AdRelatedContent::LeftExp, "LeftExp"},
        {AdRelatedContent::SliverChestFree, "SliverChestFree"},
        {AdRelatedContent::DiamondChestFree, "DiamondChestFree"},
        {AdRelatedContent::DiamondChestAD, "DiamondChestAD"},
        {AdRelatedContent::ADForTalent, "ADForTalent"},
        {AdRelatedContent::ADForEnergyBeforeBattle, "ADForEnergyBeforeBattle"},
        {AdRelatedContent::End, "End"},
    }};
};

template <>
struct ProfileEnumNames<SaveTimeEnum> {
    static constexpr std::array<std::pair<SaveTimeEnum, std::string_view>, 13> items{{
        {SaveTimeEnum::None, "None"},
        {SaveTimeEnum::ADForDia, "ADForDia"},
        {SaveTimeEnum::ADForChest, "ADForChest"},
        {SaveTimeEnum::ADForRandom, "ADForRandom"},
        {SaveTimeEnum::ADForCoinDouble, "ADForCoinDouble"},
        {SaveTimeEnum::ADForTalent, "ADForTalent"},
        {SaveTimeEnum::ADForMoreEnergyBeforeBattle, "ADForMoreEnergyBeforeBattle"},
        {SaveTimeEnum::SignIn, "SignIn"},
        {SaveTimeEnum::ShopSpSell, "ShopSpSell"},
        {SaveTimeEnum::FreeDiamondBox, "FreeDiamondBox"},
        {SaveTimeEnum::FeelbackTag, "FeelbackTag"},
        {SaveTimeEnum::NewBoyGift, "NewBoyGift"},
        {SaveTimeEnum::End, "End"},
    }};
};

template <>
struct ProfileEnumNames<SectionMap> {
    static constexpr std::array<std::pair<SectionMap, std::string_view>, 1> items{{
        {SectionMap::Section01, "Section01"},
    }};
};

template <>
struct ProfileEnumNames<UnlockNode> {
    static constexpr std::array<std::pair<UnlockNode, std::string_view>, 8> items{{
        {UnlockNode::HeroPanel, "HeroPanel"},
        {UnlockNode::TowerPanel, "TowerPanel"},
        {UnlockNode::TowerTalentWall, "TowerTalentWall"},
        {UnlockNode::QuestPlane, "QuestPlane"},
        {UnlockNode::ItemSkill, "ItemSkill"},
        {UnlockNode::DoubleGold, "DoubleGold"},
        {UnlockNode::DailySystem, "DailySystem"},
        {UnlockNode::AchievementSystem, "AchievementSystem"},
    }};
};

template <>
struct ProfileEnumNames<BattlePassType> {
    static constexpr std::array<std::pair<BattlePassType, std::string_view>, 6> items{{
        {BattlePassType::none, "none"},
        {BattlePassType::bp01, "bp01"},
        {BattlePassType::bp02, "bp02"},
        {BattlePassType::bp03, "bp03"},
        {BattlePassType::bp04, "bp04"},
        {BattlePassType::bp05, "bp05"},
    }};
};

template <>
struct ProfileEnumNames<DailyTaskState> {
    static constexpr std::array<std::pair<DailyTaskState, std::string_view>, 5> items{{
        {DailyTaskState::None, "None"},
        {DailyTaskState::Doing, "Doing"},
        {DailyTaskState::Done, "Done"},
        {DailyTaskState::CanGetReward, "CanGetReward"},
        {DailyTaskState::CanNotGetReward, "CanNotGetReward"},
    }};
};

template <>
struct ProfileEnumNames<TowerClass> {
    static constexpr std::array<std::pair<TowerClass, std::string_view>, 6> items{{
        {TowerClass::None, "None"},
        {TowerClass::Flower, "Flower"},
        {TowerClass::Vegetable, "Vegetable"},
        {TowerClass::Fruit, "Fruit"},
        {TowerClass::Mushroom, "Mushroom"},
        {TowerClass::Succulent, "Succulent"},
    }};
};
