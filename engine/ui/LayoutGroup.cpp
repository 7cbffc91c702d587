/*
 * Picks the children a layout places and turns padding, alignment and spare room into a start
 * position on each axis, for derived layouts to use in SetLayout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace lf {

void LayoutGroup::Changed() {
    // The mark only gets the group looked at; the rebuilder then compares this count, and without
    // a new one it would find the record unchanged and skip the layout.
    ++settingsVersion_;
    MarkLayoutOf(*this);
}

RectTransform* LayoutGroup::Own() const {
    return GetTransform().AsRectTransform();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    LayoutChildren(out);
    return out;
}

void LayoutGroup::LayoutChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    for (Transform* t : GetTransform().Children()) {
        RectTransform* rt = t->AsRectTransform();
        if (!rt || !rt->GetGameObject().ActiveInHierarchy()) continue;
        bool ignore = false;
        for (const LayoutElement* e : rt->LayoutElements())
            ignore |= e->Alive() && e->Enabled() && e->IgnoreLayout();
        if (!ignore) out.push_back(rt);
    }
}

float LayoutGroup::AlignmentOn(int axis) const {
    // Anchors count row by row, three to a row: 5 gives 1 across and 0.5 down.
    int a = static_cast<int>(alignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    RectTransform* rt = Own();
    return StartOffset(axis, required, rt ? (axis == 0 ? rt->GetRect().width : rt->GetRect().height) : 0);
}

float LayoutGroup::StartOffset(int axis, float required, float available) const {
    // With 200 available, 100 required and padding of 10 on both sides, 80 is spare, so centred
    // content starts at 10 + 40 = 50.
    float surplus = available - (required + PaddingOn(axis));
    return PaddingStart(axis) + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetAlongAxisFromCorner(axis, pos, size);
}

}  // namespace lf
