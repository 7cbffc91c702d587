/*
 * Prices and reports the shop's diamond packs from the ShopMoneyToDiamond table, taking the
 * player's origin from the open UIShop.
 */
#include "monetisation/buttons/PurchaseButtonDiamond.h"

#include "engine/text/TextFormat.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/ResourceExchange.h"
#include "foundation/startup/Global.h"
#include "monetisation/UIShop.h"

namespace {
// The token's number indexes the table directly; past its end, or without a config, the price is
// 0.
float PackPrice(PurchaseToken token) {
    const GlobalConfig* g = Global::GetGlobalConfig();
    const auto index = static_cast<size_t>(token);
    return g && index < g->ShopMoneyToDiamond.size() ? g->ShopMoneyToDiamond[index].ConsumeCount : 0;
}
}  // namespace

void PurchaseButtonDiamond::SetDefaultPrice() {
    PurchaseButtonBase::SetDefaultPrice();
    SetPriceText(DollarPrice(PackPrice(selfPurchaseToken)));
}

void PurchaseButtonDiamond::OnPurchaseSuccess() {
    UIShop* shop = UIShop::Instance();
    // A copy, so the report keeps the old origin. With no shop it is empty and the report is still
    // sent.
    const std::string from = shop ? shop->comeFrom : std::string();
    SDKInterface::Instance()->PointGetResourceFrom(
        from, "商城", "购买钻石：" + lf::TextFormat::ToText(PackPrice(selfPurchaseToken)));
    if (shop) shop->comeFrom = "物品已购买，闲逛中";
}
