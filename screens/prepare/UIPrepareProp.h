#pragma once

#include "engine/core/Ref.h"
#include "foundation/widgets/UICommonProp.h"

namespace lf {
class Button;
}

// A prop slot of the pre-battle window: the award icon of one battle prop with the player's count, a
// "more" button that opens the prop shop (2312) while the player has none, and a lock over it until the
// player has passed stage 6 of chapter 1. Its extra parts are the children "btnMore" and "btnLock".
class UIPrepareProp : public UICommonProp {
  public:
    lf::Ref<lf::Button> btnMore;
    lf::Ref<lf::Button> btnLock;

    // Props open once the furthest cleared stage is past 1-6.
    static bool PropsLocked();

  protected:
    void Awake() override;
    // The count as the icon writes it; the more button shows exactly when there is none.
    void SetTextCount() override;

  private:
    void OnMoreClick();
    void OnLockClick();
};
