#pragma once

#include "monetisation/buttons/PurchaseButtonBase.h"

// The new player's gift (NewBoyGift), on its window.
class PurchaseButtonNewBoyGift : public PurchaseButtonBase {
  public:
    void SetDefaultPrice() override;
};
