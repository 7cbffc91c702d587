/*
 * Keeps keys sorted by time and samples a smooth curve through them. The constructor and AddKey
 * both sort, and Evaluate relies on that order for its binary search. The named shapes differ just
 * in the tangents they give their two keys. FromJson gathers keys leniently, reporting what it
 * can't use, and works out straight-line tangents after the sort, when neighbours are known.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace lf {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Sort();
}

void AnimationCurve::Sort() {
    // Stable, so keys at the same time keep the order they were given in, which makes a jump in
    // value possible: the earlier key ends one piece and the later one starts the next.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time have no slope; 0 avoids the division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Flat tangents at both ends: from 0 to 10 over one second, the value at 0.25 is 1.5625 rather
    // than 2.5.
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    keys_.push_back(key);
    Sort();
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written as a negated comparison so that a NaN time also ends here instead of reaching the
    // search.
    if (keys_.size() == 1 || !(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key later than `time`. The checks above put `time` strictly between the first and
    // last keys, so both this key and the one before it exist.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (time - a.time) / dt;
    // An infinite tangent on either side of the piece holds the left value until the next key; put
    // into the formula, it would give infinity or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return s < 1 ? a.value : b.value;  // stepped
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, so they are scaled by dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& json,
                                        const std::function<void(const std::string&)>& problem) {
    auto tell = [&problem](const std::string& text) {
        if (problem)
            problem(text);
        else
            Debug::LogWarning("AnimationCurve: " + text);
    };
    const nlohmann::json* keys = &json;
    bool linear = false;
    if (json.is_object()) {
        for (const auto& [name, value] : json.items())
            if (name != "linear" && name != "keys") tell("field '" + name + "' is unknown");
        auto flag = json.find("linear");
        if (flag != json.end() && !flag->is_null()) {
            if (flag->is_boolean())
                linear = flag->get<bool>();
            else
                tell("field 'linear' should be true or false; false is used");
        }
        auto it = json.find("keys");
        if (it == json.end() || !it->is_array()) {
            tell("no \"keys\" array; the curve is empty");
            return {};
        }
        keys = &*it;
    }
    if (!keys->is_array()) {
        tell("expected an object or an array of keys");
        return {};
    }
    std::vector<Keyframe> out;
    for (size_t i = 0; i < keys->size(); ++i) {
        const nlohmann::json& k = (*keys)[i];
        const std::string at = "key " + std::to_string(i) + ": ";
        if (k.is_array() && k.size() >= 2 && k[0].is_number() && k[1].is_number()) {
            out.push_back({k[0].get<float>(), k[1].get<float>(), 0, 0});
            // One such pair in a bare array makes the whole curve linear, replacing tangents given
            // by object keys too. Inside an object the "linear" flag decides: [0, 0], [1, 10]
            // reads 2.5 at 0.25 as a bare array, but 1.5625 under "keys" without the flag.
            linear = linear || !json.is_object();
        } else if (k.is_object()) {
            Keyframe key;
            const std::pair<const char*, float*> fields[] = {{"time", &key.time},
                                                             {"value", &key.value},
                                                             {"inTangent", &key.inTangent},
                                                             {"outTangent", &key.outTangent}};
            for (const auto& [name, value] : k.items()) {
                bool known = false;
                for (const auto& [field, target] : fields) {
                    if (name != field) continue;
                    known = true;
                    if (value.is_number())
                        *target = value.get<float>();
                    else if (!value.is_null())
                        tell(at + "field '" + name + "' should be a number; 0 is used");
                }
                if (!known) tell(at + "field '" + name + "' is unknown");
            }
            out.push_back(key);
        } else {
            tell(at + "neither [time, value] nor an object; skipped");
        }
    }
    AnimationCurve curve(std::move(out));
    if (linear) {
        // Each piece gets its slope at both ends, which reduces the cubic to a straight line. The
        // first key's inTangent and the last key's outTangent stay as read; Evaluate doesn't use
        // them.
        auto& ks = curve.keys_;
        for (size_t i = 0; i + 1 < ks.size(); ++i) {
            float dt = ks[i + 1].time - ks[i].time;
            float slope = dt > 0 ? (ks[i + 1].value - ks[i].value) / dt : 0;
            ks[i].outTangent = slope;
            ks[i + 1].inTangent = slope;
        }
    }
    return curve;
}

}  // namespace lf
