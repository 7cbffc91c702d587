/*
 * A tap passes the server-time check, starts a coroutine that plays a rewarded video and waits on
 * Global::inAD, and pays out only when Global::ADResult is 1. Awake and Init both bind the tap,
 * whichever comes first. PointADButtonShow, PointADButtonClick and ProvidePrize are the hooks
 * through which a subclass adds its reports and its prize.
 */
#include "monetisation/ads/ADButtonBase.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/GameHooks.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/Helper.h"

void ADButtonBase::Awake() {
    FindParts();
}

void ADButtonBase::FindParts() {
    if (!btnAD) btnAD = GetGameObject().GetComponent<lf::Button>();
    // While no Button is found bound_ stays false and a later call tries again; once true, it
    // keeps a second listener from starting two videos on one tap.
    if (bound_) return;
    if (lf::Button* button = btnAD.Get()) {
        button->OnClick().AddListener(*this, [this] { OnTap(); });
        bound_ = true;
    }
}

void ADButtonBase::Init(std::function<void()> act) {
    FindParts();
    action = std::move(act);
    // Tests the state as it stands, so a reused button must be enabled before Init to be reported
    // as shown.
    if (Interactable()) PointADButtonShow();
    SDKInterface* sdk = SDKInterface::Instance();
    if (!sdk->HasVideoAD()) sdk->CheckSDKIsHasAD();
}

void ADButtonBase::SetEnable(bool enable) {
    SetInteractable(enable);
}

void ADButtonBase::SetInteractable(bool interactable) {
    if (lf::Button* button = btnAD.Get()) button->SetInteractable(interactable);
}

bool ADButtonBase::Interactable() const {
    const lf::Button* button = btnAD.Get();
    return button && button->Interactable();
}

void ADButtonBase::SetGrey() {
    SetEnable(false);
    OtherComponent::Instance()->SetGray(&GetGameObject());
}

void ADButtonBase::SetNormal() {
    SetEnable(true);
    OtherComponent::Instance()->SetNormal(&GetGameObject());
}

void ADButtonBase::OnTap() {
    if (Helper::IsTimeReady(true))
        StartCoroutine(VideoRoutine());
    else
        Helper::SoundCommonDown();
}

lf::Routine ADButtonBase::VideoRoutine() {
    SDKInterface* sdk = SDKInterface::Instance();
    if (!sdk->HasVideoAD()) {
        sdk->CheckSDKIsHasAD();
        const std::string text = RVLocalization::GetText("UI_ConstText_NETERROR");
        if (lf::SceneManager::GetActiveScene().Name() == "UIScene")
            Helper::ShowCommonMsg(text);
        else
            GameHooks::Get().ShowBattleMsg(text);
        co_return;
    }
    PointADButtonClick();
    Helper::SoundbtnUpstar();
    sdk->ShowRewardAd();
    // Keeps a second tap from starting another routine while this one waits.
    SetInteractable(false);
    // The native side answers between frames; the flag is read once a frame.
    while (Global::inAD)
        co_await lf::NextFrame{};
    // A video closed early grants nothing and leaves the button unusable until its window sets it up.
    if (Global::ADResult != 1) co_return;
    // Comes before ProvidePrize so that a subclass which greys the button there has the last word.
    SetInteractable(true);
    ProvidePrize();
    // A copy: the action may set the button up again, which replaces the kept one.
    if (std::function<void()> run = action) run();
}
