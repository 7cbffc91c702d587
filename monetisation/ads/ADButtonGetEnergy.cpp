/*
 * The day's count lives in the profile and the waiting bonus in Global::SuperInitEnergy: Start
 * reads both to decide whether to grey the button, and ProvidePrize updates both. SetEnable ties
 * the grey look to the interactable flag, while the base's video flow changes the flag alone.
 */
#include "monetisation/ads/ADButtonGetEnergy.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

void ADButtonGetEnergy::Awake() {
    ADButtonBase::Awake();
    txtGetIt = TemplateParts::Find<lf::Text>(GetTransform(), "txtGetIt");
    txtLeftCount = TemplateParts::Find<lf::Text>(GetTransform(), "txtLeftCount");
}

int ADButtonGetEnergy::WatchedToday() {
    return SaveData::GetADRelatedCount(AdRelatedContent::ADForEnergyBeforeBattle);
}

void ADButtonGetEnergy::ShowCount() {
    // The first number is videos watched, not videos left: after one video the values are 1 and 3.
    RVLocalization::SetText(txtLeftCount.Get(),
                            lf::TextFormat::Format(RVLocalization::GetText("UIPreparefightInGame_LeftTimes"),
                                                   WatchedToday(), kDailyCount));
}

void ADButtonGetEnergy::Start() {
    RVLocalization::GetText(txtGetIt.Get(), "UIPreparefightInGame_GetIt", false, false);
    ShowCount();
    // A waiting bonus blocks the button even with 1 of 3 watched, as the flag cannot hold two.
    if (WatchedToday() >= kDailyCount || Global::SuperInitEnergy) SetEnable(false);
}

void ADButtonGetEnergy::Init(std::function<void()> act) {
    // With 3 watched, 3 < 3 fails: the action is not kept, nothing is reported and no video is
    // requested.
    if (WatchedToday() < kDailyCount) ADButtonBase::Init(std::move(act));
}

void ADButtonGetEnergy::SetEnable(bool enable) {
    ADButtonBase::SetEnable(enable);
    if (enable)
        OtherComponent::Instance()->SetNormal(&GetGameObject());
    else
        OtherComponent::Instance()->SetGray(&GetGameObject());
}

void ADButtonGetEnergy::PointADButtonShow() {
    SDKInterface* sdk = SDKInterface::Instance();
    sdk->PointADButtonShow(kPosition, kPositionType);
    sdk->OnAdjustADShow(AdjustPoint::StartEnergy);
}

void ADButtonGetEnergy::PointADButtonClick() {
    SDKInterface* sdk = SDKInterface::Instance();
    sdk->PointADButtonClick(kPosition, kPositionType);
    sdk->OnAdjustADClick(AdjustPoint::StartEnergy);
}

void ADButtonGetEnergy::ProvidePrize() {
    SaveData::SaveADRelatedCount(AdRelatedContent::ADForEnergyBeforeBattle, WatchedToday() + 1);
    // Greys the button even when videos are left today, since the bonus set next has yet to be
    // used.
    SetEnable(false);
    Global::SuperInitEnergy = true;
    ShowCount();
    // Saves the new count before the base runs the window's action, so profile changes made by
    // that action are not in this write.
    SaveData::Write();
}
