#pragma once

#include <string>

#include "engine/containers/OrderedDictionary.h"
#include "engine/tween/AnimationCurve.h"

namespace lf {
class JsonReader;
}

// The tunable part of a tower's template "TowerPrefab": the asset "TowerPrefab" (type TowerPrefabData)
// beside it in "ABPrefab/Tower/" + id. It binds the id to its attack kind and launcher (class names of
// the game: "TowerSplash", "BulletTossControl") and holds the numbers the kind's template sets
// ("roundUp", "hold", "noDamage" as 0 or 1, ...), the easing curves ("curveY1", "curve": keys as
// AnimationCurve reads them) and the texts ("triggerName"), each by the name of the field it sets.
class TowerPrefabData {
  public:
    static constexpr const char* kAssetType = "TowerPrefabData";
    static constexpr const char* kName = "TowerPrefab";

    static TowerPrefabData Read(const lf::JsonReader& reader);

    std::string towerKind = "Tower";
    std::string launcher = "BulletControl";
    lf::OrderedDictionary<std::string, float> kindValues;
    lf::OrderedDictionary<std::string, lf::AnimationCurve> kindCurves;
    lf::OrderedDictionary<std::string, std::string> kindTexts;

    // The named value, or `fallback` when the template sets none.
    float Value(const std::string& name, float fallback) const { return kindValues.ValueOr(name, fallback); }
    // The named curve, or `fallback` when the template sets none.
    lf::AnimationCurve Curve(const std::string& name, const lf::AnimationCurve& fallback) const {
        return kindCurves.ValueOr(name, fallback);
    }
    // The named text, or `fallback` when the template sets none.
    std::string Text(const std::string& name, const std::string& fallback) const {
        return kindTexts.ValueOr(name, fallback);
    }
};
