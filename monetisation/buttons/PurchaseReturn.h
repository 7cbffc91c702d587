#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace lf {
class Button;
}

// The menu's restore-purchases button, hidden when it starts (a window that wants it activates it). A
// click asks the store to restore earlier purchases, covers the screen with the waiting mask until the
// answer, waits 2.5 s of real time and says whether the restore succeeded. Without the store (no prices,
// no server time, or no-store mode, where no restore is asked for) it shows the network-error message.
class PurchaseReturn : public lf::Component {
  public:
    lf::Ref<lf::Button> btnSelf;

    void OnPurchaseReturnClick();

  protected:
    void Start() override;

  private:
    lf::Routine RestoreRoutine();
};
