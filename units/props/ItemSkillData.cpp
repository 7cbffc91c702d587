/*
 * Reads a prop's common fields from JSON: Read returns them as a new record, while ReadInto fills
 * one the caller owns, so a derived record can take these fields first and then add its own.
 */
#include "units/props/ItemSkillData.h"

#include "engine/json/JsonReader.h"

ItemSkillData ItemSkillData::Read(const lf::JsonReader& r) {
    ItemSkillData d;
    ReadInto(r, d);
    return d;
}

void ItemSkillData::ReadInto(const lf::JsonReader& r, ItemSkillData& d) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    d.Id = r.String("Id", d.Id, kNeed);
    d.Name = r.String("Name", d.Name, kNeed);
    d.Descr = r.String("Descr", d.Descr, kNeed);
    d.type = r.Enum("type", d.type, kNeed);
    d.canCancel = r.Bool("canCancel", d.canCancel, kNeed);
    d.setBlackground = r.Bool("setBlackground", d.setBlackground, kNeed);
    d.coolDown = r.Float("coolDown", d.coolDown, kNeed);
    d.value1 = r.Float("value1", d.value1, kNeed);
    d.value2 = r.Float("value2", d.value2, kNeed);
    d.value3 = r.Float("value3", d.value3, kNeed);
}
