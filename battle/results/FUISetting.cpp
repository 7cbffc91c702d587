/*
 * Runs the in-battle settings window: switches for sound, music, vibration and battle speed, and
 * the ways to restart or leave. Init copies the saved settings into fields and draws the marks
 * from them; each click handler then changes the setting and redraws its marks. The battle is
 * paused while the window shows and resumed when it is disabled or destroyed. Restart and leave go
 * to the running battle through BattleWindowHost, and a climb already under way asks for
 * confirmation before leaving.
 */
#include "battle/results/FUISetting.h"

#include "battle/results/BattleWindowHost.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/OpenType.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/SettingSwitches.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

using Parts = TemplateParts;

namespace {

// One mark of the pair is shown and the other hidden; either may be missing from the template.
void ShowMarks(const lf::Ref<lf::GameObject>& off, const lf::Ref<lf::GameObject>& on, bool isOn) {
    if (off) off->SetActive(!isOn);
    if (on) on->SetActive(isOn);
}

// Hides `object` when the tween ends, or at once without one.
void HideAfter(const lf::TweenHandle& tween, lf::GameObject* object) {
    // The callback runs after this function has returned, so it holds a Ref and tests it: the
    // object may be destroyed before the tween ends.
    lf::Ref<lf::GameObject> held = object;
    if (tween.IsActive())
        tween.OnComplete([held] {
            if (held) held->SetActive(false);
        });
    else if (object)
        object->SetActive(false);
}

}  // namespace

void FUISetting::FindParts() {
    lf::Transform& root = GetTransform();
    transBg = root.Find("transBg");
    lf::Transform* bg = transBg.Get();
    // Without the panel the lookup stops here, so the confirmation parts below stay empty too,
    // although they hang from the root.
    if (!bg) return;
    mTxtTitle = Parts::Find<lf::Text>(*bg, "mTxtTitle");
    auto toggle = [bg](const char* row, lf::Ref<lf::Button>& button, lf::Ref<lf::GameObject>& off,
                       lf::Ref<lf::GameObject>& on, lf::Ref<lf::Text>& label) {
        const std::string path(row);
        button = Parts::Find<lf::Button>(*bg, path + "/btn");
        off = Parts::FindObject(*bg, path + "/btn/off");
        on = Parts::FindObject(*bg, path + "/btn/on");
        label = Parts::Find<lf::Text>(*bg, path + "/txt");
    };
    toggle("rowSound", btnSound, soundPause, soundStart, txtSound);
    toggle("rowMusic", btnMusic, musicPause, musicStart, txtMusic);
    toggle("rowShake", btnShake, shakePause, shakeStart, txtShake);
    // The speed row's own root is looked up as well in the next step, because Init hides the whole
    // row until the player has come far enough.
    toggle("objSpeedPin", btnSpeed, objSpeedOff, objSpeedOn, txtSpeed);
    objSpeedPin = Parts::FindObject(*bg, "objSpeedPin");
    btnRestart = Parts::Find<lf::Button>(*bg, "btnRestart");
    txtRestart = Parts::Find<lf::Text>(*bg, "btnRestart/txtRestart");
    btnExitGame = Parts::Find<lf::Button>(*bg, "btnExitGame");
    txtExit = Parts::Find<lf::Text>(*bg, "btnExitGame/txtExit");
    btnExit = Parts::Find<lf::Button>(*bg, "btnExit");
    objSecondConfirm = Parts::FindObject(root, "objSecondConfirm");
    transCenter = root.Find("objSecondConfirm/transCenter");
    if (lf::Transform* center = transCenter.Get()) {
        txtLeaveLimit = Parts::Find<lf::Text>(*center, "txtLeaveLimit");
        btnReturn = Parts::Find<lf::Button>(*center, "btnReturn");
        txtReturn = Parts::Find<lf::Text>(*center, "btnReturn/txtReturn");
        btnLeave = Parts::Find<lf::Button>(*center, "btnLeave");
        txtLeaveStill = Parts::Find<lf::Text>(*center, "btnLeave/txtLeaveStill");
    }
}

void FUISetting::OnCreate() {
    FindParts();
    UIBase::OnCreate();
    RVLocalization::GetText(txtSound.Get(), "UI_UISettingText_SOUND", false, false);
    RVLocalization::GetText(txtMusic.Get(), "UI_UISettingText_MUSIC", false, false);
    RVLocalization::GetText(txtShake.Get(), "UI_UISettingText_SHAKE", false, false);
    RVLocalization::GetText(txtSpeed.Get(), "UISetting_4Speed", false, false);
    RVLocalization::GetText(txtRestart.Get(), "UI_UISettingText_RESTART", false, false);
    RVLocalization::GetText(txtExit.Get(), "UI_UISettingText_EXIT", false, false);
    RVLocalization::GetText(txtLeaveLimit.Get(), "UI_UIClampText_LEAVE_LIMIT", false, false);
    RVLocalization::GetText(txtReturn.Get(), "UI_UIClampText_RETURN", false, false);
    RVLocalization::GetText(txtLeaveStill.Get(), "UI_UIClampText_LEFT_STILL", false, false);
    // Taken before SetReturnBtnState can grey the label; read later, it might pick up the disabled
    // colour and never restore the template's.
    if (txtExit) exitLabelColor_ = txtExit->GetColor();
    // A climb offers no restart, so the leave button moves to the horizontal centre of its anchor.
    if (Global::isClimbTower) {
        if (btnRestart) btnRestart->GetGameObject().SetActive(false);
        if (btnExitGame)
            if (auto* rect = dynamic_cast<lf::RectTransform*>(&btnExitGame->GetTransform()))
                rect->SetAnchoredPosition({0, 170});
    }
}

void FUISetting::RegisterClickEvents() {
    auto bind = [this](const lf::Ref<lf::Button>& button, void (FUISetting::*handler)()) {
        if (button) button->OnClick().AddListener(*this, [this, handler] { (this->*handler)(); });
    };
    bind(btnSound, &FUISetting::SoundControl);
    bind(btnMusic, &FUISetting::BGMControl);
    bind(btnShake, &FUISetting::ShakeControl);
    bind(btnSpeed, &FUISetting::SpeedControl);
    bind(btnExit, &FUISetting::OnExitClick);
    bind(btnRestart, &FUISetting::OnRestartClick);
    bind(btnExitGame, &FUISetting::OnExitGameClick);
    bind(btnReturn, &FUISetting::OnReturnClick);
    bind(btnLeave, &FUISetting::OnLeaveClick);
}

void FUISetting::Init(Callback callback, std::vector<std::any> args) {
    // A missing first argument counts as false, which leaves the exit-game button usable.
    std::optional<bool> disable = Arg<bool>(args, 0);
    UIBase::Init(std::move(callback), args);
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    disableReturnBtn = disable.value_or(false);
    SetReturnBtnState(disableReturnBtn);
    SetTitle();
    GetTransform().SetAsLastSibling();
    // Hides a confirmation that was left open when the window was last used.
    if (objSecondConfirm) objSecondConfirm->SetActive(false);

    useSound = SaveData::useSound;
    ShowMarks(soundPause, soundStart, useSound);
    useBGM = SaveData::useBGM;
    ShowMarks(musicPause, musicStart, useBGM);
    useVibrate = SaveData::useVibrate;
    ShowMarks(shakePause, shakeStart, useVibrate);

    // Chapter 1 with stage 3 still hides the speed row; chapter 1 with stage 4, or any stage of
    // chapter 2, shows it.
    if (objSpeedPin)
        objSpeedPin->SetActive(SaveData::maxChapter > 1 ||
                               (SaveData::maxChapter == 1 && SaveData::maxStage >= 4));
    // Without the needed pass the row reads off whatever was saved, and the saved choice is left
    // untouched.
    if (CheckSuperSpeedOpen()) {
        superSpeed = SaveData::superSpeed;
        ShowMarks(objSpeedOff, objSpeedOn, superSpeed);
    } else {
        ShowMarks(objSpeedOff, objSpeedOn, false);
    }
    Pause();
}

void FUISetting::Pause() {
    // The instance ID names this window as the holder of the pause; Resume must pass the same ID
    // to release it.
    TimeScaler::PauseGame(GetInstanceID(), false);
}

void FUISetting::Resume() {
    TimeScaler::ResumeGame(GetInstanceID(), false);
}

void FUISetting::OnEnable() {
    // Also shown again when a window opened over it (the battle-pass window) closes: the battle stays
    // paused whenever this window shows.
    Pause();
}

void FUISetting::OnDisable() {
    Resume();
}

void FUISetting::OnBeforeDestroy() {
    Resume();
}

// Each look set for the disabled state (grey picture, label colour, outline) is undone in the
// enabled one, because the window may be initialised again with the other value.
void FUISetting::SetReturnBtnState(bool disable) {
    lf::Button* exit = btnExitGame.Get();
    if (!exit) return;
    exit->SetInteractable(!disable);
    auto* image = exit->GetGameObject().GetComponent<lf::Image>();
    if (disable)
        Helper::SetGreyMaterial(image);
    else if (image)
        image->SetGrey(false);
    if (lf::Text* label = txtExit.Get()) {
        label->SetColor(disable ? kDisabledLabel : exitLabelColor_);
        if (auto* outline = label->GetGameObject().GetComponent<lf::Outline>()) outline->SetEnabled(!disable);
    }
}

void FUISetting::SetTitle() {
    lf::Text* title = mTxtTitle.Get();
    if (!title) return;
    if (Global::isClimbTower) {
        RVLocalization::SetText(title,
                                lf::TextFormat::Format(RVLocalization::GetText("UI_UIManagerText_LEVEL"),
                                                       std::to_string(SaveData::GetCurrClimbStage())));
        return;
    }
    int shownChapter = 0;
    int shownStage = 0;
    // Turns the running chapter and stage into the numbers meant for display; only the stage goes
    // into the title.
    Helper::GetShowChapterAndStage(Global::currChapter, Global::currStage, shownChapter, shownStage);
    RVLocalization::SetText(title, lf::TextFormat::Format(RVLocalization::GetText("UI_UIManagerText_STAGE"),
                                                          std::to_string(shownStage)));
}

// In a climb any battle pass opens the speed switch. Elsewhere it takes the pass whose enum value
// equals the current chapter number, so BattlePassType and the chapter numbers must stay aligned.
bool FUISetting::CheckSuperSpeedOpen() const {
    if (Global::isClimbTower) return Helper::CheckHaveAnyBattlePass();
    return SaveData::CheckHaveChapterBP(static_cast<BattlePassType>(Global::currChapter));
}

void FUISetting::SoundControl() {
    // The switch gets the present value and the field takes what it returns, so the marks follow
    // the result and not an assumed flip. Music and vibration work the same way.
    useSound = SettingSwitches::Sound(useSound);
    ShowMarks(soundPause, soundStart, useSound);
}

void FUISetting::BGMControl() {
    useBGM = SettingSwitches::Music(useBGM, false);
    ShowMarks(musicPause, musicStart, useBGM);
}

void FUISetting::ShakeControl() {
    useVibrate = SettingSwitches::Vibrate(useVibrate);
    ShowMarks(shakePause, shakeStart, useVibrate);
}

void FUISetting::SpeedControl() {
    Helper::SoundCommonDown();
    // Asked again at each press, because a pass may have been gained since Init. Without one the
    // press opens the purchase window, told that it was the speed switch that led there, and
    // changes no setting.
    if (!CheckSuperSpeedOpen()) {
        if (UIBase* window = FUIManager::OpenUI(CommonUI::FUIBuyBP, true))
            window->Init(nullptr, {OpenType::Speed});
        return;
    }
    // The field is flipped last, since the marks and the saved value are both worked out from its
    // old state: from false, the on mark shows, true is saved, and the field then becomes true.
    ShowMarks(objSpeedOff, objSpeedOn, !superSpeed);
    SaveData::superSpeed = !superSpeed;
    Helper::SoundCommonDown();
    SaveData::Write();
    superSpeed = !superSpeed;
}

void FUISetting::OnExitClick() {
    UIBase::OnClose();
    Helper::SoundCommonDown();
    // The object stays active until the closing tween ends, and hiding it is what leads to
    // OnDisable, and so to Resume.
    HideAfter(Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn), &GetGameObject());
}

void FUISetting::OnRestartClick() {
    Helper::SoundCommonDown();
    BattleWindowHost* host = BattleWindowHost::Require(WindowLabel(), "the restart");
    // Reported before Restart, while the battle being given up can still answer IsInOneMinute.
    // Without a host the report is still sent, with false, and nothing restarts.
    if (SDKInterface* sdk = SDKInterface::Instance())
        sdk->PointRestart(SaveData::maxChapter, SaveData::maxStage, SaveData::challengeOn,
                          host && host->IsInOneMinute());
    if (host) host->Restart();
}

void FUISetting::OnExitGameClick() {
    BattleWindowHost* host = BattleWindowHost::Require(WindowLabel(), "leaving");
    // Only a climb whose first round has begun stops here to ask; the report and the leave below
    // are then skipped. A climb still before its first round, or any other battle, leaves at once.
    if (Global::isClimbTower && host && !host->InFirst()) {
        if (objSecondConfirm) objSecondConfirm->SetActive(true);
        Helper::SoundCommonDown();
        Helper::UIOpenAni(transCenter.Get(), UIOpenOrCloseEnum::CenterBorn);
        return;
    }
    Helper::SoundCommonClose();
    if (SDKInterface* sdk = SDKInterface::Instance())
        sdk->PointLeave(SaveData::maxChapter, SaveData::maxStage, SaveData::challengeOn,
                        host && host->IsInOneMinute());
    if (host) host->ExitWhenPause();
}

void FUISetting::OnReturnClick() {
    Helper::SoundCommonDown();
    // Only the confirmation goes away; the settings window stays open beneath it and the battle
    // stays paused.
    HideAfter(Helper::UICloseAni(transCenter.Get(), UIOpenOrCloseEnum::CenterBorn), objSecondConfirm.Get());
}

void FUISetting::OnLeaveClick() {
    Helper::SoundCommonClose();
    // The player has already confirmed, so this goes straight to the battle without asking InFirst
    // again.
    if (BattleWindowHost* host = BattleWindowHost::Require(WindowLabel(), "leaving")) host->ExitWhenPause();
}
