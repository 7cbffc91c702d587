#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace lf {

class ToggleGroup;

// An on/off control: a tap flips it (within a group, a tap turns it on and the others off). The
// checkmark graphic is enabled while on. onValueChanged gets the new value on every change.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Toggle() = default;
    Toggle(const Toggle& other);

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

    Graphic* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(Graphic* g);
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Set(bool on, bool notify);

    bool isOn_ = true;
    Ref<Graphic> checkmark_;
    std::optional<std::string> checkmarkPath_;  // set in a copy
    Ref<ToggleGroup> group_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace lf
