/*
 * Reads one tower buff from JSON. Kind, strength and duration are required, while noEffect and
 * layoutCount are optional, with defaults of true and 0 handed to the reader.
 */
#include "foundation/records/TowerBuffInstance.h"

#include "engine/json/JsonReader.h"

TowerBuffInstance TowerBuffInstance::Read(const lf::JsonReader& r) {
    TowerBuffInstance b;
    b.buffType = r.Enum("buffType", b.buffType, lf::JsonReader::Need::Required);
    b.buffStrength = r.Float("buffStrength", b.buffStrength, lf::JsonReader::Need::Required);
    b.buffDuration = r.Float("buffDuration", b.buffDuration, lf::JsonReader::Need::Required);
    b.noEffect = r.Bool("noEffect", b.noEffect);
    b.layoutCount = r.Int("layoutCount", b.layoutCount);
    return b;
}
