#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/records/TowerClass.h"

namespace lf {
class JsonReader;
}

// The configuration asset of one tower id ("T" + class digit + two digits, or a hero's tower form "HS..."):
// the asset "Config" of the bundle "ABPrefab/Tower/" + id. One shared, read-only record per id: texts,
// class, prices, per-level combat numbers (index level - 1), the debuff its hits apply and the buff it
// lends, its projectile and effect templates, its skeleton art per facing and its muzzle positions per
// level and facing.
//
// Template and skeleton fields hold the asset's location "bundle/name" ("ABPrefab/Tower/T101/Bullet");
// empty means none. Units: seconds of game time, board cells, cells per second.
class TowerData {
  public:
    static TowerData Read(const lf::JsonReader& reader);

    std::string rawTowerName;
    // Text keys of the name and the three descriptions.
    std::string towerName;
    std::string description;
    std::string simpleDes;
    std::string shotDes;
    TowerClass towerClass = TowerClass::None;
    // Build price, and the prices of the upgrades to levels 2 and 3.
    int cost1 = 50;
    int cost2 = 100;
    int cost3 = 150;
    // Seconds from one shot to the next, per level.
    std::vector<float> atkIntervalList;
    // Base chance of a critical hit, 0 to 1.
    float atkCrit = 0;
    // Base attack per level.
    std::vector<float> atkValue1List;
    // Attack radius per level, in board cells.
    std::vector<float> atkRangeList;
    // Base projectile speed, cells per second.
    float bulletFlySpeed = 50;
    // Seconds from the start of the attack animation to the shot.
    float attackReadyDuration = 0.1f;
    // Three per-level parameters whose meaning belongs to the attack kind.
    std::vector<float> value1List;
    std::vector<float> value2List;
    std::vector<float> value3List;
    bool castEnemyDebuff = false;
    // The debuff every hit applies; type None for none.
    EnemyBuffInstance eBuffInstance;
    bool castTowerBuff = false;
    // The buff a buff-casting tower lends its neighbours.
    TowerBuffInstance tBuffInstance;
    std::string bulletHeadPrefab;
    std::string bulletPrefab;
    std::string bulletHitPrefab;
    std::string bulletOther1;
    std::string bulletOther2;
    std::string towerPowerID;
    // Ratings shown by the tower detail screen: attack, attack speed and range out of 150, cost out of 100.
    int showAtk = 0;
    int showAts = 0;
    int showRange = 0;
    int showCost = 0;
    // Skeleton data per drawn facing; the left facings mirror the right ones.
    std::string puppetRight;
    std::string puppetRightUp;
    std::string puppetRightDown;
    std::string puppetUp;
    std::string puppetDown;
    // Muzzle positions local to the tower: level 3, level 2 (lvMiddle) and level 1 (lvLow), per facing.
    lf::Vector3 firePositionUp, firePositionRight, firePositionRightUp, firePositionRightDown,
        firePositionDown, firePositionLeft, firePositionLeftUp, firePositionLeftDown;
    lf::Vector3 lvMiddleFirePositionUp, lvMiddleFirePositionRight, lvMiddleFirePositionRightUp,
        lvMiddleFirePositionRightDown, lvMiddleFirePositionDown, lvMiddleFirePositionLeft,
        lvMiddleFirePositionLeftUp, lvMiddleFirePositionLeftDown;
    lf::Vector3 lvLowFirePositionUp, lvLowFirePositionRight, lvLowFirePositionRightUp,
        lvLowFirePositionRightDown, lvLowFirePositionDown, lvLowFirePositionLeft, lvLowFirePositionLeftUp,
        lvLowFirePositionLeftDown;

    // The texts of the four keys in the current language ("[N]" + key when missing).
    std::string GetTowerName() const;
    std::string GetDescr() const;
    std::string GetSimpleDes() const;
    std::string GetShortDes() const;
    // Authoring: stores the four keys.
    void SetKeyValue(std::string name, std::string descr, std::string simple, std::string shortDes);
};
