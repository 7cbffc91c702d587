#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lf {
class Camera;
class Image;
class Transform;
}  // namespace lf
class IUnit;

// A unit's health bar on the interface, over its unit: its fill is (hp + shield) / full hp. A barrier's
// bar follows its barrier at `yOffset` above it; an enemy's follows its child "HpBarRoot/HpBar". The bar
// shows while asked to and carries the roster's focus mark.
class BloodUI : public lf::Component {
  public:
    BloodUI() = default;
    BloodUI(const BloodUI& other);

    // The fill image and the focus mark (children of the bar's template).
    lf::Ref<lf::Image> imgBlood;
    lf::Ref<lf::Image> imgFocus;

    // Binds the bar to its unit (a barrier's form when `yOffset` is given).
    void Init(lf::Camera* camera, lf::Transform* unitTransform, IUnit* unit, float yOffset = 0);
    void SetBlood(bool show);
    // Places the bar over its unit and sizes its fill from the unit's HP.
    void RefreshNow();
    // A last redraw, then the bar stays where it is.
    void StopFollow();
    void SetFocus(bool focus);
    bool IsShown() const { return shown_; }
    float Fill() const { return fill_; }

  protected:
    void LateUpdate() override;

  private:
    lf::Ref<lf::Camera> camera_;
    lf::Ref<lf::Transform> target_;
    lf::Ref<IUnit> unit_;
    float yOffset_ = 0;
    bool follow_ = true;
    bool shown_ = false;
    float fill_ = 1;
};
