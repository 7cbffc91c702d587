/*
 * Runs the section that sells heroes and skins as one pack. FindParts prepares the widgets and the
 * details click, and Init connects the store button. PackAwards is the single list behind both the
 * details window and the prize shown after a purchase, so the two cannot differ.
 */
#include "monetisation/shop/UISkinPack.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/BoxFrom.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/buttons/PurchaseButtonSkinPack.h"
#include "monetisation/shop/ShopTemplates.h"

std::vector<Award> UISkinPack::PackAwards() {
    std::vector<Award> awards;
    // Four heroes and five skins make nine awards; Girl appears only among the skins.
    for (const char* hero : {"Hero2", "Hero3", "Hero4", "Hero5"})
        awards.emplace_back(AwardType::Hero, 1, hero);
    for (const char* skin : {"Girl_1", "Hero2_1", "Hero3_1", "Hero4_2", "Hero5_1"})
        awards.emplace_back(AwardType::Skin, 1, skin);
    return awards;
}

void UISkinPack::Awake() {
    FindParts();
}

void UISkinPack::FindParts() {
    lf::Transform& root = GetTransform();
    if (!btnSkinPack) {
        btnSkinPack = TemplateParts::Find<PurchaseButtonSkinPack>(root, "btnSkinPack");
        ShopTemplates::FindPurchaseParts(btnSkinPack.Get());
    }
    if (!txtTitle) txtTitle = TemplateParts::Find<lf::Text>(root, "txtTitle");
    if (!txtDes) txtDes = TemplateParts::Find<lf::Text>(root, "txtDes");
    if (!btnSkinDes) btnSkinDes = TemplateParts::Find<lf::Button>(root, "btnSkinDes");
    // The button is renamed to "detailBtn" below, so an object that already bears the new name is
    // found by this second lookup.
    if (!btnSkinDes) btnSkinDes = TemplateParts::Find<lf::Button>(root, "detailBtn");
    // Without this guard the second call, from Init after Awake, would add another listener and
    // one click would open the details twice.
    if (bound_) return;
    bound_ = true;
    if (btnSkinDes) {
        btnSkinDes->GetGameObject().SetName("detailBtn");
        btnSkinDes->OnClick().AddListener(*this, [this] { OnSkinDesClick(); });
    }
    RVLocalization::GetText(txtTitle.Get(), "UIShop_SkinPack", false, false);
    RVLocalization::GetText(txtDes.Get(), "UIShop_SkinPackDes", false, false);
}

void UISkinPack::Init() {
    FindParts();
    if (PurchaseButtonSkinPack* button = btnSkinPack.Get())
        button->Init(PurchaseToken::NewSkinAndHeroPack, [] {
            // The grant itself is the store's (heroes unlocked, skins owned); the shop lays itself out again.
            QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SkinUnlock, {});
            // The message goes out before the prize is shown. The callback captures nothing, so it
            // does not rely on this section still existing.
            Helper::ShowCommonPrize(PackAwards(), "", BoxFrom::None);
        });
}

void UISkinPack::OnSkinDesClick() {
    Helper::SoundCommonDown();
    // Without a window manager or a window the click only plays its sound.
    if (UIMgr* menu = UIMgr::Instance())
        if (UIBase* w = menu->OpenUI(CommonUI::ShopNormalDetail, true)) w->Init(nullptr, {PackAwards()});
}
