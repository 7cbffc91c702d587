/*
 * Asks the player for a star rating and saves the outcome. Star redraws the row and keeps the
 * number in starSeletct, which BtnAcceptClick reads to choose whether to open the store page and
 * what to report. Accepting and closing both set SaveData::feelbackStage, but only accepting sets
 * feelbacked, while closing saves a time stamp instead. Both end the window through OnClose, which
 * lets the closing animation finish before the object is hidden.
 */
#include "screens/UIFeelbackWindow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/log/LogHelper.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"
#include "profile/SaveTimeEnum.h"

using Parts = TemplateParts;

void UIFeelbackWindow::FindParts() {
    aniTrans = GetTransform().Find("aniTrans");
    lf::Transform* body = aniTrans.Get();
    if (!body) return;
    txtDescr = Parts::Find<lf::Text>(*body, "txtDescr");
    txtTitle = Parts::Find<lf::Text>(*body, "txtTitle");
    txtAccept = Parts::Find<lf::Text>(*body, "btnAccept/txtAccept");
    // Names count from 1, the array from 0: btnStars[0] is "btnStar1" and btnStars[4] is
    // "btnStar5".
    for (std::size_t i = 0; i < btnStars.size(); ++i)
        btnStars[i] = Parts::Find<lf::Button>(*body, "btnStar" + std::to_string(i + 1));
    btnAccept = Parts::Find<lf::Button>(*body, "btnAccept");
    btnClose = Parts::Find<lf::Button>(*body, "btnClose");
}

void UIFeelbackWindow::OnCreate() {
    FindParts();
    UIBase::OnCreate();
}

void UIFeelbackWindow::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    Helper::UIOpenAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    RVLocalization::GetText(txtTitle.Get(), "UI_FeelBack_Title", false, false);
    RVLocalization::GetText(txtDescr.Get(), "UI_FeelBack_Descr", false, false);
    RVLocalization::GetText(txtAccept.Get(), "UI_FeelBack_Accept", false, false);
    // The buttons are bound once: the window is opened again from its cache.
    if (!bound_) {
        // Each listener holds its own copy of n, the index plus one, so the button at index 4
        // calls Star(5). Bound a second time, one click would run Star twice and play its sound
        // twice.
        for (std::size_t i = 0; i < btnStars.size(); ++i)
            if (btnStars[i])
                btnStars[i]->OnClick().AddListener(*this, [this, n = static_cast<int>(i) + 1] { Star(n); });
        if (btnAccept) btnAccept->OnClick().AddListener(*this, [this] { BtnAcceptClick(); });
        if (btnClose) btnClose->OnClick().AddListener(*this, [this] { BtnCloseClick(); });
        bound_ = true;
    }
    // Star hands these two sprites to the images, so they have to be loaded before the first
    // click.
    spStarEmpty = Helper::GetMainIcon("fb_15");
    spStarFull = Helper::GetMainIcon("fb_14");
    if (SDKInterface* sdk = SDKInterface::Instance()) sdk->PointFeelbackOpen();
}

void UIFeelbackWindow::Star(int n) {
    // The whole row is redrawn, so a lower choice also empties stars filled before. Star(3) fills
    // indices 0, 1 and 2, which are below 3, and empties 3 and 4.
    for (std::size_t i = 0; i < btnStars.size(); ++i)
        if (btnStars[i])
            if (auto* image = btnStars[i]->GetGameObject().GetComponent<lf::Image>())
                image->SetSprite(static_cast<int>(i) < n ? spStarFull : spStarEmpty);
    starSeletct = n;
    if (btnAccept) btnAccept->GetGameObject().SetActive(true);
    if (txtDescr) txtDescr->GetGameObject().SetActive(false);
    if (n <= 3)
        Helper::SoundCommonDown();
    else
        Helper::SoundbtnUpstar();
}

void UIFeelbackWindow::BtnAcceptClick() {
    // The same border as for the sounds in Star: 4 and 5 stars lead to the store page, 3 or fewer
    // only close the window.
    if (starSeletct > 3) {
        LogHelper::Log("ToAppStore");
        if (SDKInterface* sdk = SDKInterface::Instance()) sdk->ToAppStore();
    }
    OnClose();
    SaveData::feelbackStage = true;
    SaveData::feelbacked = true;
    SaveData::Write();
    if (SDKInterface* sdk = SDKInterface::Instance()) sdk->PointFeelbackStarAccept(starSeletct);
}

void UIFeelbackWindow::BtnCloseClick() {
    // Leaves feelbacked alone, so the player does not count as having rated. Write follows both
    // changes so that the flag and the stamp are saved together.
    SaveData::feelbackStage = true;
    SaveData::SaveTime(SaveTimeEnum::FeelbackTag);
    SaveData::Write();
    OnClose();
}

void UIFeelbackWindow::OnClose() {
    UIBase::OnClose();
    // The callback may run after the window is gone, so it holds a Ref to the object, not a bare
    // pointer, and hides it only if it still exists.
    lf::Ref<lf::GameObject> self = &GetGameObject();
    lf::TweenHandle tween = Helper::UICloseAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    if (tween.IsActive())
        tween.OnComplete([self] {
            if (self) self->SetActive(false);
        });
    else
        GetGameObject().SetActive(false);
}
