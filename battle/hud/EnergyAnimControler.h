#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"

namespace lf {
class GameObject;
class Transform;
}  // namespace lf

// Little icons that scatter, hop and fly to a counter when energy (or, in the menus, gold or diamonds) is
// granted. Each icon grows, hops up and lands while drifting sideways (1 s with the defaults), waits
// 0.5 s, flies 0.65 s to the target's place taken when it appeared, shows its arrival effect, and goes
// 0.75 s later; icons start `Interval` seconds apart. All on game time. `ac` runs when the first icon
// arrives, `framAc` at each arrival. Without an icon template, a target or flight eases nothing flies.
class EnergyAnimControler : public lf::Component {
  public:
    EnergyAnimControler() = default;
    EnergyAnimControler(const EnergyAnimControler& other) = default;

    // ---- Fields ----
    // One flying icon: child 0 the icon image, child 1 the arrival effect.
    lf::Ref<lf::GameObject> prefab;
    lf::Ref<lf::Transform> targetPosition;
    lf::Ref<lf::Transform> parentTrans;
    float ScaleMax = 1.25f;
    float ScaleMin = 0.75f;
    float ScaleAnimDuration = 1;
    lf::AnimationCurve scaleAnimCurve = lf::AnimationCurve::Linear(0, 0, 1, 1);
    int YJumpMaxRandom = 15;
    int YJumpMinRandom = 5;
    lf::AnimationCurve JumpUpAnimCurve = lf::AnimationCurve::Linear(0, 0, 1, 1);
    float YJumpUpAnimDuration = 0.5f;
    int YJumpDownRandom = 15;
    lf::AnimationCurve JumpDownAnimCurve = lf::AnimationCurve::Linear(0, 0, 1, 1);
    float YJumpDownAnimDuration = 0.5f;
    int XOffestRandom = 15;
    lf::AnimationCurve OffestAnimCurve = lf::AnimationCurve::Linear(0, 0, 1, 1);
    float XAnimDuration = 1;
    float MoveAnimSpeed = 3;
    float Interval = 0.25f;
    int CountMinRandom = 2;
    int CountMaxRandom = 5;
    std::vector<lf::AnimationCurve> CurveList;
    std::function<void()> ac;
    std::function<void()> framAc;

    // A random number of icons of `prefab` to `targetPosition`; `Xnegative` (1 or -1) sets the drift's side.
    void Create(std::function<void()> onFirst, int Xnegative);
    // `count` icons of `objPrefab` from under `trans` (none: this object) to `targetTrans`.
    void Create(std::function<void()> onFirst, std::function<void()> frameAC, lf::Transform* trans, int count,
                lf::GameObject* objPrefab, lf::Transform* targetTrans, int Xnegative);

  private:
    lf::Routine Spawner(int count, int Xnegative, lf::Ref<lf::Transform> parent);
    lf::Routine Icon(int index, int Xnegative, lf::Ref<lf::Transform> parent);
};
