#pragma once

#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace lf {
class Camera;
class Text;
class Transform;
}  // namespace lf

// The number that jumps out of a unit on a critical hit: the crit text and the damage rounded up, placed
// over the unit with a small random offset, then (on game time) scaled to 1, faded out and raised; at the
// end of the rise it hides and goes back to its pool. Its text is the child "critText", found when it
// wakes.
class CritUI : public lf::Component {
  public:
    using Queue = std::deque<lf::Ref<CritUI>>;

    CritUI() = default;
    CritUI(const CritUI& other);

    // ---- Fields ----
    lf::Ref<lf::Text> critText;
    float moveY = 60;
    float moveDuration = 0.8f;
    lf::AnimationCurve curve = lf::AnimationCurve::EaseInOut(0, 0, 1, 1);
    lf::AnimationCurve curve2 = lf::AnimationCurve::EaseInOut(0, 0, 1, 1);
    lf::AnimationCurve curve3 = lf::AnimationCurve::Linear(0, 0, 1, 1);
    float randomLeftRight = 5;
    float randomUpDown = 5;
    // The pool it returns to (kept by the battle interface).
    std::weak_ptr<Queue> critUIQueue;
    lf::Ref<lf::Camera> mainCam;
    lf::Ref<lf::Transform> tr;
    lf::Vector3 oriY;

    void Init(std::shared_ptr<Queue> queue, lf::Camera* camera);
    // Over `target` (an enemy's "HpBarRoot/HpBar", a barrier itself), showing `damage`.
    void Display(lf::Transform* target, bool isBarrer, float damage);
    void RefreshNow();
    void DisplayCrit(float damage);

  protected:
    void Awake() override;

  private:
    lf::Vector3 oriScale_{1, 1, 1};
};
