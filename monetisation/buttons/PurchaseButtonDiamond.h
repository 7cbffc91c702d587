#pragma once

#include "monetisation/buttons/PurchaseButtonBase.h"

// The shop's diamond packs (Diamond099 to Diamond1999): the pack's price by default; a bought pack is
// reported with the place that sent the player to the shop, which then reads as browsing.
class PurchaseButtonDiamond : public PurchaseButtonBase {
  public:
    void SetDefaultPrice() override;
    void OnPurchaseSuccess() override;
};
