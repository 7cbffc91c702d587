/*
 * Sells gold for diamonds in fixed bundles. Init stores the bundle's index and the flight callback
 * and shows the icon, gold amount and price. A click looks up both amounts again by index, checks
 * the diamonds, changes both balances, starts the flight and writes the profile. The click
 * listener is added once and reads the item's current fields, so a pooled item can be set up again
 * for another bundle.
 */
#include "monetisation/shop/DiaToGoldItem.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/UIShop.h"
#include "profile/SaveData.h"

namespace {

// Entry `index` of a tuning list; 0 (logged) past its end, a configuration error.
int Entry(const std::vector<int>& list, int index, const char* name) {
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return list[static_cast<size_t>(index)];
    lf::Debug::LogError(std::string("DiaToGoldItem: the tuning's ") + name + " has no entry " +
                        std::to_string(index));
    return 0;
}

}  // namespace

void DiaToGoldItem::Awake() {
    FindParts();
}

void DiaToGoldItem::FindParts() {
    lf::Transform& root = GetTransform();
    if (!imgIcon) imgIcon = TemplateParts::Find<lf::Image>(root, "imgIcon");
    if (!txtGetGold) txtGetGold = TemplateParts::Find<lf::Text>(root, "txtGetGold");
    if (!btnSelf) btnSelf = TemplateParts::Find<lf::Button>(root, "btnSelf");
    if (!txtConsumeDia) txtConsumeDia = TemplateParts::Find<lf::Text>(root, "btnSelf/txtConsumeDia");
    // The flag is raised only once the button exists, so a call that finds no button leaves the
    // binding to a later one. After that, repeated calls add no second listener, which would
    // charge twice for a click.
    if (bound_ || !btnSelf) return;
    bound_ = true;
    btnSelf->OnClick().AddListener(*this, [this] { OnSelfBtnClick(); });
}

void DiaToGoldItem::Init(int i, std::function<void(lf::Transform*)> action) {
    // The parts are looked up here too, so the set-up does not depend on Awake having run.
    FindParts();
    index = i;
    getAniAc = std::move(action);
    // The icons of the gold bundles start at 18: index 0 shows "shop_18" and index 2 shows
    // "shop_20".
    if (imgIcon) imgIcon->SetSprite(Helper::GetMainIcon("shop_" + std::to_string(index + 18)));
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) return;
    if (txtGetGold) txtGetGold->SetText(std::to_string(Entry(config->sellGoldList, index, "sellGoldList")));
    if (txtConsumeDia)
        txtConsumeDia->SetText(std::to_string(Entry(config->consumDiaForCoin, index, "consumDiaForCoin")));
}

void DiaToGoldItem::OnSelfBtnClick() {
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) return;
    const int cost = Entry(config->consumDiaForCoin, index, "consumDiaForCoin");
    const int gold = Entry(config->sellGoldList, index, "sellGoldList");
    // The comparison is strict: with a price of 100, a player with 100 diamonds buys and ends at
    // 0, while 99 gives the tip.
    if (SaveData::GetResourceCount(ResourceType::Diamond) < cost) {
        Helper::SoundLackMoney();
        Helper::ShowCommonTips(TipsEnum::LackDiamond, kShortageFrom);
        return;
    }
    Helper::SoundBuyGold();
    // The gold counter is left to the coins' flight; the diamond counter shows the spend at once.
    Helper::SaveDiamondOrGold(ResourceType::Gold, gold, kMethod, false, false);
    Helper::SaveDiamondOrGold(ResourceType::Diamond, -cost, kMethod, false, true);
    // The callback gets null when the item has no icon, so it must accept a null start point.
    if (getAniAc) getAniAc(imgIcon ? &imgIcon->GetTransform() : nullptr);
    // Written after both balance changes, so the saved profile holds the gold together with its
    // cost.
    SaveData::Write();
    UIShop* shop = UIShop::Instance();
    if (SDKInterface* sdk = SDKInterface::Instance())
        sdk->PointGetResourceFrom(shop ? shop->comeFrom : std::string(), "商城",
                                  "购买金币" + std::to_string(gold));
    // Reset only after the report above has read it, so the next purchase is not credited to the
    // same entry point.
    if (shop) shop->comeFrom = UIShop::kBrowsing;
}
