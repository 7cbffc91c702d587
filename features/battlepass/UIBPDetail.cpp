/*
 * Shows one chapter's pass and offers it for sale while it is not owned. FindParts fills the
 * references from the template's tree, Init turns the chapter argument into art, texts and the
 * product on the buy button, and currChapter keeps the chapter for the preview. A finished
 * purchase announces itself by a global message and then takes the same way out as the close
 * button, OnClose.
 */
#include "features/battlepass/UIBPDetail.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/battlepass/BattlePassViews.h"
#include "foundation/bridge/PurchaseToken.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/buttons/PurchaseButtonPayChapterBattlePass.h"
#include "profile/SaveData.h"

namespace {

using Parts = TemplateParts;

}  // namespace

// Called from both OnCreate and RegisterClickEvents, so the parts are there whichever comes first.
// A reference that is already set is kept.
void UIBPDetail::FindParts() {
    lf::Transform& root = GetTransform();
    if (!transAni) transAni = root.Find("transAni");
    if (!btnExit) btnExit = Parts::Find<lf::Button>(root, "transAni/btnExit");
    if (!btnContentForsee) btnContentForsee = Parts::Find<lf::Button>(root, "transAni/btnContentForsee");
    if (!txtTitle) txtTitle = Parts::Find<lf::Text>(root, "transAni/txtTitle");
    if (txtPrivilege.empty())
        for (int i = 0; i < 3; ++i)
            txtPrivilege.push_back(Parts::Find<lf::Text>(root, "transAni/txtPrivilege" + std::to_string(i)));
    if (!txtGetBP) txtGetBP = Parts::Find<lf::Text>(root, "transAni/txtGetBP");
    if (!imgBg) imgBg = Parts::Find<lf::Image>(root, "transAni/imgBg");
    if (!imgTopFg) imgTopFg = Parts::Find<lf::Image>(root, "transAni/imgTopFg");
    if (!chapterBP) {
        chapterBP = Parts::Find<PurchaseButtonPayChapterBattlePass>(root, "transAni/chapterBP");
        if (PurchaseButtonPayChapterBattlePass* button = chapterBP.Get()) {
            button->btnUnlock = button->GetGameObject().GetComponent<lf::Button>();
            button->txtPrice = Parts::Find<lf::Text>(root, "transAni/chapterBP/txtPrice");
            button->txtPurchase = Parts::Find<lf::Text>(root, "transAni/chapterBP/txtPurchase");
        }
    }
}

void UIBPDetail::OnCreate() {
    FindParts();
    UIBase::OnCreate();
    for (size_t i = 0; i < txtPrivilege.size(); ++i)
        RVLocalization::GetText(txtPrivilege[i].Get(), "UIBPDetail_Privelege_" + std::to_string(i), false,
                                false);
}

void UIBPDetail::RegisterClickEvents() {
    FindParts();
    if (lf::Button* b = btnExit.Get()) b->OnClick().AddListener(*this, [this] { OnClose(); });
    if (lf::Button* b = btnContentForsee.Get()) b->OnClick().AddListener(*this, [this] { OnForseeClick(); });
}

void UIBPDetail::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), args);
    Helper::UIOpenAni(transAni.Get(), UIOpenOrCloseEnum::CenterBorn, BattlePassViews::IsPad());
    // Without a chapter in the arguments the window shows chapter 1.
    currChapter = Arg<int>(args, 0).value_or(1);
    const BattlePassType pass = static_cast<BattlePassType>(currChapter);
    const std::string type = BattlePassViews::TypeText(pass);
    if (lf::Image* image = imgBg.Get()) image->SetSprite(Helper::GetBattlePassIcon(type + "Detail_Bg"));
    if (lf::Image* image = imgTopFg.Get()) {
        image->SetSprite(Helper::GetBattlePassIcon(type + "Detail_TopFg"));
        // Has to follow SetSprite: the native size comes from the sprite and replaces the 600 x
        // 200 of the template.
        image->SetNativeSize();
    }
    if (lf::Text* t = txtTitle.Get())
        t->SetText(RVLocalization::GetText("UIBattlePass_Name") + std::to_string(currChapter));
    if (lf::Text* t = txtGetBP.Get())
        t->SetText(RVLocalization::GetText("UIBPDetail_GetBP") + std::to_string(currChapter));
    // Ownership is written to all three parts in both directions, so a window shown again after a
    // purchase hides them and one for an unowned pass brings them back.
    const bool owned = SaveData::CheckHaveChapterBP(pass);
    if (PurchaseButtonPayChapterBattlePass* button = chapterBP.Get())
        button->GetGameObject().SetActive(!owned);
    if (lf::Button* b = btnContentForsee.Get()) b->GetGameObject().SetActive(!owned);
    if (lf::Text* t = txtGetBP.Get()) t->GetGameObject().SetActive(!owned);
    // The product is counted from ChapterBP_1, so chapter 3 binds the token two after it; this
    // needs the five tokens to have consecutive values. The callback holds a Ref because the
    // window may be gone when the purchase ends.
    lf::Ref<UIBPDetail> self = this;
    // Only a chapter's own product: a chapter outside 1 to 5 binds none.
    if (currChapter < 1 || currChapter > 5)
        lf::Debug::LogError("UIBPDetail: chapter " + std::to_string(currChapter) + " has no pass");
    else if (PurchaseButtonPayChapterBattlePass* button = chapterBP.Get())
        button->Init(
            static_cast<PurchaseToken>(static_cast<int>(PurchaseToken::ChapterBP_1) + currChapter - 1),
            [self] {
                // Sent whether or not the window still exists; only the closing depends on it.
                QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenBattlePassUnlock, {});
                if (self) self->OnClose();
            });
}

void UIBPDetail::OnClose() {
    UIBase::OnClose();
    // The object is switched off only when the animation has ended, as it would vanish at once
    // otherwise.
    lf::Ref<lf::GameObject> self = &GetGameObject();
    Helper::UICloseAni(transAni.Get(), UIOpenOrCloseEnum::CenterBorn).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void UIBPDetail::OnForseeClick() {
    Helper::SoundCommonDown();
    // The preview gets the same chapter, and this window stays open.
    if (UIMgr* menu = UIMgr::Instance())
        if (UIBase* window = menu->OpenUI(CommonUI::BattlePassForsee, false))
            window->Init(nullptr, {currChapter});
}
