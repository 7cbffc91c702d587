#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Sprite.h"

namespace lf {

// A timed event inside an animation.
struct SkeletonEventData {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One named animation: its length and its events in time order.
struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEventData> events;
};

// A skeleton asset of the skeletal-animation stand-in: named animations with durations and events, and
// named skins. Loaded from JSON:
//   {"name": "T201", "skins": ["default", "1", "3"], "defaultSkin": "default",
//    "animations": {"idle": {"duration": 1.0}, "attack": {"duration": 0.5,
//                   "events": [{"name": "hit", "time": 0.3, "int": 0, "float": 0, "string": ""}]}}}
// ("animations" may also be an array of {"name", "duration", "events"}). A skin "default" always exists.
// The asset store registers loaded assets by name with Register; Find looks them up. A picture of the
// figure (`<name>.png` beside the file) is optional: with it the figure is drawn as that picture, kept in
// its proportions and standing on the figure's base; without it, as a shape carrying the figure's label.
class SkeletonData {
  public:
    std::string name;
    std::vector<SkeletonAnimationData> animations;
    std::vector<std::string> skins{"default"};
    std::string defaultSkin = "default";
    std::shared_ptr<const Sprite> picture;  // none without an art file

    const SkeletonAnimationData* FindAnimation(std::string_view animation) const;
    bool HasSkin(std::string_view skin) const;

    // Reads defensively: bad parts are logged and skipped.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& json, std::string fallbackName = "");

    static void Register(const std::string& key, std::shared_ptr<const SkeletonData> data);
    static std::shared_ptr<const SkeletonData> Find(std::string_view key);
};

}  // namespace lf
