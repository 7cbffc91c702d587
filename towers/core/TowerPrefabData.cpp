#include "towers/core/TowerPrefabData.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonReader.h"

TowerPrefabData TowerPrefabData::Read(const lf::JsonReader& r) {
    TowerPrefabData d;
    d.towerKind = r.String("towerKind", d.towerKind, lf::JsonReader::Need::Required);
    d.launcher = r.String("launcher", d.launcher, lf::JsonReader::Need::Required);
    d.kindValues = r.Map<float>("kindValues");
    // A curve is the keys AnimationCurve reads; whatever it finds wrong (an unknown or mistyped field), and a
    // curve that yields no key, is a fault of the asset, logged with the curve's path; the rest is kept.
    const lf::JsonReader curves = r.Child("kindCurves");
    for (const std::string& name : curves.Keys()) {
        if (!curves.Has(name)) continue;
        const lf::Json& keys = curves.Node()->at(name);
        lf::AnimationCurve curve = lf::AnimationCurve::FromJson(
            nlohmann::json::parse(keys.dump()),
            [&](const std::string& problem) { curves.Problem("'" + name + "': " + problem); });
        if (curve.Empty())
            curves.Problem("'" + name + "' holds no key of a curve");
        else
            d.kindCurves.Set(name, std::move(curve));
    }
    d.kindTexts = r.Map<std::string>("kindTexts");
    return d;
}
