#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace lf {
class Text;
}

// The energy gain that floats up where a kill or a chest paid energy: the whole part of the gain, shown
// where the battle interface placed it, raised by `MoveY` after `delay` (and, with `useCurve`, scaled to
// 1 at the same time), then hidden; all on game time. Its text is the child "txt", found when it wakes.
class EnergyFollow : public lf::Component {
  public:
    EnergyFollow() = default;
    EnergyFollow(const EnergyFollow& other);

    float MoveY = 15;
    float duration = 0.75f;
    float delay = 0.1f;
    lf::Ref<lf::Text> txt;
    bool useCurve = false;
    lf::AnimationCurve curve1 = lf::AnimationCurve::EaseInOut(0, 0, 1, 1);
    lf::AnimationCurve curve2 = lf::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void Init(float value);

  protected:
    void Awake() override;

  private:
    void FindParts();
    bool partsFound_ = false;
    lf::Vector3 oriScale_{1, 1, 1};
};
