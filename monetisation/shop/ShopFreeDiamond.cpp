/*
 * Fills the section that gives diamonds for a watched video. Awake and Init both run FindParts, so
 * Init works whichever of them comes first. Init then writes the amount and hands the button its
 * daily limit and a callback that reports where the diamonds should fly from.
 */
#include "monetisation/shop/ShopFreeDiamond.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/ads/CommonADButton.h"

void ShopFreeDiamond::Awake() {
    FindParts();
}

void ShopFreeDiamond::FindParts() {
    lf::Transform& root = GetTransform();
    if (!txtADForDia) txtADForDia = TemplateParts::Find<lf::Text>(root, "txtADForDia");
    if (!shopADForDiamond) shopADForDiamond = TemplateParts::Find<CommonADButton>(root, "shopADForDiamond");
    if (!txtTitle) txtTitle = TemplateParts::Find<lf::Text>(root, "txtTitle");
    if (!txtWatchAD) txtWatchAD = TemplateParts::Find<lf::Text>(root, "txtWatchAD");
    if (!imgDiamond) imgDiamond = TemplateParts::Find<lf::Image>(root, "imgDiamond");
    // The flag guards only the fixed texts; a part still missing is looked up again on each call.
    if (bound_) return;
    bound_ = true;
    RVLocalization::GetText(txtTitle.Get(), "UI_UIShopText_FREE_DIAMOND", false, false);
    RVLocalization::GetText(txtWatchAD.Get(), "UI_UIShopText_WATCH_AD", false, false);
}

void ShopFreeDiamond::Init(std::function<void(lf::Transform*)> action) {
    FindParts();
    const GlobalConfig* config = Global::GetGlobalConfig();
    // An adForDiamond of 20 reads "X20"; without a config the text is "X0".
    if (txtADForDia) txtADForDia->SetText("X" + std::to_string(config ? config->adForDiamond : 0));
    // The callback keeps its own reference to the icon and tests it when it runs, so an empty one
    // passes a null transform.
    lf::Ref<lf::Image> icon = imgDiamond;
    if (CommonADButton* button = shopADForDiamond.Get())
        button->Init(SaveTimeEnum::ADForDia, AdRelatedContent::DiamondADCount, kVideosADay,
                     [action = std::move(action), icon] {
                         if (action) action(icon ? &icon->GetTransform() : nullptr);
                     });
}

void ShopFreeDiamond::ShowADPointer() {
    if (CommonADButton* button = shopADForDiamond.Get()) button->ShowADPointer();
}
