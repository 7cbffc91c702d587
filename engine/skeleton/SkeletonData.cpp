/*
 * Turns skeleton JSON into a data asset and keeps a process-wide table of assets by key. FromJson
 * reads the name, then the skins, then the default skin, then the animations, handing each
 * animation to ReadAnimation for its length and events. Parts of the wrong type are passed over,
 * so the caller gets an asset even from bad input. Register and Find share one table, which an
 * engine reset empties.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace lf {
namespace {

// Created on first use. The flag outlives a reset, so the clearing handler is added once however
// often the table is fetched. The transparent comparator lets Find search with a string_view
// without building a string.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> registry;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::AddResetHandler([] { registry.clear(); });
    }
    return registry;
}

// Returns the fallback when the key is absent, is not a number or is not finite. The caller must
// pass a JSON object.
float NumberOr(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() && std::isfinite(it->get<double>()) ? it->get<float>() : fallback;
}

// Fills the output and returns true, or returns false for an entry that is not an object, which
// the caller then drops. Bad events do not reject the animation.
bool ReadAnimation(const std::string& owner, std::string name, const nlohmann::json& j,
                   SkeletonAnimationData& out) {
    if (!j.is_object()) {
        Debug::LogWarning("SkeletonData " + owner + ": animation \"" + name + "\" is not an object; skipped");
        return false;
    }
    out.name = std::move(name);
    // Must be read before the events, whose times are limited by it. A negative or missing
    // duration becomes 0.
    out.duration = std::max(0.0f, NumberOr(j, "duration", 0));
    if (auto ev = j.find("events"); ev != j.end()) {
        if (!ev->is_array()) {
            Debug::LogWarning("SkeletonData " + owner + ": events of \"" + out.name + "\" are not a list");
        } else {
            for (const auto& e : *ev) {
                if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
                    Debug::LogWarning("SkeletonData " + owner + ": an event of \"" + out.name +
                                      "\" has no name");
                    continue;
                }
                SkeletonEventData d;
                d.name = e["name"].get<std::string>();
                // With a duration of 0.5, an event at 0.8 moves to 0.5 and one at -1 moves to 0,
                // so every event lies within the animation.
                d.time = std::clamp(NumberOr(e, "time", 0), 0.0f, out.duration);
                d.intValue = static_cast<int>(NumberOr(e, "int", 0));
                d.floatValue = NumberOr(e, "float", 0);
                if (auto s = e.find("string"); s != e.end() && s->is_string())
                    d.stringValue = s->get<std::string>();
                out.events.push_back(std::move(d));
            }
            // Events may be listed in any order in the JSON. The stable sort keeps events with
            // equal times in their listed order.
            std::stable_sort(
                out.events.begin(), out.events.end(),
                [](const SkeletonEventData& a, const SkeletonEventData& b) { return a.time < b.time; });
        }
    }
    return true;
}

}  // namespace

// The pointer refers into the animations vector, so it is valid only while the asset lives and
// that vector is unchanged. If two entries share a name, the first wins.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    for (const auto& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& json, std::string fallbackName) {
    auto data = std::make_shared<SkeletonData>();
    data->name = std::move(fallbackName);
    if (!json.is_object()) {
        Debug::LogError("SkeletonData " + data->name + ": not a JSON object; the skeleton is empty");
        return data;
    }
    if (auto n = json.find("name"); n != json.end() && n->is_string()) data->name = n->get<std::string>();
    if (auto s = json.find("skins"); s != json.end()) {
        if (s->is_array()) {
            // The list already holds "default", so the duplicate check also stops a listed
            // "default" from being added twice.
            for (const auto& skin : *s)
                if (skin.is_string() && !data->HasSkin(skin.get<std::string>()))
                    data->skins.push_back(skin.get<std::string>());
        } else {
            Debug::LogWarning("SkeletonData " + data->name + ": \"skins\" is not a list");
        }
    }
    // Checked after the skins are read, since it must name one of them; otherwise "default" stays.
    if (auto d = json.find("defaultSkin"); d != json.end() && d->is_string()) {
        if (data->HasSkin(d->get<std::string>()))
            data->defaultSkin = d->get<std::string>();
        else
            Debug::LogWarning("SkeletonData " + data->name + ": default skin is not among the skins");
    }
    auto a = json.find("animations");
    if (a == json.end()) {
        Debug::LogWarning("SkeletonData " + data->name + ": no animations");
    } else if (a->is_object()) {
        // In the object form the key is the animation's name, and a "name" inside the value is not
        // read.
        for (auto it = a->begin(); it != a->end(); ++it) {
            SkeletonAnimationData anim;
            if (ReadAnimation(data->name, it.key(), it.value(), anim))
                data->animations.push_back(std::move(anim));
        }
    } else if (a->is_array()) {
        for (const auto& entry : *a) {
            SkeletonAnimationData anim;
            std::string name = entry.is_object() && entry.contains("name") && entry["name"].is_string()
                                   ? entry["name"].get<std::string>()
                                   : "";
            if (name.empty()) {
                Debug::LogWarning("SkeletonData " + data->name + ": an animation has no name; skipped");
                continue;
            }
            if (ReadAnimation(data->name, name, entry, anim)) data->animations.push_back(std::move(anim));
        }
    } else {
        Debug::LogWarning("SkeletonData " + data->name + ": \"animations\" is neither an object nor a list");
    }
    return data;
}

// An existing key gets the new asset, while holders of the old shared pointer keep the old one
// alive.
void SkeletonData::Register(const std::string& key, std::shared_ptr<const SkeletonData> data) {
    Registry()[key] = std::move(data);
}

// Gives null for a key that was not registered or was cleared by a reset.
std::shared_ptr<const SkeletonData> SkeletonData::Find(std::string_view key) {
    auto& r = Registry();
    auto it = r.find(key);
    return it == r.end() ? nullptr : it->second;
}

}  // namespace lf
