#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace lf {

// One key of a curve: a value at a time, with the slopes going in and out of it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve sampled from keys: cubic Hermite between neighbouring keys using their tangents (or straight
// lines when built linear). Before the first key and after the last it holds their values. An empty curve
// reads 0; one key reads its value everywhere.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // From {"keys": [{"time", "value", "inTangent", "outTangent"}...]} or a bare array of keys; a key may
    // also be [time, value]. With "linear": true tangents are taken from the neighbours. Nothing throws:
    // bad input (no keys, an unknown field, a field of the wrong type) is told to `problem`, or logged as
    // a warning without one, the field keeps its default, and the curve holds what could be read.
    static AnimationCurve FromJson(const nlohmann::json& json,
                                   const std::function<void(const std::string&)>& problem = {});

    float Evaluate(float time) const;
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace lf
