/*
 * Offers the current chapter's pass during a battle and holds the battle while the offer is open.
 * OnCreate binds the product and the clicks, Init pauses the game and fills in the texts, and
 * OnClose plays the closing animation and resumes. The pause and the resume are paired by the
 * window's instance id. A purchase runs through OnPurchaseClick, which closes the window the same
 * way as the exit button.
 */
#include "features/battlepass/UIBattleBuyPass.h"

#include <string>

#include "battle/stage/TimeScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/battlepass/BattlePassViews.h"
#include "foundation/bridge/PurchaseToken.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/buttons/PurchaseButtonBattlePass.h"
#include "profile/SaveData.h"

namespace {

using Parts = TemplateParts;

}  // namespace

// Fills only references that are still empty. The paths follow the tree of BuildBattleOffer, where
// the animated node is aniTrans.
void UIBattleBuyPass::FindParts() {
    lf::Transform& root = GetTransform();
    if (!aniTrans) aniTrans = root.Find("aniTrans");
    if (!btnExit) btnExit = Parts::Find<lf::Button>(root, "aniTrans/btnExit");
    if (!btnDetail) btnDetail = Parts::Find<lf::Button>(root, "aniTrans/btnDetail");
    if (!imgBp) imgBp = Parts::Find<lf::Image>(root, "aniTrans/imgBp");
    if (!txtTitle) txtTitle = Parts::Find<lf::Text>(root, "aniTrans/txtTitle");
    if (!txtDescribe) txtDescribe = Parts::Find<lf::Text>(root, "aniTrans/txtDescribe");
    if (!txtGetBp) txtGetBp = Parts::Find<lf::Text>(root, "aniTrans/txtGetBp");
    if (!battlePassBuy) {
        battlePassBuy = Parts::Find<PurchaseButtonBattlePass>(root, "aniTrans/battlePassBuy");
        // This component gets its Button and price text from here; OnCreate calls FindParts before
        // it binds the product, so both are set by then.
        if (PurchaseButtonBattlePass* button = battlePassBuy.Get()) {
            button->btnUnlock = button->GetGameObject().GetComponent<lf::Button>();
            button->txtPrice = Parts::Find<lf::Text>(root, "aniTrans/battlePassBuy/txtPrice");
        }
    }
}

void UIBattleBuyPass::OnCreate() {
    FindParts();
    UIBase::OnCreate();
    // Held by the purchase callback, which can run after the window is gone. The token is counted
    // from ChapterBP_1: in chapter 4 it is the third after it.
    lf::Ref<UIBattleBuyPass> self = this;
    // Only a chapter's own product: a battle outside chapters 1 to 5 binds none.
    if (Global::currChapter < 1 || Global::currChapter > 5)
        lf::Debug::LogError("UIBattleBuyPass: chapter " + std::to_string(Global::currChapter) +
                            " has no pass");
    else if (PurchaseButtonBattlePass* button = battlePassBuy.Get())
        button->Init(static_cast<PurchaseToken>(static_cast<int>(PurchaseToken::ChapterBP_1) +
                                                Global::currChapter - 1),
                     [self] {
                         if (self) self->OnPurchaseClick();
                     });
    if (lf::Button* b = btnExit.Get()) b->OnClick().AddListener(*this, [this] { OnClose(); });
    if (lf::Button* b = btnDetail.Get()) b->OnClick().AddListener(*this, [this] { OnDetaiClick(); });
}

void UIBattleBuyPass::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), args);
    // The battle waits while the offer is open: a request of 0 under this window's id.
    TimeScaler::PauseGame(GetInstanceID(), false);
    Helper::UIOpenAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    // The last sibling is drawn last, so the offer lies over the other windows under the same
    // parent.
    GetTransform().SetAsLastSibling();
    const int chapter = Global::currChapter;
    const std::string type = BattlePassViews::TypeText(static_cast<BattlePassType>(chapter));
    if (lf::Image* image = imgBp.Get()) image->SetSprite(Helper::GetBattlePassIcon(type + "Bp"));
    const std::string title = RVLocalization::GetText("UIBattlePass_Name") + std::to_string(chapter);
    if (lf::Text* t = txtTitle.Get()) t->SetText(title);
    if (lf::Text* t = txtGetBp.Get())
        t->SetText(RVLocalization::GetText("UIBPDetail_GetBP") + std::to_string(chapter));
    const std::optional<OpenType> kind = Arg<OpenType>(args, 0);
    // The reason for the offer picks the sentence; without a kind, or with another one, the text
    // stays as it was.
    if (lf::Text* t = txtDescribe.Get(); t && kind) {
        if (*kind == OpenType::AutoCruit)
            t->SetText(lf::TextFormat::Format(RVLocalization::GetText("UIBattleBuyPass_GetPass"), title));
        else if (*kind == OpenType::Speed)
            t->SetText(
                lf::TextFormat::Format(RVLocalization::GetText("UIBattleBuyPass_GetPass_4Speed"), title));
    }
}

void UIBattleBuyPass::OnPurchaseClick() {
    // The save decides, not the callback: without the pass in it no message goes out, and the
    // window and the pause stay.
    if (!SaveData::CheckHaveChapterBP(static_cast<BattlePassType>(Global::currChapter))) return;
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GetBattlePass, {});
    OnClose();
}

void UIBattleBuyPass::OnClose() {
    UIBase::OnClose();
    lf::Ref<UIBattleBuyPass> self = this;
    // The pause ends with the close animation, on real time.
    Helper::UICloseAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn).OnComplete([self] {
        if (!self) return;
        // The id and the flag match those of PauseGame in Init, so it is this window's own request
        // that ends.
        TimeScaler::ResumeGame(self->GetInstanceID(), false);
        self->GetGameObject().SetActive(false);
    });
}

void UIBattleBuyPass::OnDetaiClick() {
    Helper::SoundCommonDown();
    // This window is not closed, so the battle stays paused while the detail window is open.
    if (UIBase* window = FUIManager::OpenUI(CommonUI::FUIBPDetail, false)) window->Init(nullptr, {});
}
