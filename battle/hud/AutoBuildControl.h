#pragma once

#include "engine/core/Component.h"

namespace lf {
class GameObject;
class Transform;
}  // namespace lf

// Puts the right auto-build button on its object when the object is created: `UIAutoBuildHero5` when the
// battle's hero is the fifth (hero class 5), otherwise `UIAutoBuild`.
class AutoBuildControl : public lf::Component {
  public:
    // The button's object in the battle interface.
    static constexpr const char* kName = "BtnAutoBuild";

    AutoBuildControl() = default;
    AutoBuildControl(const AutoBuildControl& other) : lf::Component(other) {}

    // Builds the auto-build button under `parent` (its caption "txtAutoCruit", the counter badge
    // "btnLeftCount" with "txtLeftCount", the lock "objLock") with this component on it, last.
    static lf::GameObject* CreateButton(lf::Transform& parent);

  protected:
    void Awake() override;
};
