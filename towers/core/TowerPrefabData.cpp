#include "towers/core/TowerPrefabData.h"

#include "engine/json/JsonReader.h"

TowerPrefabData TowerPrefabData::Read(const lf::JsonReader& r) {
    TowerPrefabData d;
    d.towerKind = r.String("towerKind", d.towerKind, lf::JsonReader::Need::Required);
    d.launcher = r.String("launcher", d.launcher, lf::JsonReader::Need::Required);
    d.kindValues = r.Map<float>("kindValues");
    return d;
}
