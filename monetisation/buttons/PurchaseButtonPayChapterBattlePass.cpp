/*
 * Works out the chapter while setting the default price and keeps it in currentChapter, which the
 * click then uses for the ownership test. Init therefore has to run before a click.
 */
#include "monetisation/buttons/PurchaseButtonPayChapterBattlePass.h"

#include "engine/text/Numbers.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "profile/SaveData.h"

void PurchaseButtonPayChapterBattlePass::SetDefaultPrice() {
    PurchaseButtonBase::SetDefaultPrice();
    // The chapter is the number after "_" in the token's name.
    const std::string name(SDKInterface::PurchaseTokenName(selfPurchaseToken));
    const size_t bar = name.find('_');
    // For "ChapterBP_3" the bar is at 9 and the rest, "3", gives chapter 3. No bar or no number
    // gives -1, which shows no price.
    currentChapter = bar == std::string::npos ? -1 : lf::Numbers::ParseInt(name.substr(bar + 1)).value_or(-1);
    const GlobalConfig* g = Global::GetGlobalConfig();
    // Chapters count from 1 and the table from 0, so chapter 3 reads entry 2.
    if (g && currentChapter >= 1 && static_cast<size_t>(currentChapter) <= g->ChapterBPPrice.size())
        SetPriceText(DollarPrice(g->ChapterBPPrice[static_cast<size_t>(currentChapter - 1)]));
    if (lf::Text* label = txtPurchase.Get())
        RVLocalization::GetText(label, "UIBattlePass_BattlePass", false, false);
}

void PurchaseButtonPayChapterBattlePass::OnSelfClick() {
    if (SaveData::CheckHaveChapterBP(static_cast<BattlePassType>(currentChapter))) {
        ShowMessage("战令已解锁");
        return;
    }
    PurchaseButtonBase::OnSelfClick();
}
