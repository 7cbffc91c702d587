#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace lf {

// The base of controls a finger presses: interactable (also through the canvas groups above), a target
// graphic tinted by state (normal, pressed, disabled), and the pressed and pointer-inside state.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    Selectable() = default;
    Selectable(const Selectable& other);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable, enabled and allowed by every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && inside_; }

    Graphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* g) { target_ = g; }
    Color PressedColor() const { return pressedColor_; }
    void SetPressedColor(Color c) { pressedColor_ = c; }
    Color DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(Color c) { disabledColor_ = c; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void UpdateTint();

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool inside_ = false;
    Ref<Graphic> target_;
    std::optional<std::string> targetPath_;  // set in a copy: where the target is under the copy
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace lf
