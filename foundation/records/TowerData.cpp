/*
 * Loads a tower's configuration from JSON and resolves its texts. Of the keys read here, only
 * towerName is required; the others are optional, with the defaults set in the class handed over
 * for single values. The text fields hold keys rather than display text, so the getters look them
 * up through RVLocalization on each call instead of storing a result. The muzzle positions of the
 * three level groups share one helper that builds their key names.
 */
#include "foundation/records/TowerData.h"

#include "engine/json/JsonReader.h"
#include "foundation/text/RVLocalization.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;

// The eight facings of one level's muzzle positions, in the asset's order.
void ReadFirePositions(const lf::JsonReader& r, const std::string& prefix, lf::Vector3* const (&out)[8]) {
    // This order must match the order of the pointers in each call below, since names and targets
    // are paired by index alone. Swapping two entries on one side would load a muzzle position
    // into the wrong facing without any error.
    static constexpr const char* kFacings[8] = {"Up",   "Right", "RightUp", "RightDown",
                                                "Down", "Left",  "LeftUp",  "LeftDown"};
    for (int i = 0; i < 8; ++i) {
        // The key's capital letter depends on the prefix: an empty one gives "firePositionUp",
        // while "lvLow" gives "lvLowFirePositionUp".
        const std::string name = prefix.empty() ? std::string("firePosition") + kFacings[i]
                                                : prefix + "FirePosition" + kFacings[i];
        *out[i] = r.Vec3(name, *out[i]);
    }
}
}  // namespace

// Fills a default-constructed record field by field, so the class's initial values, such as a
// cost1 of 50, are what the reader receives for optional keys.
TowerData TowerData::Read(const lf::JsonReader& r) {
    TowerData d;
    d.rawTowerName = r.String("rawTowerName", d.rawTowerName);
    d.towerName = r.String("towerName", d.towerName, kNeed);
    d.description = r.String("description", d.description);
    d.simpleDes = r.String("simpleDes", d.simpleDes);
    d.shotDes = r.String("shotDes", d.shotDes);
    d.towerClass = r.Enum("towerClass", d.towerClass);
    d.cost1 = r.Int("cost1", d.cost1);
    d.cost2 = r.Int("cost2", d.cost2);
    d.cost3 = r.Int("cost3", d.cost3);
    // Per-level lists are taken at whatever length the asset has. Level 1 is element 0, so code
    // that indexes by level has to subtract 1 and stay within the size.
    d.atkIntervalList = r.List<float>("atkIntervalList");
    d.atkCrit = r.Float("atkCrit", d.atkCrit);
    d.atkValue1List = r.List<float>("atkValue1List");
    d.atkRangeList = r.List<float>("atkRangeList");
    d.bulletFlySpeed = r.Float("bulletFlySpeed", d.bulletFlySpeed);
    d.attackReadyDuration = r.Float("attackReadyDuration", d.attackReadyDuration);
    d.value1List = r.List<float>("value1List");
    d.value2List = r.List<float>("value2List");
    d.value3List = r.List<float>("value3List");
    d.castEnemyDebuff = r.Bool("castEnemyDebuff", d.castEnemyDebuff);
    d.eBuffInstance = r.Read<EnemyBuffInstance>("eBuffInstance");
    d.castTowerBuff = r.Bool("castTowerBuff", d.castTowerBuff);
    // The buff record has its own reader, TowerBuffInstance::Read, which requires kind, strength
    // and duration although this key itself is optional. The castTowerBuff flag is read separately
    // and does not decide whether the record is read.
    d.tBuffInstance = r.Read<TowerBuffInstance>("tBuffInstance");
    d.bulletHeadPrefab = r.String("bulletHeadPrefab", d.bulletHeadPrefab);
    d.bulletPrefab = r.String("bulletPrefab", d.bulletPrefab);
    d.bulletHitPrefab = r.String("bulletHitPrefab", d.bulletHitPrefab);
    d.bulletOther1 = r.String("bulletOther1", d.bulletOther1);
    d.bulletOther2 = r.String("bulletOther2", d.bulletOther2);
    d.towerPowerID = r.String("towerPowerID", d.towerPowerID);
    d.showAtk = r.Int("showAtk", d.showAtk);
    d.showAts = r.Int("showAts", d.showAts);
    d.showRange = r.Int("showRange", d.showRange);
    d.showCost = r.Int("showCost", d.showCost);
    d.puppetRight = r.String("puppetRight", d.puppetRight);
    d.puppetRightUp = r.String("puppetRightUp", d.puppetRightUp);
    d.puppetRightDown = r.String("puppetRightDown", d.puppetRightDown);
    d.puppetUp = r.String("puppetUp", d.puppetUp);
    d.puppetDown = r.String("puppetDown", d.puppetDown);
    // The empty prefix stands for level 3; levels 2 and 1 follow with their own prefixes. A new
    // facing would need an entry in kFacings, a larger array size and loop bound, and a pointer in
    // all three calls.
    ReadFirePositions(
        r, "",
        {&d.firePositionUp, &d.firePositionRight, &d.firePositionRightUp, &d.firePositionRightDown,
         &d.firePositionDown, &d.firePositionLeft, &d.firePositionLeftUp, &d.firePositionLeftDown});
    ReadFirePositions(
        r, "lvMiddle",
        {&d.lvMiddleFirePositionUp, &d.lvMiddleFirePositionRight, &d.lvMiddleFirePositionRightUp,
         &d.lvMiddleFirePositionRightDown, &d.lvMiddleFirePositionDown, &d.lvMiddleFirePositionLeft,
         &d.lvMiddleFirePositionLeftUp, &d.lvMiddleFirePositionLeftDown});
    ReadFirePositions(r, "lvLow",
                      {&d.lvLowFirePositionUp, &d.lvLowFirePositionRight, &d.lvLowFirePositionRightUp,
                       &d.lvLowFirePositionRightDown, &d.lvLowFirePositionDown, &d.lvLowFirePositionLeft,
                       &d.lvLowFirePositionLeftUp, &d.lvLowFirePositionLeftDown});
    return d;
}

// Looks the key up at the time of the call, so a caller that keeps the returned string has to ask
// again after a language change.
std::string TowerData::GetTowerName() const {
    return RVLocalization::GetText(towerName);
}

std::string TowerData::GetDescr() const {
    return RVLocalization::GetText(description);
}

std::string TowerData::GetSimpleDes() const {
    return RVLocalization::GetText(simpleDes);
}

std::string TowerData::GetShortDes() const {
    return RVLocalization::GetText(shotDes);
}

// Takes the strings by value and moves them in, so a caller passing temporaries avoids copies. All
// four keys are replaced together; an empty argument clears its key.
void TowerData::SetKeyValue(std::string name, std::string descr, std::string simple, std::string shortDes) {
    towerName = std::move(name);
    description = std::move(descr);
    simpleDes = std::move(simple);
    shotDes = std::move(shortDes);
}
