/*
 * Gives the hero button its caption and configured price, and lets its window show or hide it
 * without deactivating the object.
 */
#include "monetisation/buttons/PurchaseButtonPayHero.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"

void PurchaseButtonPayHero::SetDefaultPrice() {
    PurchaseButtonBase::SetDefaultPrice();
    if (lf::Text* unlock = txtUnlock.Get())
        RVLocalization::GetText(unlock, "UI_UIHeroText_UNLOCK_NOW", false, false);
    const GlobalConfig* g = Global::GetGlobalConfig();
    if (!g) return;
    // Any other token keeps the text it had.
    if (selfPurchaseToken == PurchaseToken::PayHero)
        SetPriceText(DollarPrice(g->Hero4UnlockConsume));
    else if (selfPurchaseToken == PurchaseToken::PayHero_5)
        SetPriceText(DollarPrice(g->Hero5UnlockConsume));
}

void PurchaseButtonPayHero::SetAppearState(bool see) {
    lf::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    // Alpha alone would leave an invisible button that still catches taps, so the two input flags
    // change with it.
    group->SetAlpha(see ? 1.0f : 0.0f);
    group->SetInteractable(see);
    group->SetBlocksRaycasts(see);
}
