/*
 * Shows heroSinPack_2Price on the greyed button until the store's price arrives; without a config
 * the text stays.
 */
#include "monetisation/buttons/PurchaseButtonSkinPack.h"

#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"

void PurchaseButtonSkinPack::SetDefaultPrice() {
    PurchaseButtonBase::SetDefaultPrice();
    if (const GlobalConfig* g = Global::GetGlobalConfig()) SetPriceText(DollarPrice(g->heroSinPack_2Price));
}
