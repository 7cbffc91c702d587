/*
 * Init is where the paths meet: it keeps the settings, then picks None, Enable or Prepare from the
 * profile's count and time stamp. Prepare runs a countdown that leads to Enable by itself. A tap
 * plays a video, pays out and saves if it was watched to the end, then calls Init again with the
 * same settings, so the state is rebuilt from the profile.
 */
#include "monetisation/ads/CommonADButton.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

using lf::TimeSpan;

void CommonADButton::Awake() {
    oneSecondTime = TimeSpan::FromSeconds(1);
    FindParts();
}

void CommonADButton::FindParts() {
    lf::Transform& root = GetTransform();
    if (!btnAD) btnAD = GetGameObject().GetComponent<lf::Button>();
    if (!txtFreshTime) txtFreshTime = TemplateParts::Find<lf::Text>(root, "txtFreshTime");
    if (!txtAdLeftTime) txtAdLeftTime = TemplateParts::Find<lf::Text>(root, "txtAdLeftTime");
    // Init may come before Awake and both call this; the flag keeps the tap to one listener.
    if (bound_) return;
    if (lf::Button* button = btnAD.Get()) {
        button->OnClick().AddListener(*this, [this] { OnTap(); });
        bound_ = true;
    }
}

void CommonADButton::Init(SaveTimeEnum timeClass, AdRelatedContent adClass, int totalCount,
                          std::function<void()> afterADWatch) {
    FindParts();
    currTimeClass = timeClass;
    currADClass = adClass;
    currADTotalCount = totalCount;
    CurrafterADWatch = std::move(afterADWatch);
    // Called for its request to the native side; the result is ignored, so an enabled button may
    // have no video ready and VideoRoutine checks again.
    HaveAD();
    // Runs once per button, so an interval a subclass changes later survives the set-up after each
    // video.
    if (!set) {
        set = true;
        SetWatchInterval();
    }
    // Checked before the cool-down: with the day's videos used up the button shows None, however
    // recent the last one was.
    if (!IsHaveADCount()) {
        WhenADNone();
        return;
    }
    const TimeSpan since = Global::DateTimeNow() - SaveData::GetSaveTime(currTimeClass);
    // With an interval of 10, a stamp 9.5 minutes old gives Prepare and one exactly 10 minutes old
    // gives Enable.
    if (since.TotalMinutes() >= adWatchInterval)
        WhenAdEnable();
    else
        WhenADPrepare();
}

void CommonADButton::SetWatchInterval() {
    const GlobalConfig* config = Global::GetGlobalConfig();
    // Without a config there is no cool-down.
    adWatchInterval = config ? config->ADInterval : 0;
}

int CommonADButton::GetADLeftCount() const {
    // Can fall below zero if the total is lowered: 3 allowed and 4 counted gives -1, which
    // IsHaveADCount treats as none left.
    return currADTotalCount - SaveData::GetADRelatedCount(currADClass);
}

bool CommonADButton::HaveAD() {
    SDKInterface* sdk = SDKInterface::Instance();
    if (sdk->HasVideoAD()) return true;
    sdk->CheckSDKIsHasAD();
    return false;
}

void CommonADButton::ShowADPointer() {
    if (adState == ADState::Enable && IsHaveADCount()) PointADButtonShow();
}

void CommonADButton::WriteSaveData() {
    SaveData::SaveADRelatedCount(currADClass, SaveData::GetADRelatedCount(currADClass) + 1);
    SaveData::SaveTime(currTimeClass);
    SaveData::Write();
}

void CommonADButton::SetInteractable(bool interactable) {
    if (lf::Button* button = btnAD.Get()) button->SetInteractable(interactable);
}

void CommonADButton::ShowLeftCount() {
    RVLocalization::SetText(
        txtAdLeftTime.Get(),
        lf::TextFormat::Format(RVLocalization::GetText("UI_CommonADButtonText_LEFTADTIME"),
                               GetADLeftCount()));
}

void CommonADButton::WhenAdEnable() {
    adState = ADState::Enable;
    PointADButtonShow();
    SetInteractable(true);
    OtherComponent::Instance()->SetNormal(&GetGameObject());
    RVLocalization::GetText(txtFreshTime.Get(), "UI_CommonADButtonText_ADREADY", false, false);
    ShowLeftCount();
    // A set-up can enable the button while a countdown still waits; stopping it lets the next
    // cool-down start its own.
    if (corCountTime.IsRunning()) StopCoroutine(corCountTime);
}

void CommonADButton::WhenADPrepare() {
    adState = ADState::Prepare;
    SetInteractable(false);
    ShowLeftCount();
    // The whole seconds since the stamp; a stamp ahead of the clock (a profile written under another
    // clock) counts as just now, so the cool-down is never longer than its interval.
    const TimeSpan since = Global::DateTimeNow() - SaveData::GetSaveTime(currTimeClass);
    const std::int64_t seconds = std::max<std::int64_t>(0, since.Ticks() / TimeSpan::kTicksPerSecond);
    // With an interval of 10 and 90.7 seconds gone, seconds is 90 and 600 - 90 leaves 510, shown
    // as 00:08:30. The widening comes before the multiplication, so a large interval does not
    // overflow an int.
    nextFreshTime =
        TimeSpan((static_cast<std::int64_t>(adWatchInterval) * 60 - seconds) * TimeSpan::kTicksPerSecond);
    sbTime.clear();
    // A running countdown is kept, as it reads nextFreshTime on each pass and goes on from the new
    // value; a second one would take off two seconds at a time.
    if (!corCountTime.IsRunning()) corCountTime = StartCoroutine(AdForBox());
}

void CommonADButton::WhenADNone() {
    // A countdown under way is not stopped here; it ends itself once it sees the state is no
    // longer Prepare.
    adState = ADState::None;
    SetInteractable(false);
    OtherComponent::Instance()->SetGray(&GetGameObject());
    RVLocalization::GetText(txtFreshTime.Get(), "UI_CommonADButtonText_ADNONE", false, false);
    ShowLeftCount();
}

lf::Routine CommonADButton::AdForBox() {
    while (adState == ADState::Prepare) {
        sbTime = lf::TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", nextFreshTime.Hours(),
                                        nextFreshTime.Minutes(), nextFreshTime.Seconds());
        RVLocalization::SetText(txtFreshTime.Get(), sbTime);
        // Real time: the cool-down runs by the server clock, which pauses do not stop.
        co_await lf::WaitForSecondsRealtime{1};
        // A set-up during the wait may have left the cool-down (no videos left): then it stays as set.
        if (adState != ADState::Prepare) break;
        nextFreshTime -= oneSecondTime;
        // From one second left this reaches zero, and the change to Enable also ends the loop.
        if (nextFreshTime.Ticks() <= 0) WhenAdEnable();
    }
}

void CommonADButton::OnTap() {
    if (Helper::IsTimeReady(true))
        StartCoroutine(VideoRoutine());
    else
        Helper::SoundCommonDown();
}

lf::Routine CommonADButton::VideoRoutine() {
    Helper::SoundbtnUpstar();
    if (!IsHaveADCount()) co_return;
    SDKInterface* sdk = SDKInterface::Instance();
    if (!sdk->HasVideoAD()) {
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_ConstText_NETERROR"));
        sdk->CheckSDKIsHasAD();
        co_return;
    }
    PointADButtonClick();
    sdk->ShowRewardAd();
    SetInteractable(false);
    // The native side answers between frames; the flag is read once a frame.
    while (Global::inAD)
        co_await lf::NextFrame{};
    // After a video closed early neither count nor stamp moves, so the set-up below can offer the
    // button again without a new cool-down.
    if (Global::ADResult == 1) {
        SetInteractable(true);
        ProvidePrize();
        if (std::function<void()> run = CurrafterADWatch) run();
        // Comes last so that profile changes made by the prize and the action go into the same
        // write. Both still see the old count: with 3 a day and 1 counted, GetADLeftCount gives 2
        // until this line.
        WriteSaveData();
    }
    // Watched or not, the state and texts are set anew from the profile.
    Init(currTimeClass, currADClass, currADTotalCount, CurrafterADWatch);
}
