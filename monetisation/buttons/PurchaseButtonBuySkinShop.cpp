/*
 * Adds a sold-off state to the skin button through IsReturn, which both tests ownership and
 * repaints the button. Init asks it before any price is set, and the unlock message asks it again
 * while the button is on show.
 */
#include "monetisation/buttons/PurchaseButtonBuySkinShop.h"

#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/text/RVLocalization.h"
#include "profile/SaveData.h"

namespace {

// The hero and skin index a skin token sells; None for a token that is no skin.
std::pair<HeroClass, int> SkinOf(PurchaseToken token) {
    // Has to cover the same tokens as the price switch in PurchaseButtonBuySkin; a token known
    // only there would show a price but never read as sold off.
    switch (token) {
        case PurchaseToken::GirlSkinOne:
            return {HeroClass::Girl, 1};
        case PurchaseToken::Hero2SkinOne:
            return {HeroClass::Hero2, 1};
        case PurchaseToken::Hero3SkinOne:
            return {HeroClass::Hero3, 1};
        case PurchaseToken::Hero5SkinOne:
            return {HeroClass::Hero5, 1};
        case PurchaseToken::Hero4SkinTwo:
            return {HeroClass::Hero4, 2};
        default:
            return {HeroClass::None, 0};
    }
}

}  // namespace

// registered_ is not copied and starts false, so a copy destroyed before its own Start does not
// unregister anything.
PurchaseButtonBuySkinShop::PurchaseButtonBuySkinShop(const PurchaseButtonBuySkinShop& other)
    : PurchaseButtonBuySkin(other), IMsgReceiver(other) {}

void PurchaseButtonBuySkinShop::Start() {
    PurchaseButtonBuySkin::Start();
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::SkinUnlock,
                                      {this, &PurchaseButtonBuySkinShop::OnSkinUnlock});
    registered_ = true;
}

void PurchaseButtonBuySkinShop::OnDestroy() {
    if (registered_) QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::SkinUnlock);
    registered_ = false;
}

void PurchaseButtonBuySkinShop::OnSkinUnlock(const QMsgDispatcher::ParamList&) {
    // Called for its repainting, so the result is dropped. The message's parameters are ignored:
    // each button checks its own token.
    IsReturn();
}

bool PurchaseButtonBuySkinShop::IsReturn() {
    const auto [hero, index] = SkinOf(selfPurchaseToken);
    if (hero == HeroClass::None || !SaveData::CheckSKinUnlock(hero, index)) return false;
    // Sold off: the price routine is not needed any more.
    StopAllCoroutines();
    SetPriceText(RVLocalization::GetText("UI_UIShopText_SELL_OFF"));
    SetGrey();
    return true;
}
