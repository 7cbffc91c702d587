#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace lf {

// A control that calls its click listeners on a tap (press and release over it, no drag, no long press)
// while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<>& OnClick() { return onClick_; }
    void OnPointerClick(PointerEventData& e) override;

  private:
    UiEvent<> onClick_;
};

}  // namespace lf
