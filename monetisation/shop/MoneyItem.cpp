/*
 * Shows one diamond pack and hands the purchase itself to its store button. The single token
 * number picks the amount in ShopMoneyToDiamond, the icon and the PurchaseToken, so the three must
 * stay in the same order. Init can be repeated on a pooled item, as it sets the texts, icon and
 * button anew.
 */
#include "monetisation/shop/MoneyItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/PurchaseToken.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/buttons/PurchaseButtonDiamond.h"
#include "monetisation/shop/ShopTemplates.h"

std::string MoneyItem::IconName(int token) {
    return "shop_" + std::to_string(token + 33);
}

std::string MoneyItem::CountText(int token) {
    const GlobalConfig* config = Global::GetGlobalConfig();
    // The negative check comes before the cast, which would turn -1 into a huge index.
    if (!config || token < 0 || static_cast<size_t>(token) >= config->ShopMoneyToDiamond.size()) return "0";
    return lf::TextFormat::ToText(config->ShopMoneyToDiamond[static_cast<size_t>(token)].GetCount);
}

void MoneyItem::Awake() {
    FindParts();
}

void MoneyItem::FindParts() {
    lf::Transform& root = GetTransform();
    if (!imgIcon) imgIcon = TemplateParts::Find<lf::Image>(root, "imgIcon");
    if (!txtCount) txtCount = TemplateParts::Find<lf::Text>(root, "txtCount");
    if (!buttonDiamond) {
        buttonDiamond = TemplateParts::Find<PurchaseButtonDiamond>(root, "buttonDiamond");
        // Done just once, when the button is first looked up, and before Init sets the button up.
        ShopTemplates::FindPurchaseParts(buttonDiamond.Get());
    }
}

void MoneyItem::Init(int token, std::function<void(lf::Transform*)> action) {
    FindParts();
    if (txtCount) txtCount->SetText(CountText(token));
    if (imgIcon) {
        imgIcon->SetSprite(Helper::GetMainIcon(IconName(token)));
        // The native size is taken from the sprite, so it must follow SetSprite.
        imgIcon->SetNativeSize();
    }
    lf::Ref<lf::Image> icon = imgIcon;
    // The callback holds its own reference to the icon instead of the item, and passes null if the
    // icon is gone. The action is moved into it, so the parameter must not be used afterwards.
    if (PurchaseButtonDiamond* button = buttonDiamond.Get())
        button->Init(static_cast<PurchaseToken>(token), [action = std::move(action), icon] {
            if (action) action(icon ? &icon->GetTransform() : nullptr);
        });
}
