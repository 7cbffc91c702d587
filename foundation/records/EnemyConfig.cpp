/*
 * Turns one spawn entry of a wave from JSON into a record, with every field marked required, and
 * scales its health for the battle. The record keeps the configured numbers; the difficulty enters
 * only through Hp.
 */
#include "foundation/records/EnemyConfig.h"

#include "engine/json/JsonReader.h"
#include "foundation/startup/Global.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

EnemyConfig EnemyConfig::Read(const lf::JsonReader& r) {
    EnemyConfig e;
    e.InstanceId = r.String("InstanceId", e.InstanceId, kNeed);
    e.KindId = r.String("KindId", e.KindId, kNeed);
    e.Time = r.Float("Time", e.Time, kNeed);
    e.Escape = r.Int("Escape", e.Escape, kNeed);
    e.gourpCount = r.Int("gourpCount", e.gourpCount, kNeed);
    e.gourpInterval = r.Float("gourpInterval", e.gourpInterval, kNeed);
    e.deriveInstanceID = r.String("deriveInstanceID", e.deriveInstanceID, kNeed);
    e.skinID = r.String("skinID", e.skinID, kNeed);
    e.isBoss = r.Bool("isBoss", e.isBoss, kNeed);
    e.usePathIndex = r.Int("usePathIndex", e.usePathIndex, kNeed);
    e.hp = r.Float("hp", e.hp, kNeed);
    e.moveSpeed = r.Float("moveSpeed", e.moveSpeed, kNeed);
    e.goldGet = r.Float("goldGet", e.goldGet, kNeed);
    e.expGet = r.Float("expGet", e.expGet, kNeed);
    e.energyGet = r.Float("energyGet", e.energyGet, kNeed);
    e.skl1ID = r.String("skl1ID", e.skl1ID, kNeed);
    e.skl1Lv = r.Int("skl1Lv", e.skl1Lv, kNeed);
    e.skl2ID = r.String("skl2ID", e.skl2ID, kNeed);
    e.skl2Lv = r.Int("skl2Lv", e.skl2Lv, kNeed);
    e.scale = r.Float("scale", e.scale, kNeed);
    return e;
}

// The product is worked out on each call and never stored, so `hp` stays unscaled and scaling
// cannot pile up. With hp 200 and a difficulty value of 1.5 the result is 300.
float EnemyConfig::Hp() const {
    return hp * Global::DifficultValue();
}
