#pragma once

namespace lf {

class RectTransform;

// Runs the layouts of a subtree now: widths top down (size fitters, then layout groups), then heights,
// then places every rect transform from its anchored position.
class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace lf
