#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace lf {

bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
    for (const Transform* t = &go.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!g->Interactable()) return false;
            stop |= g->IgnoreParentGroups();
        }
        if (stop) break;
    }
    return true;
}

}  // namespace lf
