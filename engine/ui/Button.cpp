/*
 * Passes a click on to the listeners only while IsInteractable holds.
 */
#include "engine/ui/Button.h"

namespace lf {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace lf
