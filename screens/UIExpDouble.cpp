/*
 * Trades a rewarded video for an hour of doubled gold. Init opens the window and offers the ad if
 * the saved stamp is old enough; a click starts ADDouble, which waits for the video, saves a new
 * stamp and hands over to SetBtnADStage for the countdown. The buff is nothing but the age of that
 * stamp, so the time left is worked out from it and not kept anywhere. The handle cor lets a
 * running countdown be stopped before another one starts.
 */
#include "screens/UIExpDouble.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/AdjustPoint.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"
#include "profile/SaveTimeEnum.h"
#include "screens/UIGame.h"

using Parts = TemplateParts;

namespace {

// True from the full 60th minute on: a stamp 59 minutes 59 seconds old is still inside the buff.
// UIGame::IsInDoubleCoinBuff tests the same stamp with < 60 and SetBtnADStage repeats the >= 60,
// so the three limits must change together.
bool BuffOver() {
    return (Global::DateTimeNow() - SaveData::GetSaveTime(SaveTimeEnum::ADForCoinDouble)).TotalMinutes() >=
           60;
}

}  // namespace

void UIExpDouble::FindParts() {
    transBg = GetTransform().Find("transBg");
    lf::Transform* bg = transBg.Get();
    // Without transBg the other references stay empty, which is why the code below tests the
    // buttons and the picture before using them.
    if (!bg) return;
    btnExit = Parts::Find<lf::Button>(*bg, "btnExit");
    btnAD = Parts::Find<lf::Button>(*bg, "btnAD");
    txtTime = Parts::Find<lf::Text>(*bg, "txtTime");
    txtDoubleDes = Parts::Find<lf::Text>(*bg, "txtDoubleDes");
    txtWatchNow = Parts::Find<lf::Text>(*bg, "btnAD/txtWatchNow");
    txtLeftTime = Parts::Find<lf::Text>(*bg, "txtLeftTime");
    txtTitle = Parts::Find<lf::Text>(*bg, "txtTitle");
    imgBg = Parts::Find<lf::Image>(*bg, "Des/Image");
}

void UIExpDouble::OnCreate() {
    // Comes first, since the picture and the labels are reached through the references it fills.
    FindParts();
    if (imgBg) imgBg->SetSprite(ABOperation::Load<lf::Sprite>("double_03", "ABAtlas/Texture", true));
    RVLocalization::GetText(txtTitle.Get(), "UI_UIExpDoubleText_DOUBLE_GOLD", false, false);
    RVLocalization::GetText(txtDoubleDes.Get(), "UI_UIExpDoubleText_DOUBLE_DES", false, false);
    RVLocalization::GetText(txtWatchNow.Get(), "UI_UIExpDoubleText_WATCH_NOW", false, false);
    RVLocalization::GetText(txtLeftTime.Get(), "UI_UIExpDoubleText_LEFT_TIME", false, false);
    UIBase::OnCreate();
    SDKInterface* sdk = SDKInterface::Instance();
    // With no video at hand the check is made now, before the player can click; ADDouble asks
    // again if there is still none.
    if (sdk && !sdk->HasVideoAD()) sdk->CheckSDKIsHasAD();
}

void UIExpDouble::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
    if (btnAD) btnAD->OnClick().AddListener(*this, [this] { OnADClick(); });
}

// Changes look and clickability together. The look needs an OtherComponent, the interactable flag
// does not, so the button is locked or unlocked even when its look cannot be changed.
void UIExpDouble::SetAdButton(bool live) {
    if (!btnAD) return;
    if (OtherComponent* other = OtherComponent::Instance()) {
        if (live)
            other->SetNormal(&btnAD->GetTransform());
        else
            other->SetGray(&btnAD->GetTransform());
    }
    btnAD->SetInteractable(live);
}

// The ad is on offer again: the button live, the time at zero, the offer reported.
void UIExpDouble::OfferAd() {
    SetAdButton(true);
    RVLocalization::SetText(txtTime.Get(), "00:00");
    if (SDKInterface* sdk = SDKInterface::Instance()) {
        sdk->PointADButtonShow(kPosition, kPositionType);
        sdk->OnAdjustADShow(AdjustPoint::DoubleGold);
    }
}

void UIExpDouble::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent();
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn, fit && fit->IsIpad());
    // Locked first and unlocked only by an expired stamp, so opening the window during a buff
    // leaves the button grey.
    SetAdButton(false);
    if (BuffOver()) {
        OfferAd();
        // A countdown still running would find the hour over at its next pass and call OfferAd
        // again, reporting the same offer twice.
        if (cor.IsRunning()) StopCoroutine(cor);
        cor = {};
    }
}

void UIExpDouble::OnADClick() {
    if (!Helper::IsTimeReady(true)) {
        Helper::SoundCommonDown();
        return;
    }
    Helper::SoundbtnUpstar();
    StartCoroutine(ADDouble());
}

lf::Routine UIExpDouble::ADDouble() {
    SDKInterface* sdk = SDKInterface::Instance();
    if (!sdk || !sdk->HasVideoAD()) {
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_ConstText_NETERROR"));
        if (sdk) sdk->CheckSDKIsHasAD();
        co_return;
    }
    sdk->PointADButtonClick(kPosition, kPositionType);
    sdk->OnAdjustADClick(AdjustPoint::DoubleGold);
    sdk->ShowRewardAd();
    // Keeps a second click from starting another ADDouble during the video. Only the flag changes
    // here; after a success SetBtnADStage sets the grey look as well.
    if (btnAD) btnAD->SetInteractable(false);
    // Relies on inAD being set by the time ShowRewardAd returns. Were it still false, the loop
    // would end at once and ADResult would be read before the video is over.
    while (Global::inAD)
        co_await lf::NextFrame{};
    // Only a video watched to the end buys the buff.
    if (Global::ADResult != 1) co_return;
    // The stamp goes first because the later steps build on it: Write stores it, SetBtnADStage
    // counts from it, and UIGame::SetTxtCtrl tests it when WhenDoubleCoin arrives.
    SaveData::SaveTime(SaveTimeEnum::ADForCoinDouble);
    Helper::ShowCommonMsg(RVLocalization::GetText("UI_UIExpDoubleText_DOUBLE_GOLD_ALREADY"));
    SaveData::Write();
    if (cor.IsRunning()) StopCoroutine(cor);
    cor = StartCoroutine(SetBtnADStage());
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenDoubleCoin, {});
}

// Works out the time left afresh in each pass as one hour minus the stamp's age, so a late tick
// does not add up to an error. A stamp 12 minutes 30 seconds old shows 47:30. Once the age reaches
// 60 minutes the ad is offered again and the routine ends.
lf::Routine UIExpDouble::SetBtnADStage() {
    totalTime = lf::TimeSpan::FromHours(1);
    dateTime = SaveData::GetSaveTime(SaveTimeEnum::ADForCoinDouble);
    SetAdButton(false);
    while (true) {
        if ((Global::DateTimeNow() - dateTime).TotalMinutes() >= 60) {
            OfferAd();
            cor = {};
            co_return;
        }
        RVLocalization::SetText(txtTime.Get(),
                                UIGame::DoubleCoinText(totalTime - (Global::DateTimeNow() - dateTime)));
        co_await lf::WaitForSeconds{1};
    }
}

void UIExpDouble::OnClose() {
    UIBase::OnClose();
    // The window may be destroyed while the closing animation plays, so the callback holds a Ref
    // and checks it before touching anything.
    lf::Ref<UIExpDouble> self = this;
    lf::TweenHandle tween = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    auto done = [self] {
        if (!self) return;
        self->cor = {};
        // Ends the countdown and also an ADDouble still waiting for its video. With cor cleared as
        // well, the next Init finds no old handle to stop.
        self->StopAllCoroutines();
        self->GetGameObject().SetActive(false);
    };
    // Without an active tween no completion would follow and the window would stay visible, so the
    // clean-up then runs directly.
    if (tween.IsActive())
        tween.OnComplete(done);
    else
        done();
}
