#pragma once

#include <string>

#include "monetisation/buttons/PurchaseButtonBattleBase.h"

// The battle's diamond packs: the pack's price by default; a bought pack is reported with the place
// that opened the battle's diamond window.
class PurchaseButtonBattleGetDiamond : public PurchaseButtonBattleBase {
  public:
    // The place that opened the battle's diamond window (kept by that window).
    std::string comeFrom;

    void SetDefaultPrice() override;
    void OnPurchaseSuccess() override;
};
