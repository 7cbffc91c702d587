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

    // Adds `count` pieces of a talent (by its id) or of a hero, inserting the key when it is new.
    void SaveTTW(const std::string& talentId, int count) { TalentDict[talentId] += count; }
    void SaveHeroPiece(HeroClass hero, int count) { HeroPieceDict[hero] += count; }
};
