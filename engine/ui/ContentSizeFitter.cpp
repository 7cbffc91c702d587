/*
 * Resizes the object's rectangle along one axis to the size LayoutUtility reports; the setters
 * only store the mode and mark the layout, leaving the resize to a later Fit call.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace lf {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    fit_[0] = m;
    MarkLayoutOf(*this);
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    fit_[1] = m;
    MarkLayoutOf(*this);
}

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    // An unconstrained axis keeps its size, as does an object without a RectTransform.
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

}  // namespace lf
