/*
 * Prices the pass from battlePassPrice, fills a second label beside it and turns an owner away
 * before the store is asked.
 */
#include "monetisation/buttons/PurchaseButtonPayBattlePass.h"

#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "profile/SaveData.h"

void PurchaseButtonPayBattlePass::SetDefaultPrice() {
    PurchaseButtonBase::SetDefaultPrice();
    if (const GlobalConfig* g = Global::GetGlobalConfig()) SetPriceText(DollarPrice(g->battlePassPrice));
    if (lf::Text* label = txtPurchase.Get())
        RVLocalization::GetText(label, "UIBattlePass_BuyBattlePass", false, false);
}

void PurchaseButtonPayBattlePass::OnSelfClick() {
    // Tested at each click, so a pass gained since Init counts. The base click, with its sound, is
    // not reached.
    if (SaveData::CheckHavePass()) {
        ShowMessage("战令已解锁");
        return;
    }
    PurchaseButtonBase::OnSelfClick();
}
