/*
 * Runs the silver chest entry: a video button set up with its daily limit, a preview button and a
 * free chest handler. FindParts gathers the parts and binds the clicks once, while Init may run
 * again and restores the starting state. OnFreeClick ends by calling Init, so the entry is
 * refreshed after each free chest.
 */
#include "monetisation/shop/ShopBoxLeft.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/ads/CommonADButton.h"
#include "monetisation/shop/ShopChest.h"
#include "profile/SaveData.h"

void ShopBoxLeft::Awake() {
    FindParts();
}

void ShopBoxLeft::FindParts() {
    lf::Transform& root = GetTransform();
    if (!btnAd) btnAd = TemplateParts::Find<lf::Button>(root, "btnAd");
    if (!btnFree) btnFree = TemplateParts::Find<lf::Button>(root, "btnFree");
    if (!btnLeftBox) btnLeftBox = TemplateParts::Find<CommonADButton>(root, "btnLeftBox");
    if (!btnPreview) btnPreview = TemplateParts::Find<lf::Button>(root, "btnPreview");
    if (!txtTitle) txtTitle = TemplateParts::Find<lf::Text>(root, "txtTitle");
    if (!txtFreeBox) txtFreeBox = TemplateParts::Find<lf::Text>(root, "btnFree/txtFreeBox");
    // Parts are looked up on each call, but texts and listeners are set on the first one alone.
    // The child objects must therefore exist by then, since a button found later gets no listener.
    if (bound_) return;
    bound_ = true;
    RVLocalization::GetText(txtTitle.Get(), "UI_UIShopText_NORMAL_BOX", false, false);
    RVLocalization::GetText(txtFreeBox.Get(), "UI_UIShopText_FREE_BOX", false, false);
    if (btnFree) btnFree->OnClick().AddListener(*this, [this] { OnFreeClick(); });
    if (btnPreview)
        btnPreview->OnClick().AddListener(*this, [] {
            Helper::SoundCommonDown();
            if (UIMgr* menu = UIMgr::Instance())
                if (UIBase* w = menu->OpenUI(CommonUI::UIBoxContent, true)) w->Init(nullptr, {});
        });
}

void ShopBoxLeft::Init() {
    FindParts();
    if (btnFree) btnFree->GetGameObject().SetActive(false);
    const GlobalConfig* config = Global::GetGlobalConfig();
    // Without a config the watch limit is passed as 0.
    if (CommonADButton* button = btnLeftBox.Get())
        button->Init(SaveTimeEnum::ADForChest, AdRelatedContent::ChestADCount,
                     config ? config->chestADWatchCount : 0, nullptr);
}

void ShopBoxLeft::ShowADPointer() {
    if (CommonADButton* button = btnLeftBox.Get()) button->ShowADPointer();
}

void ShopBoxLeft::OnFreeClick() {
    // Until the time is ready, the click only plays a sound; no chest is opened and nothing is
    // counted.
    if (!Helper::IsTimeReady(true)) {
        Helper::SoundCommonDown();
        return;
    }
    ShopChest::Open(1, kFreeMethod);
    SaveData::SaveADRelatedCount(AdRelatedContent::SliverChestFree, 1);
    // The write comes after both the chest and its counter, so the two are saved together.
    SaveData::Write();
    Init();
}
