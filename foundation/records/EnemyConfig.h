#pragma once

#include <string>

namespace lf {
class JsonReader;
}

// One spawn entry of a wave: which enemy kind, when it spawns on the wave's clock, how many in a group,
// its path, stats, rewards and skills.
class EnemyConfig {
  public:
    static EnemyConfig Read(const lf::JsonReader& reader);

    std::string InstanceId;
    std::string KindId;
    float Time = 0;
    int Escape = 0;
    int gourpCount = 1;
    float gourpInterval = 0.5f;
    std::string deriveInstanceID;
    std::string skinID;
    bool isBoss = false;
    int usePathIndex = 0;
    float hp = 0;
    float moveSpeed = 0;
    float goldGet = 0;
    float expGet = 0;
    float energyGet = 0;
    std::string skl1ID;
    int skl1Lv = 0;
    std::string skl2ID;
    int skl2Lv = 0;
    float scale = 0;

    // The entry's health: hp x the battle's difficulty value (Global::DifficultValue). Every reader of an
    // enemy's health goes through it.
    float Hp() const;
};
