#pragma once

namespace lf {

class RectTransform;

// The sizes an object asks of layouts, from the layout elements on it (axis 0: width, 1: height).
// Preferred is at least min; an object with no element reports 0.
class LayoutUtility {
  public:
    static float GetMinSize(const RectTransform& rt, int axis);
    static float GetPreferredSize(const RectTransform& rt, int axis);
    static float GetFlexibleSize(const RectTransform& rt, int axis);
};

}  // namespace lf
