#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace lf {

bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
    for (const Transform* t = &go.GetTransform(); t; t = t->Parent()) {
        // Most objects have no group: the kept answer of GetComponent says so without a list.
        const GameObject& at = t->GetGameObject();
        if (!at.GetComponent<CanvasGroup>()) continue;
        bool stop = false;
        for (CanvasGroup* g : at.GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!g->Interactable()) return false;
            stop |= g->IgnoreParentGroups();
        }
        if (stop) break;
    }
    return true;
}

}  // namespace lf
