#pragma once

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace lf {

namespace tweenmath {
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
inline float Add(float a, float b) {
    return a + b;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float Snap(float v) {
    return std::round(v);
}
inline Vector2 Snap(Vector2 v) {
    return {std::round(v.x), std::round(v.y)};
}
inline Vector3 Snap(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
inline Color Snap(Color c) {
    return c;
}
}  // namespace tweenmath

// A tween of one value of type T (float, Vector2, Vector3, Color) read and written through a getter and a
// setter. The value goes from what the getter reads at the start to `end` (or to start + end when
// relative; the other way round with From). `shape`, when set, replaces the straight line between the two
// (shakes, jumps, turns); `prepare` runs once with the start value known.
template <class T>
class ValueTween : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Shape = std::function<T(const T& start, const T& end, float eased)>;

    static std::shared_ptr<ValueTween> Make(Getter getter, Setter setter, T end, float duration) {
        auto t = std::shared_ptr<ValueTween>(new ValueTween());
        t->getter_ = std::move(getter);
        t->setter_ = std::move(setter);
        t->endInput_ = end;
        t->duration = duration;
        return t;
    }

    Shape shape;
    std::function<void(ValueTween&)> prepare;

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

  protected:
    void Startup() override {
        T current = getter_ ? getter_() : T{};
        start_ = current;
        end_ = relative ? tweenmath::Add(current, endInput_) : endInput_;
        if (from) std::swap(start_, end_);
        if (prepare) prepare(*this);
    }
    void Apply(float local, int loopIndex) override {
        float t = duration > 0 ? local / duration : 1;
        if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1 - t;
        float e = EasedFraction(t);
        T value = shape ? shape(start_, end_, e) : tweenmath::Lerp(start_, end_, e);
        if (snapping) value = tweenmath::Snap(value);
        if (setter_) setter_(value);
    }
    void OnKilled() override {
        getter_ = nullptr;
        setter_ = nullptr;
        shape = nullptr;
        prepare = nullptr;
    }

  private:
    ValueTween() = default;
    Getter getter_;
    Setter setter_;
    T endInput_{};
    T start_{};
    T end_{};
};

}  // namespace lf
