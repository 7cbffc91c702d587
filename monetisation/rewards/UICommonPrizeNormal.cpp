/*
 * Lists granted awards in a grid and closes by itself after a delay, unless the first award is a
 * chest. Init clears the state of the last showing, fills the grid and starts a routine that fits
 * the panel to it. It then either holds the chest for the button or starts the closing timer. Both
 * the timer and the buttons end in OnClose, which stops whatever routines still run.
 */
#include "monetisation/rewards/UICommonPrizeNormal.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/PrizePopup.h"

void UICommonPrizeNormal::OnCreate() {
    InitDataStructure();
    UIBase::OnCreate();
}

void UICommonPrizeNormal::InitDataStructure() {
    lf::Transform& root = GetTransform();
    if (!btnExit) btnExit = TemplateParts::Find<lf::Button>(root, "bg/btnExit");
    if (!btnGetBoxPrize) btnGetBoxPrize = TemplateParts::Find<lf::Button>(root, "bg/btnGetBoxPrize");
    if (!txtTitle) txtTitle = TemplateParts::Find<lf::Text>(root, "bg/txtTitle");
    if (!txtOpenBox) txtOpenBox = TemplateParts::Find<lf::Text>(root, "bg/btnGetBoxPrize/txtOpenBox");
    if (!grid) grid = TemplateParts::Find<lf::GridLayoutGroup>(root, "bg/grid");
    if (!rectBg) rectBg = TemplateParts::Find<lf::RectTransform>(root, "bg");
    // This button has one use here, so its caption is set once and not at each showing.
    RVLocalization::GetText(txtOpenBox.Get(), "UI_UICommonPrizeText_OPEN_BOX", false, false);
}

void UICommonPrizeNormal::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
    if (btnGetBoxPrize)
        btnGetBoxPrize->OnClick().AddListener(*this, [this] {
            // The chest is granted and its window opened before this one starts to close.
            GetBoxPrize();
            OnClose();
        });
}

void UICommonPrizeNormal::Init(Callback callback, std::vector<std::any> args) {
    (void)callback;
    closing_.Kill();
    // A timer left from an earlier showing would close this one too early.
    StopAllCoroutines();
    if (btnExit) btnExit->SetInteractable(true);
    if (btnGetBoxPrize) btnGetBoxPrize->GetGameObject().SetActive(false);
    GetTransform().SetAsLastSibling();
    UIBase::Init(nullptr, {});
    if (rectBg) Helper::UIOpenAni(rectBg.Get(), UIOpenOrCloseEnum::CenterBorn);

    PrizePopup::Args read = PrizePopup::Read(*this, args);
    const std::vector<Award>& awards = read.awards;
    method = read.method;
    boxFrom = read.boxFrom;
    boxAward = Award();
    const int n = static_cast<int>(awards.size());
    PrizePopup::ShowIcons(awards, kIconName, grid ? &grid->GetTransform() : &GetTransform(), rewardObjs,
                          boxRewardList);
    StartCoroutine(FitBackground());

    RVLocalization::GetText(txtTitle.Get(), "UI_UICommonPrizeNormalText_GET_REWARD", false, false);
    if (n > 0 && awards[0].awardType == AwardType::Chest) {
        // A chest waits for its button; the window cannot be left without opening it.
        boxAward = awards[0];
        if (btnExit) btnExit->SetInteractable(false);
        if (btnGetBoxPrize) btnGetBoxPrize->GetGameObject().SetActive(true);
        // Returning here skips the timer, so the window stays until the button is pressed. Only
        // the first award is tested; a chest further down the list does not hold the window.
        return;
    }
    StartCoroutine(Close());
}

lf::Routine UICommonPrizeNormal::FitBackground() {
    // The grid has laid the icons out by the end of the frame.
    co_await lf::EndOfFrame{};
    // The height includes the grid's padding: five awards make two rows, so 2 x 120 + 20 + 40 =
    // 300, while up to four give 160. The width stays as built.
    if (rectBg && grid) rectBg->SetSizeDelta({rectBg->SizeDelta().x, grid->PreferredHeight()});
}

lf::Routine UICommonPrizeNormal::Close() {
    co_await lf::WaitForSeconds{kCloseDelay};
    OnClose();
}

void UICommonPrizeNormal::GetBoxPrize() {
    // Uses the chest, reason and source that Init stored; false leaves out the talent
    // announcement.
    PrizePopup::OpenChest(boxAward, method, boxFrom, false);
}

void UICommonPrizeNormal::OnClose() {
    // Leaving by the exit button also cancels the pending timer, because the shared close stops
    // the window's routines first.
    closing_ = PrizePopup::Close(*this, rectBg.Get());
}

void UICommonPrizeNormal::OnBeforeDestroy() {
    PrizePopup::DestroyIcons(rewardObjs, boxRewardList);
}
