#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace lf {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false a tap cannot turn the last one off.
class ToggleGroup : public Component {
  public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff_(other.allowSwitchOff_) {}

    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

    // Called by the toggles: registration while they are enabled, and a toggle that turned on.
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t);

  protected:
    void OnDestroy() override;

  private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;  // removed by each toggle on disable
};

}  // namespace lf
