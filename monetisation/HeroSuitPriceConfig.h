#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/text/EnumNames.h"
#include "foundation/records/HeroClass.h"

namespace lf {
class JsonReader;
}

// How a skin is unlocked: it comes with the hero's chapter, is bought for gold or diamonds, bought in
// the store (a product) or given by a battle pass.
enum class SkinUnlockType { None = 0, Chapter = 1, Gold = 2, Diamond = 3, Money = 4, BattlePass = 5 };

inline std::span<const lf::EnumMember<SkinUnlockType>> EnumMembers(SkinUnlockType) {
    static constexpr lf::EnumMember<SkinUnlockType> members[] = {
        {SkinUnlockType::None, "None"},   {SkinUnlockType::Chapter, "Chapter"},
        {SkinUnlockType::Gold, "Gold"},   {SkinUnlockType::Diamond, "Diamond"},
        {SkinUnlockType::Money, "Money"}, {SkinUnlockType::BattlePass, "BattlePass"},
    };
    return members;
}

// One skin: how it is unlocked and for how much (in the unlock currency), the fraction it adds to every
// tower's attack while worn (0.05 is 5 per cent), and the text key of its name (skin 0's is also the
// hero's displayed name).
class HeroSuitMsg {
  public:
    static HeroSuitMsg Read(const lf::JsonReader& reader);

    SkinUnlockType unlockType = SkinUnlockType::None;
    int unlockPrice = 0;
    float propertyAddValue = 0;
    std::string skinNameKey;
};

// The skin table "HeroSuitPriceConfig" of "ABConfig/HeroSuit": each hero's skins by skin index, for the
// Girl and Hero2 to Hero5 in that order. Loaded on first use and kept for the run.
class HeroSuitPriceConfig {
  public:
    static constexpr const char* kBundle = "ABConfig/HeroSuit";
    static constexpr const char* kName = "HeroSuitPriceConfig";
    static HeroSuitPriceConfig Read(const lf::JsonReader& reader);

    std::vector<HeroSuitMsg> Hero1Suits;
    std::vector<HeroSuitMsg> Hero2Suits;
    std::vector<HeroSuitMsg> Hero3Suits;
    std::vector<HeroSuitMsg> Hero4Suits;
    std::vector<HeroSuitMsg> Hero5Suits;

    // The table, loaded on first use; none while the asset is missing (a failed load is tried again).
    static std::shared_ptr<const HeroSuitPriceConfig> HeroSuitConfig();

    // The skins of a hero; none for a hero outside Girl to Hero5.
    const std::vector<HeroSuitMsg>* Suits(HeroClass hero) const;
    // The record of skin `index` of `hero`. None for a hero outside Girl to Hero5, and none with a log
    // line for an index outside the hero's list (a worn skin read from the save file may name one), so
    // that nothing reads past the list.
    const HeroSuitMsg* GetSuitMsg(HeroClass hero, int index) const;
    // Creates each of the five lists, or empties it (resets an authored table; the game never calls it).
    void ListInit();
};
