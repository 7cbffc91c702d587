#pragma once

namespace lf {

class RectTransform;

// Runs the layouts of a subtree now: widths top down (size fitters, then layout groups), then heights,
// then places every rect transform from its anchored position.
class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // The same result for a canvas's tree, laying out again only the subtrees in which something a layout
    // reads changed since the last call (sizes, anchors, activity, children, components and their layout
    // settings and sizes, a move under a layout group), and placing again what was moved from outside.
    // Elements tell of their changes (RectTransform::MarkLayoutDirty); the walk goes only where a mark
    // lies below. The canvas update uses it; the first call lays out everything.
    static void RebuildChanged(RectTransform& root);
};

}  // namespace lf
