/*
 * Shows a lost climb floor and turns the player's taps into an answer for the climb mode. The
 * parts are looked up once at creation; Init then fills them from a ClimbBattleResult, with one
 * layout for a floor that drops and another for a floor that stays. Taps end in Answer, and the
 * two shortcuts first store in Global which screen the menu should start on. SaveFloor runs later
 * on the still open window and overwrites the texts and the bar that Init set, so both work on the
 * same bar tween.
 */
#include "battle/results/UIClimbDefeat.h"

#include "battle/results/BattleWindowHost.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/HeroState.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/RedPotManager.h"

using Parts = TemplateParts;

void UIClimbDefeat::FindParts() {
    lf::Transform& root = GetTransform();
    mHeroAnimation = Parts::Find<lf::SkeletonGraphic>(root, "mHeroAnimation");
    mBtnExit = Parts::Find<lf::Button>(root, "mBtnExit");
    txtReturnMenu = Parts::Find<lf::Text>(root, "mBtnExit/txtReturnMenu");
    mBtnRestart = Parts::Find<lf::Button>(root, "BtnRestart");
    txtRestart = Parts::Find<lf::Text>(root, "BtnRestart/Text");
    mBtnAD = Parts::Find<lf::Button>(root, "mBtnAD");
    mTxtWatchAD = Parts::Find<lf::Text>(root, "mBtnAD/mTxtWatchAD");
    mTxtCurrStage = Parts::Find<lf::Text>(root, "ClimpPin/txtCurrStage");
    mTxtNextStage = Parts::Find<lf::Text>(root, "ClimpPin/txtNextStage");
    imgSliFg = Parts::Find<lf::Image>(root, "ClimpPin/sliBg/sliFg");
    txtStageDes = Parts::Find<lf::Text>(root, "ClimpPin/txtStageDes");
    txtStrong = Parts::Find<lf::Text>(root, "txtStrong");
    mBtnHero = Parts::Find<lf::Button>(root, "mBtnHero");
    txtStrongHero = Parts::Find<lf::Text>(root, "mBtnHero/txtStrongHero");
    mObjHeroRed = Parts::FindObject(root, "mBtnHero/mObjHeroRed");
    mBtnTalent = Parts::Find<lf::Button>(root, "mBtnTalent");
    txtStrongTalent = Parts::Find<lf::Text>(root, "mBtnTalent/txtStrongTalent");
    mObjTalentRed = Parts::FindObject(root, "mBtnTalent/mObjTalentRed");
}

void UIClimbDefeat::OnCreate() {
    // The fields must be filled before RegisterClickEvents runs, because it skips a button whose
    // field is empty and that button would then stay dead.
    FindParts();
    UIBase::OnCreate();
    ScreenFitComponent::FitPadScale(&GetTransform(), 0.8f);
    ScreenFitComponent::FitPadScale(GetTransform().Find("BG"), 0.8f);
    RVLocalization::GetText(txtStrong.Get(), "UI_UIBattleDefeatText_STRONG", false, false);
    RVLocalization::GetText(txtStrongHero.Get(), "UI_UIBattleDefeatText_HERO_STRONG", false, false);
    RVLocalization::GetText(txtStrongTalent.Get(), "UI_UIBattleDefeatText_TALENT_STRONG", false, false);
    RVLocalization::GetText(txtReturnMenu.Get(), "UI_UIManagerText_RETURNMENU", false, false);
    // Init never touches this label, so it keeps this wording until SaveFloor replaces it.
    RVLocalization::GetText(txtRestart.Get(), "UI_UIManagerText_LASTFLOOR", false, false);
    RVLocalization::GetText(mTxtWatchAD.Get(), "UI_UIClampText_WATCH_AD", false, false);
}

void UIClimbDefeat::RegisterClickEvents() {
    // The shortcut buttons copy this lambda, so a shortcut sounds and answers 0 just like the exit
    // button.
    auto exit = [this] {
        Helper::SoundCommonDown();
        Answer(0);
    };
    if (mBtnExit) mBtnExit->OnClick().AddListener(*this, exit);
    if (mBtnRestart)
        mBtnRestart->OnClick().AddListener(*this, [this] {
            Helper::SoundCommonDown();
            Answer(1);
        });
    if (mBtnHero)
        mBtnHero->OnClick().AddListener(*this, [exit] {
            // Written before exit(), so that whoever handles the answer 0 already finds the screen
            // to open; the talent shortcut does the same with 1.
            Global::UIInitScene = -1;
            exit();
        });
    if (mBtnTalent)
        mBtnTalent->OnClick().AddListener(*this, [exit] {
            Global::UIInitScene = 1;
            exit();
        });
    if (mBtnAD) mBtnAD->OnClick().AddListener(*this, [this] { OnADClick(); });
}

void UIClimbDefeat::Init(Callback callback, std::vector<std::any> args) {
    std::optional<ClimbBattleResult> result = Arg<ClimbBattleResult>(args, 0);
    // Without a result nothing is set up: the base is not initialised, no listener is attached and
    // the texts stay as they were.
    if (!result) return;
    UIBase::Init(std::move(callback), args);
    Listen(result->ChooseAction);
    ShowHeroEnd(mHeroAnimation.Get(), EndAni::Defeat);

    const int f = result->StageAfterChange;
    if (mBtnAD) {
        // The video is offered when the floor really drops and the result allows protection; a
        // floor that stays has nothing to keep.
        mBtnAD->GetGameObject().SetActive(result->ReduceLevel && result->ADProtect);
        // Undoes the lock OnADClick puts on the button, should the same window be filled again.
        mBtnAD->SetInteractable(true);
    }
    if (SDKInterface* sdk = SDKInterface::Instance()) {
        sdk->PointADButtonShow("保存爬塔进度", "保留进度");
        sdk->OnAdjustADShow(AdjustPoint::ClimbFloorSafe);
    }
    if (result->ReduceLevel) {
        // With StageAfterChange 5 the labels read 6 and 5, and the bar sinks from full to half way
        // between them.
        if (mTxtNextStage) mTxtNextStage->SetText(std::to_string(f + 1));
        if (mTxtCurrStage) mTxtCurrStage->SetText(std::to_string(f));
        if (lf::Image* bar = imgSliFg.Get()) {
            // A tween left from an earlier filling would go on writing the fill amount and fight
            // the new value.
            lf::Tweens::Kill(bar);
            bar->SetFillAmount(1);
            // Runs on real time, so a slowed or halted game clock does not hold the bar.
            lf::UiTweens::FillAmountTo(bar, 0.5f, kBarTime).SetEase(lf::Ease::Linear).SetUpdate(true);
        }
        RVLocalization::GetText(txtStageDes.Get(), "UI_UIManagerText_LEVEL_DOWN", false, false);
    } else {
        // A kept floor shows the same number on both labels and a full bar that does not move.
        if (mTxtNextStage) mTxtNextStage->SetText(std::to_string(f));
        if (mTxtCurrStage) mTxtCurrStage->SetText(std::to_string(f));
        if (lf::Image* bar = imgSliFg.Get()) {
            lf::Tweens::Kill(bar);
            bar->SetFillAmount(1);
        }
        RVLocalization::GetText(txtStageDes.Get(), "UI_UIManagerText_LEVEL_PROTECT", false, false);
    }
    if (mObjHeroRed) mObjHeroRed->SetActive(RedPotManager::CheckHeroLevelUp(HeroState::Get().currHero));
    if (mObjTalentRed) mObjTalentRed->SetActive(RedPotManager::CheckCanUpTalent());
}

void UIClimbDefeat::OnADClick() {
    SDKInterface* sdk = SDKInterface::Instance();
    if (sdk && sdk->HasVideoAD()) {
        // Locked before answering, so a second tap cannot send another 2 while the video is
        // pending.
        if (mBtnAD) mBtnAD->SetInteractable(false);
        Answer(2, false);
        return;
    }
    // Also reached when there is no SDK at all: the toast still appears, but the new request below
    // needs the SDK.
    if (BattleWindowHost* host = BattleWindowHost::Require(WindowLabel(), "the no-video toast"))
        host->ShowCommonMsg(RVLocalization::GetText("UI_ConstText_NETERROR"));
    if (sdk) sdk->CheckSDKIsHasAD();
}

// Finds its parts by path again instead of using the fields, so these paths must match those in
// FindParts.
void UIClimbDefeat::SaveFloor(int floorIndex) {
    lf::Transform& root = GetTransform();
    RVLocalization::GetText(Parts::Find<lf::Text>(root, "ClimpPin/txtStageDes").Get(),
                            "UI_UIManagerText_LEVEL_PROTECT", false, false);
    lf::Ref<lf::Text> next = Parts::Find<lf::Text>(root, "ClimpPin/txtNextStage");
    if (lf::Image* bar = Parts::Find<lf::Image>(root, "ClimpPin/sliBg/sliFg").Get()) {
        lf::Tweens::Kill(bar);  // the floor's drop, if it still runs
        // Starts from wherever the drop stopped: cut off after 1 of its 2 seconds the bar stands
        // at 0.75 and fills from there, after the full drop from 0.5.
        lf::UiTweens::FillAmountTo(bar, 1, kSaveBarTime)
            .SetEase(lf::Ease::Linear)
            .SetUpdate(true)
            .OnComplete([next, floorIndex] {
                if (next) next->SetText(std::to_string(floorIndex));
            });
    } else if (next) {
        // With no bar there is no tween to wait for, so the number changes at once.
        next->SetText(std::to_string(floorIndex));
    }
    RVLocalization::GetText(Parts::Find<lf::Text>(root, "BtnRestart/Text").Get(), "UI_UIManagerText_RESTART",
                            false, false);
}
