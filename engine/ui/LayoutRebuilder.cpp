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
        for (ContentSizeFitter* f : go.GetComponents<ContentSizeFitter>())
            if (f->Enabled()) f->Fit(axis);
        for (LayoutGroup* g : go.GetComponents<LayoutGroup>())
            if (g->Enabled()) g->SetLayout(axis);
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
    Place(root);
    Layout(root, 0);
    Layout(root, 1);
    Place(root);
}

}  // namespace lf
