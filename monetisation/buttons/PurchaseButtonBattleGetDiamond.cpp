/*
 * Reads a diamond pack's price from ShopMoneyToDiamond, both for the text shown before the store
 * answers and for the amount in the purchase report.
 */
#include "monetisation/buttons/PurchaseButtonBattleGetDiamond.h"

#include "engine/text/TextFormat.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/ResourceExchange.h"
#include "foundation/startup/Global.h"

namespace {
// The token's number is the table index. A negative one would wrap to a huge size_t and fail the
// bound, giving 0 as a missing config does.
float PackPrice(PurchaseToken token) {
    const GlobalConfig* g = Global::GetGlobalConfig();
    const auto index = static_cast<size_t>(token);
    return g && index < g->ShopMoneyToDiamond.size() ? g->ShopMoneyToDiamond[index].ConsumeCount : 0;
}
}  // namespace

void PurchaseButtonBattleGetDiamond::SetDefaultPrice() {
    PurchaseButtonBattleBase::SetDefaultPrice();
    SetPriceText(DollarPrice(PackPrice(selfPurchaseToken)));
}

void PurchaseButtonBattleGetDiamond::OnPurchaseSuccess() {
    SDKInterface::Instance()->PointGetResourceFrom(
        comeFrom, "战斗内买钻石界面", "战斗内买钻石" + lf::TextFormat::ToText(PackPrice(selfPurchaseToken)));
}
