/*
 * Shows newBoyGiftPrice on the greyed button until the store's price arrives; without a config the
 * text stays.
 */
#include "monetisation/buttons/PurchaseButtonNewBoyGift.h"

#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"

void PurchaseButtonNewBoyGift::SetDefaultPrice() {
    PurchaseButtonBase::SetDefaultPrice();
    if (const GlobalConfig* g = Global::GetGlobalConfig()) SetPriceText(DollarPrice(g->newBoyGiftPrice));
}
