#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace lf {

class GameObject;
class RectTransform;

// Conversions between the world, the screen (pixels, y down) and an element's rectangle. `camera` is the
// view of the canvas's camera; nullptr means a screen-space overlay canvas, whose world units are screen
// pixels with y up.
class RectTransformUtility {
  public:
    static Vector2 WorldToScreenPoint(const View* camera, Vector3 world);
    static Vector3 ScreenToWorldPoint(const View* camera, Vector2 screen);
    // The point in the rectangle's local space (relative to its pivot); false when it cannot be found.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const View* camera, Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const View* camera, Vector3& world);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const View* camera);

    // The screen point at the centre of an object: an interface element's rectangle through its canvas,
    // a world object's position through the main camera. None for an object that is not in a scene.
    static std::optional<Vector2> ScreenCenterOf(const GameObject& object);
};

}  // namespace lf
