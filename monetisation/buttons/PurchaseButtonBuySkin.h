#pragma once

#include "monetisation/buttons/PurchaseButtonBase.h"

// One hero skin for money, by its token; "$" alone for a token that is no skin.
class PurchaseButtonBuySkin : public PurchaseButtonBase {
  public:
    void SetDefaultPrice() override;
};
