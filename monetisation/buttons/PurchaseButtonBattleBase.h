#pragma once

#include "monetisation/buttons/PurchaseButtonBase.h"

// A battle button that sells one store product: the menu button's flow, with the battle's channels. Its
// messages are the battle interface's toasts, its mask is the battle's waiting mask (which closes itself
// once the store has answered), and no bus message closes it.
class PurchaseButtonBattleBase : public PurchaseButtonBase {
  protected:
    void ShowMessage(std::string_view text) override;
    void OpenMask() override;
    void SendPurchaseOver() override {}
};
