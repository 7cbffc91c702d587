/*
 * Lays children out in one line, with the same code for rows and columns. ChildSizes reads a
 * child, Total combines the children into the group's own sizes, and SetLayout shares the actual
 * size out by those same figures. Along the line sizes add up; across it the largest child
 * decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace lf {

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    Sizes s;
    if (control_[axis]) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        float size = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        // An uncontrolled child has equal min and preferred sizes, so lack of room never shrinks
        // its slot.
        s.min = s.preferred = size;
        s.flexible = 0;
    }
    // Force expand raises the weight to at least 1 but keeps a larger one.
    if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

std::vector<LayoutGroup::Sizes> HorizontalOrVerticalLayoutGroup::SizesOf(
    const std::vector<RectTransform*>& children, int axis) const {
    std::vector<Sizes> sizes;
    SizesOf(children, axis, sizes);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::SizesOf(const std::vector<RectTransform*>& children, int axis,
                                              std::vector<Sizes>& out) const {
    out.clear();
    out.reserve(children.size());
    for (const RectTransform* child : children)
        out.push_back(ChildSizes(*child, axis));
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Calc(int axis) const {
    return Total(SizesOf(LayoutChildren(), axis), axis);
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Total(const std::vector<Sizes>& sizes, int axis) const {
    // True for the height of a column and the width of a row.
    bool along = (axis == 1) == vertical_;
    Sizes total;
    float pad = PaddingOn(axis);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const Sizes& c = sizes[i];
        if (along) {
            float gap = i > 0 ? spacing_ : 0;
            total.min += c.min + gap;
            total.preferred += c.preferred + gap;
            total.flexible += c.flexible;
        } else {
            total.min = std::max(total.min, c.min);
            total.preferred = std::max(total.preferred, c.preferred);
            total.flexible = std::max(total.flexible, c.flexible);
        }
    }
    // Keeps preferred from falling below min, which the interpolation in SetLayout counts on.
    total.preferred = std::max(total.preferred, total.min);
    total.min += pad;
    total.preferred += pad;
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* own = Own();
    if (!own) return;
    float size = axis == 0 ? own->GetRect().width : own->GetRect().height;
    float inner = size - PaddingOn(axis);
    bool along = (axis == 1) == vertical_;
    // Each child's sizes read once: the total and the placing use the same.
    LayoutChildren(children_);
    SizesOf(children_, axis, sizes_);
    const std::vector<RectTransform*>& children = children_;
    const std::vector<Sizes>& sizes = sizes_;
    if (!along) {
        for (size_t i = 0; i < children.size(); ++i) {
            RectTransform* child = children[i];
            const Sizes& c = sizes[i];
            // With an inner size of 180, min 50 and preferred 100, a child gets 100, or 180 when
            // flexible. The inner max keeps the upper bound from dropping below the lower one,
            // which std::clamp requires.
            float required = std::clamp(inner, c.min, std::max(c.min, c.flexible > 0 ? size : c.preferred));
            float start = StartOffset(axis, required, size);
            if (control_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within the slot it would have filled.
                float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * AlignmentOn(axis));
            }
        }
        return;
    }
    Sizes total = Total(sizes, axis);
    float pos = PaddingStart(axis);
    float perFlexible = 0;
    float surplus = size - total.preferred;
    // Spare room either moves the whole line by its alignment or is divided by weight: 60 spare
    // units over weights 1 and 2 add 20 and 40.
    if (surplus > 0) {
        if (total.flexible <= 0)
            pos = StartOffset(axis, total.preferred - PaddingOn(axis), size);
        else
            perFlexible = surplus / total.flexible;
    }
    // Places the size between total min and preferred: 150 between 100 and 200 gives 0.5, so each
    // child gets half of its own range. Equal totals would divide by zero, hence the separate
    // case. Below the minimum the result is 0 and the children overflow at their min sizes.
    float lerp = total.min == total.preferred
                     ? 1.0f
                     : Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const Sizes& c = sizes[i];
        float childSize = c.min + (c.preferred - c.min) * lerp + c.flexible * perFlexible;
        if (control_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * AlignmentOn(axis));
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay evenly
        // shared out too.
        pos += childSize + spacing_;
    }
}

}  // namespace lf
