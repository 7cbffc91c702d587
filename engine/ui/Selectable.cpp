/*
 * Shows a control's state as a tint on its target graphic. The pointer handlers set the pressed
 * and inside flags, and UpdateTint works the tint out afresh from those flags and IsInteractable.
 * LateUpdate repeats this every frame, so a change in a canvas group above shows without any call
 * to this control. In a copy, the constructor notes a path and Awake uses it to take the copy's
 * own graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TemplatePath.h"

namespace lf {

Selectable::Selectable(const Selectable& o)
    : Component(o),
      IPointerDownHandler(o),
      IPointerUpHandler(o),
      IPointerEnterHandler(o),
      IPointerExitHandler(o),
      interactable_(o.interactable_),
      target_(o.target_),
      pressedColor_(o.pressedColor_),
      disabledColor_(o.disabledColor_) {
    // A target outside the original's subtree gives no path, and the copy then goes on sharing
    // that graphic.
    targetPath_ = TemplatePath::Between(o.GetTransform(), o.target_ ? &o.target_->GetTransform() : nullptr);
}

void Selectable::Awake() {
    if (targetPath_) {
        Transform* t = TemplatePath::Resolve(GetTransform(), targetPath_);
        target_ = t ? t->GetGameObject().GetComponent<Graphic>() : nullptr;
        targetPath_.reset();
    }
    if (!target_) target_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UpdateTint();
}

void Selectable::OnDisable() {
    // Without this, a control disabled in mid-press would still count as pressed when enabled
    // again.
    pressed_ = inside_ = false;
    if (Graphic* g = target_.Get()) g->SetTint(Color::White());
}

void Selectable::LateUpdate() {
    UpdateTint();
}

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(GetGameObject());
}

void Selectable::UpdateTint() {
    Graphic* g = target_.Get();
    if (!g) return;
    if (!IsInteractable())
        g->SetTint(disabledColor_);
    else if (IsPressed())
        g->SetTint(pressedColor_);
    else
        g->SetTint(Color::White());
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    // IsPressed needs both flags, so a press counts as inside even if no enter event came first.
    inside_ = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    UpdateTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
    UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // pressed_ stays set, so sliding back in before release shows the pressed tint again.
    inside_ = false;
    UpdateTint();
}

}  // namespace lf
