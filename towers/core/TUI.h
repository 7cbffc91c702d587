#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace lf {
class Camera;
class Text;
class Transform;
}  // namespace lf
class Tower;

// An optional level label over a tower, on the battle interface: a template may carry it; no battle code
// makes one. RefreshNow puts it over the followed transform and shows the tower's level.
class TUI : public lf::Component {
  public:
    TUI() = default;
    TUI(const TUI& other) : lf::Component(other) {}

    lf::Ref<lf::Text> txt;
    lf::Ref<lf::Camera> mainCam;
    lf::Ref<lf::Transform> tr;
    lf::Ref<Tower> targetT;
    // A routine handle it never starts.
    lf::RoutineHandle RefreshCor;

    void Init(lf::Camera* mainCam, lf::Transform* tr, Tower* targetT);
    // `range` is not used.
    void RefreshNow(float range);
};
