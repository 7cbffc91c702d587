#pragma once

#include <string>
#include <vector>

#include "foundation/records/ResourceType.h"
#include "foundation/records/HeroClass.h"

namespace lf {
class JsonReader;
}

// One star-up step: the star it reaches, the hero pieces it spends, and the currency and amount whose
// balance must cover it.
class UpStarMsg {
  public:
    static UpStarMsg Read(const lf::JsonReader& reader);

    int starLevel = 0;
    int needPieceCount = 0;
    ResourceType resType = ResourceType::None;
    int needResCount = 0;
};

// The hero configuration asset ("HeroDataCollection" of "ABPrefab/Hero/Common"): names and descriptions by
// hero, the skills' short descriptions, and the tables every hero shares by level (index level - 1, the
// unlock lists by new level - 2) and by star (the star-up step reaching star s at index s - 2).
class HeroDataCollection {
  public:
    static HeroDataCollection Read(const lf::JsonReader& reader);

    // Text keys by hero class number - 1.
    std::vector<std::string> HeroName;
    std::vector<std::string> HeroDescr;
    // Text keys of the skills' short descriptions, (class - 1) x 4 + skill index.
    std::vector<std::string> HSMiniDescr;
    // Fraction added to every tower's attack at each hero level.
    std::vector<float> HeroUpAtkList;
    // The currency (ConsumeType number) and amount of the level-up from each level.
    std::vector<int> UpCostTypeList;
    std::vector<int> UpCostValueList;
    // The reward code and amount (a skill code: the skill's new level) granted on reaching each level.
    std::vector<std::string> UpUnlockTypeList;
    std::vector<float> UpUnlockValueList;
    // Stars a hero must have before it can leave each level.
    std::vector<int> LevelUpNeddStar;
    std::vector<UpStarMsg> upStarMsgList;

    // The localised entry `index` (class number - 1) of HeroName or HeroDescr; an index outside the list
    // is logged and gives an empty text.
    std::string GetHeroName(int index) const;
    std::string GetHeroDescr(int index) const;
    // The localised short description of skill `index` of hero `c`; empty for None or a missing entry.
    std::string GetMiniDecsr(HeroClass c, int index) const;
};
