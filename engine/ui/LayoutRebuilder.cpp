#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace lf {
namespace {

void Layout(RectTransform& rt, int axis) {
    GameObject& go = rt.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    if (rt.HasLayoutComponents()) {
        // By index and read again each step: a fit or a layout may change the object's components.
        for (std::size_t i = 0; i < rt.Fitters().size(); ++i)
            if (ContentSizeFitter* f = rt.Fitters()[i]; f->Alive() && f->Enabled()) f->Fit(axis);
        for (std::size_t i = 0; i < rt.Groups().size(); ++i)
            if (LayoutGroup* g = rt.Groups()[i]; g->Alive() && g->Enabled()) g->SetLayout(axis);
    }
    for (Transform* child : rt.Children())
        if (RectTransform* c = child->AsRectTransform()) Layout(*c, axis);
}

void Place(RectTransform& rt) {
    rt.Refresh();
    for (Transform* child : rt.Children())
        if (RectTransform* c = child->AsRectTransform()) Place(*c);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Sizes first, then every element placed from its parent's final rect. A placement before the
    // sizes would change nothing: sizes never read positions, and an element moved from outside keeps
    // its move through the layout's own anchor changes (SetAnchors reads the anchored position first).
    Layout(root, 0);
    Layout(root, 1);
    Place(root);
}

}  // namespace lf
