#pragma once

namespace lf {
class CanvasGroup;
}

#include "monetisation/buttons/PurchaseButtonBase.h"

// A hero sold for money (PayHero: Hero4, PayHero_5: Hero5), on the hero detail window, which shows or
// hides it through its canvas group.
class PurchaseButtonPayHero : public PurchaseButtonBase {
  public:
    lf::Ref<lf::Text> txtUnlock;
    lf::Ref<lf::CanvasGroup> canvasGroup;

    void SetDefaultPrice() override;
    // Shown (opaque, taking taps) or hidden.
    void SetAppearState(bool see);
};
