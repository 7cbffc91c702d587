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
        s.min = s.preferred = size;
        s.flexible = 0;
    }
    if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Calc(int axis) const {
    bool along = (axis == 1) == vertical_;
    std::vector<RectTransform*> children = LayoutChildren();
    Sizes total;
    float pad = PaddingOn(axis);
    for (size_t i = 0; i < children.size(); ++i) {
        Sizes c = ChildSizes(*children[i], axis);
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
    std::vector<RectTransform*> children = LayoutChildren();
    if (!along) {
        for (RectTransform* child : children) {
            Sizes c = ChildSizes(*child, axis);
            float required = std::clamp(inner, c.min, std::max(c.min, c.flexible > 0 ? size : c.preferred));
            float start = StartOffset(axis, required);
            if (control_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * AlignmentOn(axis));
            }
        }
        return;
    }
    Sizes total = Calc(axis);
    float pos = PaddingStart(axis);
    float perFlexible = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible <= 0)
            pos = StartOffset(axis, total.preferred - PaddingOn(axis));
        else
            perFlexible = surplus / total.flexible;
    }
    float lerp = total.min == total.preferred
                     ? 1.0f
                     : Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        Sizes c = ChildSizes(*child, axis);
        float childSize = c.min + (c.preferred - c.min) * lerp + c.flexible * perFlexible;
        if (control_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * AlignmentOn(axis));
        }
        pos += childSize + spacing_;
    }
}

}  // namespace lf
