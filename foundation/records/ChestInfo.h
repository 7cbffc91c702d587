#pragma once

#include <map>
#include <string>

#include "foundation/records/HeroClass.h"

// The contents of one opened chest.
class ChestInfo {
  public:
    int diamondCount = 0;
    int goldCount = 0;
    int I01Count = 0;
    int I02Count = 0;
    int I03Count = 0;
    // Talent id -> pieces.
    std::map<std::string, int> TalentDict;
    std::map<HeroClass, int> HeroPieceDict;
    int chestLevel = 0;
};
