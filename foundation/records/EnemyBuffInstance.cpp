/*
 * Builds one buff record from JSON, marking kind, strength and duration as required.
 */
#include "foundation/records/EnemyBuffInstance.h"

#include "engine/json/JsonReader.h"

EnemyBuffInstance EnemyBuffInstance::Read(const lf::JsonReader& r) {
    EnemyBuffInstance b;
    b.buffType = r.Enum("buffType", b.buffType, lf::JsonReader::Need::Required);
    b.buffStrength = r.Float("buffStrength", b.buffStrength, lf::JsonReader::Need::Required);
    b.buffDuration = r.Float("buffDuration", b.buffDuration, lf::JsonReader::Need::Required);
    // Not marked required, unlike the fields above; the 0 passed in means stun.
    b.dazedKind = r.Int("dazedKind", b.dazedKind);
    return b;
}
