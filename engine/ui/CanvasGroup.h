#pragma once

#include "engine/core/Component.h"

namespace lf {

// Settings for a whole subtree of the interface: an alpha multiplied into every graphic below, whether
// controls below are interactable, and whether its graphics take pointer hits at all (blocksRaycasts
// false lets taps through to what is behind). ignoreParentGroups stops the groups above from counting.
class CanvasGroup : public Component {
  public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // Whether the groups from `go` upwards let controls there be used.
    static bool GroupsAllowInteraction(const class GameObject& go);

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace lf
