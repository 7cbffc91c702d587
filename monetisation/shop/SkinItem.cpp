/*
 * Sets up one row of the skin list from a store token and a skin award. FindParts runs from both
 * Awake and Init, so Init does not depend on Awake having run, and Init then fills the icon, the
 * store button and the name.
 */
#include "monetisation/shop/SkinItem.h"

#include "engine/core/GameObject.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Text.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/HeroClass.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/buttons/PurchaseButtonBuySkin.h"
#include "monetisation/shop/ShopTemplates.h"

std::string SkinItem::NameKey(const Award& award) {
    const std::string& key = award.rewardThingType;
    // "Hero4_2" gives "Hero4"; a key without an underscore is used whole.
    const std::string hero = key.substr(0, key.find('_'));
    const std::optional<HeroClass> heroClass = lf::EnumNames::FromName<HeroClass>(hero);
    // An unknown hero falls back to the number of HeroClass::None. The ending is fixed, so
    // "Hero4_2" and a "Hero4_1" would share one name key.
    return "Game_Hero_Skin_" + std::to_string(static_cast<int>(heroClass.value_or(HeroClass::None))) + "_1";
}

void SkinItem::Awake() {
    FindParts();
}

void SkinItem::FindParts() {
    lf::Transform& root = GetTransform();
    if (!uiCommonProp) uiCommonProp = TemplateParts::Find<UICommonProp>(root, "uiCommonProp");
    if (!txtSkinName) txtSkinName = TemplateParts::Find<lf::Text>(root, "txtSkinName");
    if (!purchaseSkin) {
        purchaseSkin = TemplateParts::Find<PurchaseButtonBuySkin>(root, "purchaseSkin");
        // Done only when the button is first looked up; a missing button is passed as null and
        // ignored.
        ShopTemplates::FindPurchaseParts(purchaseSkin.Get());
    }
}

void SkinItem::Init(int token, const Award& award) {
    FindParts();
    if (UICommonProp* prop = uiCommonProp.Get()) prop->Init(award, false);
    if (PurchaseButtonBuySkin* button = purchaseSkin.Get())
        button->Init(static_cast<PurchaseToken>(token),
                     [] { QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SkinUnlock, {}); });
    RVLocalization::GetText(txtSkinName.Get(), NameKey(award), false, false);
}
