/*
 * Holds the registered toggles and, when one reports that it turned on, turns the others off.
 * Toggles enter and leave the list as they are enabled and disabled, so a disabled one is neither
 * counted nor switched.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace lf {

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase(toggles_, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // SetIsOn runs listeners, which may enable or disable toggles and so change toggles_; looping
    // over a copy keeps the iteration valid.
    std::vector<Toggle*> copy = toggles_;
    for (Toggle* t : copy)
        if (t != on && t->IsOn()) {
            bool keep = allowSwitchOff_;
            allowSwitchOff_ = true;  // the group itself may turn the others off
            t->SetIsOn(false);
            allowSwitchOff_ = keep;
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->IsOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff_;
    // While this is false, Toggle::Set refuses to turn off the last toggle, and one would stay on.
    allowSwitchOff_ = true;
    std::vector<Toggle*> copy = toggles_;
    for (Toggle* t : copy)
        t->SetIsOn(false);
    allowSwitchOff_ = keep;
}

void ToggleGroup::OnDestroy() {
    toggles_.clear();
}

}  // namespace lf
