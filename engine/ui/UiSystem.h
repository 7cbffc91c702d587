#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace lf {

class Canvas;
class Graphic;

// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Vector2 screenPosition;
};

// The interface's place in the frame: at FramePhase::Input (after the input module) it updates the
// canvases and lets the event system route the pointers; at FramePhase::Draw it updates them again and
// hands every canvas's graphics to the frame renderer, back to front. Installed by the first canvas.
class UiSystem {
  public:
    static void Install();

    // Every graphic that takes hits under the point, front-most first: canvases from the front, and within
    // a canvas the later sibling first. Inactive objects, disabled graphics, graphics under a canvas group
    // that does not block hits and points outside a mask are left out.
    static std::vector<RaycastResult> Raycast(Vector2 screen);
    // Adds every canvas's items to the list.
    static void Collect(DrawList& list);
};

}  // namespace lf
