/*
 * Keeps an on/off state in step with a checkmark, a group and listeners. Clicks and both public
 * setters end in Set, which may refuse the change and otherwise updates the state, the checkmark,
 * the group and the listeners in that order. Membership follows enabling: OnEnable registers,
 * OnDisable unregisters, and SetGroup moves an enabled toggle from one group to the other.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TemplatePath.h"
#include "engine/ui/ToggleGroup.h"

namespace lf {

Toggle::Toggle(const Toggle& o)
    : Selectable(o),
      IPointerClickHandler(o),
      isOn_(o.isOn_),
      checkmark_(o.checkmark_),
      group_(o.group_),
      onValueChanged_(o.onValueChanged_) {
    checkmarkPath_ =
        TemplatePath::Between(o.GetTransform(), o.checkmark_ ? &o.checkmark_->GetTransform() : nullptr);
}

void Toggle::Awake() {
    Selectable::Awake();
    if (checkmarkPath_) {
        Transform* t = TemplatePath::Resolve(GetTransform(), checkmarkPath_);
        checkmark_ = t ? t->GetGameObject().GetComponent<Graphic>() : nullptr;
        checkmarkPath_.reset();
    }
}

void Toggle::SetCheckmark(Graphic* g) {
    checkmark_ = g;
    if (g) g->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old && IsActiveAndEnabled()) old->Unregister(this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->Register(this);
        // Joining while on turns off the other toggles of the new group.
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
    // Written before the group and the listeners are called, so code they run already sees the new
    // state.
    isOn_ = on;
    if (Graphic* c = checkmark_.Get()) c->SetEnabled(on);
    // The group turns the others off through SetIsOn, so their listeners run before this toggle's
    // own, and run even when notify is false here.
    if (on && group && IsActiveAndEnabled()) group->NotifyToggleOn(this);
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace lf
