#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lf {

// One pointer (a finger, or the mouse as finger 0) as the event system follows it from press to release.
// Positions are screen pixels, origin top left, y down.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  // movement since the previous frame
    Vector2 pressPosition;
    double pressTime = 0;  // real time of the press
    bool dragging = false;
    bool eligibleForClick = false;
    bool longPressed = false;
    Ref<GameObject> pointerCurrentRaycast;  // the front-most element under the pointer now
    Ref<GameObject> pointerPressRaycast;    // the front-most element under the press
    Ref<GameObject> pointerPress;           // the object that took the press (or the click)
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;  // the object that takes the drag
    Ref<GameObject> pointerEnter;
};

}  // namespace lf
