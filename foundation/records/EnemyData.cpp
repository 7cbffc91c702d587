/*
 * Loads an archive entry from JSON and turns its stored text keys into display text on request.
 */
#include "foundation/records/EnemyData.h"

#include "engine/json/JsonReader.h"
#include "foundation/text/RVLocalization.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

EnemyData EnemyData::Read(const lf::JsonReader& r) {
    EnemyData d;
    d.ID = r.String("ID", d.ID, kNeed);
    d.rawName = r.String("rawName", d.rawName, kNeed);
    d.Name = r.String("Name", d.Name, kNeed);
    d.Descr = r.String("Descr", d.Descr, kNeed);
    d.showHp = r.Int("showHp", d.showHp, kNeed);
    d.showSpeed = r.Int("showSpeed", d.showSpeed, kNeed);
    return d;
}

// `Name` holds a key, not text; the lookup runs on each call and nothing is cached here, so the
// record never holds a translated string.
std::string EnemyData::GetName() const {
    return RVLocalization::GetText(Name);
}

std::string EnemyData::GetDescr() const {
    return RVLocalization::GetText(Descr);
}

void EnemyData::SetKeyValue(std::string name, std::string descr) {
    Name = std::move(name);
    Descr = std::move(descr);
}
