/*
 * Runs the menu page from which the side features open, and keeps its mode, gold-double, gift and
 * fortune displays current. OnCreate finds the parts and settles what stays fixed for the page's
 * life; Init refreshes the mode and the buff label at each entry; between entries, global messages
 * call SetTxtCtrl and NewBoyBtnControl. Three clocks run side by side: a routine for the buff, a
 * TimerComponent countdown for the gift and an endless routine for the fortune dot. Both
 * countdowns start from time stamps in SaveData, so a newly created page picks them up at the
 * right point.
 */
#include "screens/UIGame.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/events/TimerComponent.h"
#include "foundation/records/GameSystem.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "profile/RedPotManager.h"
#include "profile/SaveData.h"
#include "profile/SaveTimeEnum.h"
#include "screens/BtnFolderControl.h"
#include "screens/UIMainPanel.h"

using Parts = TemplateParts;

namespace {

// Pads to at least two digits and treats negative values as zero: 7 gives "07", -3 gives "00", and
// 120 stays "120".
std::string TwoDigits(long long value) {
    std::string text = std::to_string(value < 0 ? 0 : value);
    return text.size() < 2 ? "0" + text : text;
}

// Only a RectTransform has an anchored position, so a missing button or one with another kind of
// transform is left where it is.
void Place(const lf::Ref<lf::Button>& button, lf::Vector2 position) {
    if (!button) return;
    if (auto* rect = dynamic_cast<lf::RectTransform*>(&button->GetTransform()))
        rect->SetAnchoredPosition(position);
}

}  // namespace

// The paths start at the page's own object and must match the template's child names, so a child
// that is renamed or moved there needs the same change here.
void UIGame::FindParts() {
    lf::Transform& root = GetTransform();
    btnAchievement = Parts::Find<lf::Button>(root, "transTop/btnAchievement");
    objAchieveRed = Parts::FindObject(root, "transTop/btnAchievement/objAchieveRed");
    btnExpDouble = Parts::Find<lf::Button>(root, "btnExpDouble");
    txtDoubleCoin = Parts::Find<lf::Text>(root, "btnExpDouble/txtDoubleCoin");
    // The animator sits on the button's own object, hence the same path as for btnExpDouble.
    aniDoubleCoin = Parts::Find<lf::Animator>(root, "btnExpDouble");
    btnOther = Parts::Find<BtnFolderControl>(root, "btnOther");
    btnFortune = Parts::Find<lf::Button>(root, "btnOther/transFolder/btnFortune");
    objFortuneRed = Parts::FindObject(root, "btnOther/transFolder/btnFortune/objFortuneRed");
    txtFortune = Parts::Find<lf::Text>(root, "btnOther/transFolder/btnFortune/txtFortune");
    btnEnemy = Parts::Find<lf::Button>(root, "btnOther/transFolder/btnEnemy");
    txtArchive = Parts::Find<lf::Text>(root, "btnOther/transFolder/btnEnemy/txtArchive");
    btnFarm = Parts::Find<lf::Button>(root, "btnOther/transFolder/btnFarm");
    txtFarm = Parts::Find<lf::Text>(root, "btnOther/transFolder/btnFarm/txtFarm");
    btnSignIn = Parts::Find<lf::Button>(root, "transTop/btnSignIn");
    txtSignIn = Parts::Find<lf::Text>(root, "transTop/btnSignIn/txtSignIn");
    btnChallenge = Parts::Find<lf::Button>(root, "btnChallenge");
    imgChallenge = Parts::Find<lf::Image>(root, "btnChallenge/imgChallenge");
    txtChallenge = Parts::Find<lf::Text>(root, "btnChallenge/txtChallenge");
    btnClimb = Parts::Find<lf::Button>(root, "btnClimb");
    txtClimb = Parts::Find<lf::Text>(root, "btnClimb/txtClimb");
    btnNewBoyGift = Parts::Find<lf::Button>(root, "btnNewBoyGift");
    txtNewBoyGift = Parts::Find<lf::Text>(root, "btnNewBoyGift/txtNewBoyGift");
    uiChangeChapter = Parts::FindObject(root, "uiChangeChapter");
    transTop = root.Find("transTop");
    txtAchieve = Parts::Find<lf::Text>(root, "transTop/btnAchievement/txtAchieve");
}

void UIGame::OnCreate() {
    // Comes first, since the labels, the placing and the folder below all work on the references
    // it fills.
    FindParts();
    UIBase::OnCreate();
    RVLocalization::GetText(txtArchive.Get(), "UI_UIGameText_ARCHIVE", false, false);
    RVLocalization::GetText(txtFarm.Get(), "UI_UIGameText_FARM", false, true);
    RVLocalization::GetText(txtAchieve.Get(), "UI_UIGameText_ACHIEVE", false, true);
    RVLocalization::GetText(txtSignIn.Get(), "UI_UIGameText_SIGN_IN", false, false);
    RVLocalization::GetText(txtFortune.Get(), "UI_UIGameText_FORTUNE", false, true);
    RVLocalization::GetText(txtClimb.Get(), "UI_UIGameText_CLIMB", false, false);
    RVLocalization::GetText(txtNewBoyGift.Get(), "UI_UIGameText_NewBoyGift", false, false);
    // Decided once for the page's life.
    if (btnClimb) btnClimb->GetGameObject().SetActive(Helper::CheckSystemUnlock(GameSystem::ClimbTower));
    // Visible while signInIndex is below 5: at 4 the button still shows, at 5 it is gone.
    if (btnSignIn) btnSignIn->GetGameObject().SetActive(SaveData::signInIndex < 5);
    if (ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent()) {
        if (fit->IsIpad()) {
            // The iPad layout moves three buttons and draws the chapter object at 80 percent; on
            // other screens they keep the template's values. TopFit below runs in both cases.
            Place(btnChallenge, {-90, -70});
            Place(btnExpDouble, {65, -55});
            Place(btnNewBoyGift, {-10, 52});
            if (uiChangeChapter) uiChangeChapter->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
        }
        fit->TopFit(transTop.Get());
    }
    // The farm's button, decided once for the page's life (before the folder counts its buttons): shown
    // once the player's progress has opened a farm slot.
    if (btnFarm) {
        // IsRegistered is asked before the hook is called, so without a registered answer the farm
        // counts as closed.
        const bool farmOpen =
            GameHooks::Get().FarmOpenSlots.IsRegistered() && GameHooks::Get().FarmOpenSlots() > 0;
        btnFarm->GetGameObject().SetActive(farmOpen);
    }
    // Sets the gift button's first state; later changes arrive through the NewBoyGiftCanGet
    // message.
    NewBoyBtnControl();
    if (btnOther) btnOther->Init();
}

void UIGame::Start() {
    // FortuneRed never returns. Started from Init, which runs at each entry of the page, it would
    // add one more loop every time.
    StartCoroutine(FortuneRed());
}

// Opens a window with neither callback nor arguments, so it suits only windows whose Init can do
// without both. If there is no manager, or OpenUI gives no window, nothing happens.
void UIGame::OpenById(int id) {
    UIMgr* manager = UIMgr::Instance();
    if (!manager) return;
    if (UIBase* window = manager->OpenUI(static_cast<CommonUI>(id), true)) window->Init(nullptr, {});
}

void UIGame::RegisterClickEvents() {
    // Skips buttons that were not found, so a template without one of them still gets the others
    // wired.
    auto bind = [this](const lf::Ref<lf::Button>& button, std::function<void()> action) {
        if (button) button->OnClick().AddListener(*this, std::move(action));
    };
    bind(btnExpDouble, [this] {
        // Tested at the moment of the click, because the buff can start or run out while the page
        // stays open.
        if (IsInDoubleCoinBuff()) {
            Helper::ShowCommonMsg(RVLocalization::GetText("UI_UIGameText_GOLD_DOUBLE_ALREADY"));
            return;
        }
        OpenById(static_cast<int>(CommonUI::ExpDouble));
        Helper::SoundCommonDown();
    });
    // Builds the click action for one window. The returned lambda copies id, as it runs long after
    // opener and this method have ended and a reference would then point at nothing.
    auto opener = [this](CommonUI id) {
        return [this, id] {
            Helper::SoundCommonDown();
            OpenById(static_cast<int>(id));
        };
    };
    bind(btnFortune, opener(CommonUI::FortuneAD));
    bind(btnEnemy, opener(CommonUI::UIEnemy));
    bind(btnFarm, opener(CommonUI::Farm));
    bind(btnSignIn, opener(CommonUI::SignIn));
    bind(btnChallenge, [this] { OnChallengeClick(); });
    bind(btnClimb, opener(CommonUI::Climp));
    bind(btnNewBoyGift, opener(CommonUI::UINewBoyGiftPanel));
    // The achievement window, opened through the menu's window manager like the side buttons.
    bind(btnAchievement, opener(CommonUI::Achieve));
}

// Each message registered here needs its matching line in OnBeforeDestroy, so that no registration
// outlives the page. WhenDoubleCoin is sent by UIExpDouble::ADDouble once the new stamp is saved,
// which lets the countdown start without a new entry of the page.
void UIGame::RegisterMsgEvents() {
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenDoubleCoin, {this, &UIGame::SetTxtCtrl});
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::NewBoyGiftCanGet, {this, &UIGame::NewBoyBtnControl});
}

void UIGame::OnBeforeDestroy() {
    lf::Ref<IMsgReceiver> self(this);
    QMsgDispatcher::UnRegisterGlobalMsg(self, MsgName::WhenDoubleCoin);
    QMsgDispatcher::UnRegisterGlobalMsg(self, MsgName::NewBoyGiftCanGet);
}

void UIGame::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    // Mode and buff may have changed since the last entry, so both displays are refreshed before
    // the panel's own check runs.
    ShowMode();
    SetTxtCtrl();
    if (UIMgr* manager = UIMgr::Instance())
        if (UIMainPanel* panel = manager->UIMainPanel.Get()) panel->CheckOperation();
}

// ---- mode ----

void UIGame::OnChallengeClick() {
    Helper::SoundCommonDown();
    // The flag is flipped first because ShowMode reads it back, and the message goes out last so
    // that its receivers find the new mode already set.
    Global::SetIsChallenge(!Global::isChallenge());
    SaveData::Write();
    ShowMode();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenChallengeChanged, {});
}

void UIGame::ShowMode() {
    const bool challenge = Global::isChallenge();
    if (imgChallenge) imgChallenge->SetSprite(Helper::GetMainIcon(challenge ? "main_02" : "main_01"));
    RVLocalization::GetText(txtChallenge.Get(),
                            challenge ? "UI_UIGameText_CHALLENGE_MODE" : "UI_UIGameText_NORMAL_MODE", false,
                            false);
}

// ---- gold double ----

bool UIGame::IsInDoubleCoinBuff() {
    // SetTxtCtrl, the countdown and the button's click all ask this one test, so they agree on the
    // moment the buff ends.
    return (Global::DateTimeNow() - SaveData::GetSaveTime(SaveTimeEnum::ADForCoinDouble)).TotalMinutes() < 60;
}

std::string UIGame::DoubleCoinText(lf::TimeSpan left) {
    // Hours are dropped, so this suits spans shorter than an hour: 5 minutes 7 seconds gives
    // "05:07".
    return TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}

void UIGame::SetTxtCtrl(const QMsgDispatcher::ParamList&) {
    // One countdown per page: each entry during the buff would otherwise start one more, of which only
    // the last could ever be stopped.
    if (doubleCoinCor.IsRunning()) StopCoroutine(doubleCoinCor);
    doubleCoinCor = {};
    if (IsInDoubleCoinBuff()) {
        if (aniDoubleCoin) aniDoubleCoin->SetBool(kPlay, false);
        // No countdown is started on an inactive page. If the message comes while the page is
        // hidden, the next Init calls SetTxtCtrl again.
        if (GetGameObject().ActiveInHierarchy()) doubleCoinCor = StartCoroutine(DoubleCoinCountDown());
        return;
    }
    if (aniDoubleCoin) aniDoubleCoin->SetBool(kPlay, true);
    RVLocalization::GetText(txtDoubleCoin.Get(), "UI_UIGameText_GOLD_DOUBLE", false, false);
}

// Tests the buff before each redraw, so about a second after its end at the latest the button has
// its own label and animation back. The time shown is one hour minus the stamp's age: 20 minutes
// 15 seconds after the video it reads 39:45.
lf::Routine UIGame::DoubleCoinCountDown() {
    totalTime = lf::TimeSpan::FromHours(1);
    dateTime = SaveData::GetSaveTime(SaveTimeEnum::ADForCoinDouble);
    while (true) {
        if (!IsInDoubleCoinBuff()) {
            if (aniDoubleCoin) aniDoubleCoin->SetBool(kPlay, true);
            RVLocalization::GetText(txtDoubleCoin.Get(), "UI_UIGameText_GOLD_DOUBLE", false, false);
            // Clears the handle as the routine ends, so that doubleCoinCor stands only for a
            // countdown still under way.
            doubleCoinCor = {};
            co_return;
        }
        if (txtDoubleCoin)
            RVLocalization::SetText(txtDoubleCoin.Get(),
                                    DoubleCoinText(totalTime - (Global::DateTimeNow() - dateTime)));
        co_await lf::WaitForSeconds{1};
    }
}

// ---- new-player gift ----

namespace {

// Without a config the limit is 0 hours, so a saved stamp counts as expired at once and the gift
// button stays hidden.
float GiftHours() {
    const GlobalConfig* config = Global::GetGlobalConfig();
    return config ? config->newBoyGiftTimeLimit : 0;
}

}  // namespace

bool UIGame::NewBoyGiftOverTime() {
    return (Global::DateTimeNow() - SaveData::GetSaveTime(SaveTimeEnum::NewBoyGift)).TotalHours() >=
           GiftHours();
}

lf::TimeSpan UIGame::NewBoyGiftLeftTime() {
    // The limit is cut to whole hours before the stamp's age is taken off: with a limit of 48.5
    // and a stamp 46 hours old, 48 - 46 leaves 2 hours.
    return lf::TimeSpan::FromHours(std::floor(GiftHours())) -
           (Global::DateTimeNow() - SaveData::GetSaveTime(SaveTimeEnum::NewBoyGift));
}

std::string UIGame::NewBoyGiftText(lf::TimeSpan left) {
    std::string text;
    // Uses the total hours, not the hour part, so that days are counted in: 26 hours 5 minutes 9
    // seconds gives "26:05:09", where the hour part alone would read 02.
    if (left.TotalHours() > 1) text = TwoDigits(static_cast<long long>(left.TotalHours())) + ":";
    return text + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}

// A corID of 0 stands for no countdown, so calling this without one, or twice in a row, does
// nothing. The ID is cleared even if the TimerComponent is already gone.
void UIGame::StopGiftCountDown() {
    if (corID == 0) return;
    if (TimerComponent* timers = TimerComponent::Instance()) timers->StopCountDown(corID);
    corID = 0;
}

// Shows the gift button only if the feature is unlocked, the gift has not been bought and its time
// is not over; any one of these failing hides it. It can be called repeatedly, as each message
// does, because it judges the state afresh every time.
void UIGame::NewBoyBtnControl(const QMsgDispatcher::ParamList&) {
    if (!btnNewBoyGift) return;
    if (!Helper::CheckSystemUnlock(GameSystem::NewBoyGift) || SaveData::haveBuyNewBoyGift ||
        NewBoyGiftOverTime()) {
        btnNewBoyGift->GetGameObject().SetActive(false);
        return;
    }
    btnNewBoyGift->GetGameObject().SetActive(true);
    // The old countdown has to go before corID is overwritten; otherwise it could no longer be
    // stopped and two timers would write to the same label.
    StopGiftCountDown();
    // The timer belongs to TimerComponent and may still tick after the page is destroyed, so the
    // callback checks a Ref before calling FrameShow.
    lf::Ref<UIGame> self(this);
    if (TimerComponent* timers = TimerComponent::Instance())
        corID = timers->CreateCountDownTimer(NewBoyGiftLeftTime(), [self](lf::TimeSpan left) {
            if (self) self->FrameShow(left);
        });
}

void UIGame::FrameShow(lf::TimeSpan left) {
    // The tick itself hides the button, so the offer disappears on an open page without any
    // message being sent.
    if (left.TotalSeconds() <= 1) {
        if (btnNewBoyGift) btnNewBoyGift->GetGameObject().SetActive(false);
        return;
    }
    if (txtNewBoyGift) RVLocalization::SetText(txtNewBoyGift.Get(), NewBoyGiftText(left));
}

// ---- fortune red dot ----

lf::Routine UIGame::FortuneRed() {
    while (true) {
        const bool red = RedPotManager::CheckFortuneRed();
        if (objFortuneRed) {
            // The folder's dot follows when the wheel's dot comes on.
            if (red && !objFortuneRed->ActiveSelf())
                QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WatchFortuneADOver, {});
            // Has to come after the test above, where ActiveSelf still holds the state of the
            // previous pass. That way the message goes out once per change from off to on and not
            // every second while the dot is lit.
            objFortuneRed->SetActive(red);
        }
        // Waits in real time, so the dot keeps up even while the game's time scale is slowed or
        // stopped.
        co_await lf::WaitForSecondsRealtime{1};
    }
}
