#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace lf {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Sort();
}

void AnimationCurve::Sort() {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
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
    if (keys_.size() == 1 || !(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (time - a.time) / dt;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return s < 1 ? a.value : b.value;  // stepped
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& json) {
    const nlohmann::json* keys = &json;
    bool linear = false;
    if (json.is_object()) {
        linear = json.value("linear", false);
        auto it = json.find("keys");
        if (it == json.end() || !it->is_array()) {
            Debug::LogWarning("AnimationCurve: no \"keys\" array; the curve is empty");
            return {};
        }
        keys = &*it;
    }
    if (!keys->is_array()) {
        Debug::LogWarning("AnimationCurve: expected an object or an array of keys");
        return {};
    }
    std::vector<Keyframe> out;
    auto number = [](const nlohmann::json& j, const char* name, float fallback) {
        auto it = j.find(name);
        return it != j.end() && it->is_number() ? it->get<float>() : fallback;
    };
    for (const auto& k : *keys) {
        if (k.is_array() && k.size() >= 2 && k[0].is_number() && k[1].is_number()) {
            out.push_back({k[0].get<float>(), k[1].get<float>(), 0, 0});
            linear = linear || !json.is_object();
        } else if (k.is_object()) {
            out.push_back({number(k, "time", 0), number(k, "value", 0), number(k, "inTangent", 0),
                           number(k, "outTangent", 0)});
        } else {
            Debug::LogWarning(
                "AnimationCurve: a key that is neither [time, value] nor an object was skipped");
        }
    }
    AnimationCurve curve(std::move(out));
    if (linear) {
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
