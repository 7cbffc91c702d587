/*
 * Builds the record from JSON, passing each scalar field's in-class default as its fallback and
 * marking the skill list and auto-attack as required.
 */
#include "units/hero/HeroPrefabData.h"

#include "engine/json/JsonReader.h"

HeroPrefabData HeroPrefabData::Read(const lf::JsonReader& r) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    HeroPrefabData d;
    d.HPMax = r.Int("HPMax", d.HPMax);
    d.YOffest = r.Float("YOffest", d.YOffest);
    d.inSkill = r.Bool("inSkill", d.inSkill);
    d.skillList = r.List<std::string>("skillList", kNeed);
    d.AutoAtk = r.String("AutoAtk", d.AutoAtk, kNeed);
    return d;
}
