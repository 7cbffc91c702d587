#pragma once

namespace lf {
class Text;
}

#include "monetisation/buttons/PurchaseButtonBase.h"

// The first battle pass (BattlePassVersionOne); refused with "战令已解锁" once the profile owns it.
class PurchaseButtonPayBattlePass : public PurchaseButtonBase {
  public:
    lf::Ref<lf::Text> txtPurchase;

    void SetDefaultPrice() override;
    void OnSelfClick() override;
};
