/*
 * Shows a skin's configured dollar price until the store's own price replaces it. Every skin has
 * its own config field, so a new skin token needs its own case here.
 */
#include "monetisation/buttons/PurchaseButtonBuySkin.h"

#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"

void PurchaseButtonBuySkin::SetDefaultPrice() {
    PurchaseButtonBase::SetDefaultPrice();
    const GlobalConfig* g = Global::GetGlobalConfig();
    // Without the config the button is already grey and keeps its old text.
    if (!g) return;
    switch (selfPurchaseToken) {
        case PurchaseToken::GirlSkinOne:
            SetPriceText(DollarPrice(g->hero1Skin_1Price));
            break;
        case PurchaseToken::Hero2SkinOne:
            SetPriceText(DollarPrice(g->hero2Skin_1Price));
            break;
        case PurchaseToken::Hero3SkinOne:
            SetPriceText(DollarPrice(g->hero3Skin_1Price));
            break;
        case PurchaseToken::Hero5SkinOne:
            SetPriceText(DollarPrice(g->hero5Skin_1Price));
            break;
        // Here the second skin is sold, hence the _2 price field.
        case PurchaseToken::Hero4SkinTwo:
            SetPriceText(DollarPrice(g->hero4Skin_2Price));
            break;
        default:
            SetPriceText("$");
            break;
    }
}
