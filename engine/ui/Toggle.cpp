#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace lf {

void Toggle::SetCheckmark(Graphic* g) {
    checkmark_ = g;
    if (g) g->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old && IsActiveAndEnabled()) old->Unregister(this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) g->Register(this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = group_.Get();
    // The last toggle of a group that must keep one on stays on.
    if (!on && isOn_ && group && IsActiveAndEnabled() && !group->AllowSwitchOff() &&
        group->ActiveToggles().size() <= 1)
        return;
    if (on == isOn_) return;
    isOn_ = on;
    if (Graphic* c = checkmark_.Get()) c->SetEnabled(on);
    if (on && group && IsActiveAndEnabled()) group->NotifyToggleOn(this);
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace lf
