/*
 * Turns the token's distance from ChapterBP_1 into a price index or a chapter number, and stops
 * the click on an owned pass before the base flow reaches the store.
 */
#include "monetisation/buttons/PurchaseButtonBattlePass.h"

#include "foundation/config/GlobalConfig.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"

void PurchaseButtonBattlePass::SetDefaultPrice() {
    PurchaseButtonBattleBase::SetDefaultPrice();
    const GlobalConfig* g = Global::GetGlobalConfig();
    // Relies on the chapter tokens being consecutive: ChapterBP_1 gives index 0. A token below it
    // goes negative and leaves the text alone.
    const int index = static_cast<int>(selfPurchaseToken) - static_cast<int>(PurchaseToken::ChapterBP_1);
    if (g && index >= 0 && static_cast<size_t>(index) < g->ChapterBPPrice.size())
        SetPriceText(DollarPrice(g->ChapterBPPrice[static_cast<size_t>(index)]));
}

void PurchaseButtonBattlePass::OnSelfClick() {
    const int chapter =
        static_cast<int>(selfPurchaseToken) - static_cast<int>(PurchaseToken::ChapterBP_1) + 1;
    if (SaveData::CheckHaveChapterBP(static_cast<BattlePassType>(chapter))) {
        ShowMessage("战令已解锁");
        return;
    }
    PurchaseButtonBattleBase::OnSelfClick();
}
