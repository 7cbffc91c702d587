/*
 * Shows granted awards as a row of icons and, for a single award, a title and description chosen
 * by its kind. Init resets what an earlier showing left, reads the arguments, fills the icons and
 * then sets the texts; a chest in first place is stored in boxAward with isBox set. The main
 * button opens that chest, if there is one, and then closes the window. The icons and the closing
 * tween outlast a showing, so Init has to deal with both when the window is used again.
 */
#include "monetisation/rewards/UICommonPrize.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "monetisation/rewards/PrizePopup.h"
#include "monetisation/rewards/UIRewardShowProp.h"

void UICommonPrize::OnCreate() {
    InitDataStructure();
    UIBase::OnCreate();
}

// Each part is searched for only while its reference is empty, so references already set are kept
// and a repeated call is harmless. txtDetail and rectDetail are two components of the same object.
void UICommonPrize::InitDataStructure() {
    lf::Transform& root = GetTransform();
    if (!btnExit) btnExit = TemplateParts::Find<lf::Button>(root, "bg/btnExit");
    if (!btnGetBoxPrize) btnGetBoxPrize = TemplateParts::Find<lf::Button>(root, "bg/btnGetBoxPrize");
    if (!txtTitle) txtTitle = TemplateParts::Find<lf::Text>(root, "bg/txtTitle");
    if (!txtButton) txtButton = TemplateParts::Find<lf::Text>(root, "bg/btnGetBoxPrize/txtButton");
    if (!txtDetail) txtDetail = TemplateParts::Find<lf::Text>(root, "bg/txtDetail");
    if (!rectDetail) rectDetail = TemplateParts::Find<lf::RectTransform>(root, "bg/txtDetail");
    if (!rectBg) rectBg = TemplateParts::Find<lf::RectTransform>(root, "bg");
    if (!layoutBg) layoutBg = TemplateParts::Find<lf::VerticalLayoutGroup>(root, "bg");
    if (!iconParent) {
        lf::Transform* icons = root.Find("bg/icons");
        // Without an icon row in the template the icons go under the window's root, so ShowIcons
        // still gets a parent.
        iconParent = icons ? icons : &root;
    }
}

void UICommonPrize::RegisterClickEvents() {
    if (btnGetBoxPrize) btnGetBoxPrize->OnClick().AddListener(*this, [this] { MainButton(); });
}

void UICommonPrize::Init(Callback callback, std::vector<std::any> args) {
    (void)callback;
    // A close still running would hide the window when it completes, so it is killed before the
    // window is shown again.
    closing_.Kill();
    // An earlier showing that held a chest left the exit disabled.
    if (btnExit) btnExit->SetInteractable(true);
    GetTransform().SetAsLastSibling();
    UIBase::Init(nullptr, {});
    if (rectBg) Helper::UIOpenAni(rectBg.Get(), UIOpenOrCloseEnum::CenterBorn);

    // The awards, then the reason and the source when given.
    PrizePopup::Args read = PrizePopup::Read(*this, args);
    const std::vector<Award>& awards = read.awards;
    method = read.method;
    boxFrom = read.boxFrom;
    // Clears the chest of the last showing, so the button cannot open it for this list of awards.
    isBox = false;
    boxAward = Award();
    const int n = static_cast<int>(awards.size());
    PrizePopup::ShowIcons(
        awards, kIconName, iconParent.Get(), rewardObjs, boxRewardList,
        [](int i, int count, lf::GameObject& icon) {
            // Three icons land at -140, 0 and 140; a single one lands at 0.
            icon.GetTransform().SetLocalPosition({70.0f + 140.0f * i - 70.0f * count, kIconY, 0});
        });

    // The claim caption is set before the award is examined, because HoldChest replaces it with
    // the open-chest caption.
    RVLocalization::GetText(txtButton.Get(), "UI_UICommonPrizeText_GET", false, false);
    if (btnGetBoxPrize) btnGetBoxPrize->GetGameObject().SetActive(true);
    if (n == 1) {
        const Award& award = awards[0];
        const char* title = "UI_UICommonPrizeText_NORMAL";
        switch (award.awardType) {
            case AwardType::NewTalent:
                title = "UI_UICommonPrizeText_TALENT";
                break;
            case AwardType::Chest:
                title =
                    boxFrom == BoxFrom::Farm ? "UI_UICommonPrizeText_GET_REWARD" : "UI_UICommonPrizeText_BOX";
                HoldChest(award);
                break;
            case AwardType::Skill:
                title = "UI_UICommonPrizeText_SKILL_UP";
                break;
            case AwardType::Hero:
                title = "UI_UICommonPrizeText_HERO";
                break;
            case AwardType::TowerAtk:
                title = "UI_UICommonPrizeText_TOWER_ATK";
                break;
            default:
                break;
        }
        if (txtTitle) {
            txtTitle->GetGameObject().SetActive(true);
            RVLocalization::GetText(txtTitle.Get(), title, false, false);
        }
        if (lf::Text* detail = txtDetail.Get()) {
            RVLocalization::SetText(detail, PrizeHelper::GetPropDes(award));
            // The height is measured after the text is set, since it depends on that text. It goes
            // to the label first, then with the layout's insets to the panel; both keep their
            // widths.
            const float height = detail->PreferredHeight();
            if (rectDetail) rectDetail->SetSizeDelta({rectDetail->SizeDelta().x, height});
            if (rectBg) {
                const float insets =
                    layoutBg ? static_cast<float>(layoutBg->Padding().top + layoutBg->Padding().bottom) : 0;
                rectBg->SetSizeDelta({rectBg->SizeDelta().x, height + insets});
            }
        }
    } else if (n > 1) {
        // Only the first award is looked at: a chest there is held as above.
        if (awards[0].awardType == AwardType::Chest) HoldChest(awards[0]);
        if (txtTitle) txtTitle->GetGameObject().SetActive(false);
    }
}

// Switches the window from claiming to opening. The award is copied into the member because Init's
// list is gone by the time the button is pressed.
void UICommonPrize::HoldChest(const Award& award) {
    RVLocalization::GetText(txtButton.Get(), "UI_UICommonPrizeText_OPEN_BOX", false, false);
    boxAward = award;
    isBox = true;
    if (btnExit) btnExit->SetInteractable(false);
    if (btnGetBoxPrize) btnGetBoxPrize->GetGameObject().SetActive(true);
}

void UICommonPrize::MainButton() {
    Helper::SoundCommonDown();
    if (isBox) {
        // Cleared before the chest is opened: the button can still be tapped while the panel
        // shrinks, and a second tap must not grant the chest again.
        isBox = false;
        GetBoxPrize();
    }
    OnClose();
}

void UICommonPrize::GetBoxPrize() {
    // The last argument asks for the talent announcement, which the list window leaves out.
    PrizePopup::OpenChest(boxAward, method, boxFrom, true);
}

lf::Routine UICommonPrize::Close() {
    co_await lf::WaitForSeconds{1.5f};
    OnClose();
}

void UICommonPrize::OnClose() {
    // The handle is kept for Init to kill. When rectBg is empty, the whole window shrinks instead
    // of the panel.
    closing_ = PrizePopup::Close(*this, rectBg.Get());
}

void UICommonPrize::OnBeforeDestroy() {
    // Icons are hidden and reused between showings, so they are destroyed only here, with the
    // window.
    PrizePopup::DestroyIcons(rewardObjs, boxRewardList);
}
