#pragma once

#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "monetisation/buttons/PurchaseButtonBuySkin.h"

// A skin of the shop: once the profile has the token's skin the button reads as sold off, grey and not
// clickable, and no price is asked for; a SkinUnlock message looks again.
class PurchaseButtonBuySkinShop : public PurchaseButtonBuySkin, public IMsgReceiver {
  public:
    PurchaseButtonBuySkinShop() = default;
    PurchaseButtonBuySkinShop(const PurchaseButtonBuySkinShop& other);

    bool IsReturn() override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnSkinUnlock(const QMsgDispatcher::ParamList& params);
    bool registered_ = false;
};
