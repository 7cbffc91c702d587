#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiSystem.h"

namespace lf {

// Routes the pointers of the input module to the interface, once a frame at FramePhase::Input:
// - press: pointer down to the first taker from the front-most element under the finger up through its
//   parents; the object that takes the press (or, with no down taker, the click taker) is remembered;
// - moving beyond the drag threshold: begin drag to the drag taker, then drag on every move; if the
//   drag taker is not the press taker, the press taker gets pointer up and no click follows;
// - held still for the long-press time (real seconds): long press to its taker, and no click follows;
// - release: pointer up to the press taker, click when the release is over the same click taker, then
//   end drag.
// Enter and exit follow the element under the finger while it is down.
// The drag threshold is given in reference pixels (720 x 1280) and scales with the screen's height.
class EventSystem {
  public:
    static bool Enabled();
    static void SetEnabled(bool enabled);

    static float DragThreshold();
    static void SetDragThreshold(float referencePixels);
    static float PixelDragThreshold();
    static float LongPressTime();
    static void SetLongPressTime(float seconds);

    // Whether the finger (-1: the first touch or the mouse) is over an element that takes hits.
    static bool IsPointerOverGameObject(int pointerId = -1);
    static std::vector<RaycastResult> RaycastAll(Vector2 screen);
    // The state of a pointer that is down; nullptr otherwise.
    static const PointerEventData* Pointer(int pointerId);

    // Runs one frame of routing; the frame's Input phase calls it.
    static void Process();
};

}  // namespace lf
