#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/bridge/PurchaseToken.h"

namespace lf {
class Button;
class Text;
}  // namespace lf

// A menu button that sells one store product. Grey with a default price until the store's prices are
// known (asked every 0.05 s of real time, so a paused game cannot hold them), then clickable with the
// store's price. A click starts the purchase, covers the screen with the waiting mask until the store
// answers, waits 0.5 s of real time and shows the result: on success the owning window's callback, then
// OnPurchaseSuccess, then the success message; on failure the failure message, then OnPurchaseFailed.
class PurchaseButtonBase : public lf::Component {
  public:
    lf::Ref<lf::Button> btnUnlock;
    lf::Ref<lf::Text> txtPrice;
    PurchaseToken selfPurchaseToken = PurchaseToken::None;
    // Run after a granted purchase; may be empty.
    std::function<void()> acProvideGift;

    // Called by the owning window whenever it (re)shows the product: stops the button's routines, keeps
    // the token and callback and, unless IsReturn, shows the default price and then the store's.
    void Init(PurchaseToken purchaseToken, std::function<void()> ac);
    void GetRealPrice();

    virtual void SetDefaultPrice();
    virtual void OnSelfClick();
    virtual void OnPurchaseFailed() {}
    virtual void OnPurchaseSuccess() {}
    // True: Init stops there and leaves the button as it is.
    virtual bool IsReturn() { return false; }

  protected:
    void Start() override;

    // The channels that differ between the menu and the battle: the short message, the waiting mask and
    // the bus message that closes the menu's mask.
    virtual void ShowMessage(std::string_view text);
    virtual void OpenMask();
    virtual void SendPurchaseOver();

    void SetClickable(bool clickable);
    // Not clickable and greyed / clickable in its normal look.
    void SetGrey();
    void SetNormal();
    void SetPriceText(std::string_view text);
    // "$" followed by a price in general number format (0.99, 3).
    static std::string DollarPrice(float price);

  private:
    lf::Routine PriceRoutine();
    lf::Routine PurchaseRoutine();
    void ShowStorePrice();
};
