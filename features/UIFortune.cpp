/*
 * Runs a prize wheel window. A tap on the video button goes through CheckAD to ADStart, which
 * waits for the video to end and then has GetReward draw, save and show a prize. The prize is
 * already saved while the wheel still turns, so animation and sounds only play out a settled
 * result. GetReward ends in ADBtnInit, which rebuilds the button from the saved spin count and
 * last video time, so both must be saved before it runs. BuildWindow makes the parts that
 * FindParts looks up by name.
 */
#include "features/UIFortune.h"

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/text/EnumNames.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioName.h"
#include "foundation/bridge/AdjustPoint.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/events/TimerComponent.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/GameSystem.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/PropType.h"
#include "foundation/records/ResourceType.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/AllPropDes.h"
#include "monetisation/rewards/PrizeContent.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "profile/AdRelatedContent.h"
#include "profile/SaveData.h"
#include "units/props/ItemSkill03.h"
#include "units/props/ItemSkillData.h"

using Parts = TemplateParts;

// The paths must match the names given in BuildWindow. Without "transBg" the search stops and the
// references stay empty, which is why the other methods test a part before using it.
void UIFortune::FindParts() {
    transBg = GetTransform().Find("transBg");
    lf::Transform* bg = transBg.Get();
    if (!bg) return;
    btnADVideo = Parts::Find<lf::Button>(*bg, "btnADVideo");
    ani = Parts::Find<lf::Animator>(*bg, "wheel");
    objReward = Parts::FindObject(*bg, "objReward");
    btnExit = Parts::Find<lf::Button>(*bg, "btnExit");
    btnFree = Parts::Find<lf::Button>(*bg, "btnFree");
    reward = Parts::FindObject(*bg, "objReward/reward");
    imgReward = Parts::Find<lf::Image>(*bg, "objReward/reward/imgReward");
    txtDes = Parts::Find<lf::Text>(*bg, "objReward/txtDes");
    txtLeftTime = Parts::Find<lf::Text>(*bg, "txtLeftTime");
    txtTime = Parts::Find<lf::Text>(*bg, "btnADVideo/txtTime");
    commonProp = Parts::Find<UICommonProp>(*bg, "objReward/reward/commonProp");
    txtGetProp = Parts::Find<lf::Text>(*bg, "objReward/txtGetProp");
    // The array counts from 0 and the sectors from 1: element 0 holds the label of
    // "wheel/sector1", element 5 that of "wheel/sector6".
    for (std::size_t i = 0; i < txtRewardCount.size(); ++i)
        txtRewardCount[i] = Parts::Find<lf::Text>(*bg, "wheel/sector" + std::to_string(i + 1) + "/txtCount");
    title1 = Parts::Find<lf::Text>(*bg, "title1");
    title2 = Parts::Find<lf::Text>(*bg, "title2");
    txtFree = Parts::Find<lf::Text>(*bg, "btnFree/txtFree");
}

void UIFortune::OnCreate() {
    // The parts come first, since SetStaticText writes into the labels found here.
    FindParts();
    SetStaticText();
    UIBase::OnCreate();
}

void UIFortune::SetStaticText() {
    RVLocalization::GetText(txtFree.Get(), "UI_UIFortuneText_FREE", false, false);
    RVLocalization::GetText(txtGetProp.Get(), "UI_UIFortuneText_GET_PRIZE", false, false);
    RVLocalization::GetText(title1.Get(), "UI_UIFortuneText_TITLE1", false, false);
    RVLocalization::GetText(title2.Get(), "UI_UIFortuneText_TITLE2", false, false);
    // The labels read the same ADFortuneCount list from which GetReward pays, so the amount on a
    // sector is the amount granted. A list shorter than six leaves the remaining labels as they
    // were.
    const GlobalConfig* tuning = Global::GetGlobalConfig();
    for (std::size_t i = 0; i < txtRewardCount.size(); ++i)
        if (tuning && i < tuning->ADFortuneCount.size())
            RVLocalization::SetText(txtRewardCount[i].Get(), "x" + std::to_string(tuning->ADFortuneCount[i]));
}

void UIFortune::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
    if (btnADVideo) btnADVideo->OnClick().AddListener(*this, [this] { CheckAD(); });
    if (btnFree) btnFree->OnClick().AddListener(*this, [this] { FreeFortune(); });
}

void UIFortune::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    // OnClose switches the animator off, so a window opened again must switch it back on or the
    // wheel would not turn.
    if (lf::Animator* wheel = ani.Get()) wheel->SetEnabled(true);
    ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent();
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn, fit && fit->IsIpad());
    SDKInterface* sdk = SDKInterface::Instance();
    // ADStart turns a tap away while there is no video, so the SDK is asked to check as soon as
    // the window opens.
    if (sdk && !sdk->HasVideoAD()) sdk->CheckSDKIsHasAD();
    ADBtnInit();
}

int UIFortune::GetLeftTime() {
    // Read from the save on each call, because the count can change outside this window. With 2
    // spins counted the answer is 3; a count above 5 gives a negative number, so callers compare
    // with <= 0.
    useTime = SaveData::GetADRelatedCount(AdRelatedContent::MainADCount);
    return kSpinsADay - useTime;
}

lf::TimeSpan UIFortune::GetLeftCoolDownTime() {
    // The interval is read from the tuning once and then kept for the life of the window. Without
    // tuning it is 0 and there is no wait.
    if (!totalTimeSet) {
        const GlobalConfig* tuning = Global::GetGlobalConfig();
        TotalTime = lf::TimeSpan::FromMinutes(tuning ? tuning->ADInterval : 0);
        totalTimeSet = true;
    }
    // With an interval of 10 minutes and the last video spin 4 minutes ago this gives 6 minutes;
    // after 12 minutes it gives minus 2, which callers take as ready.
    return TotalTime - (Global::DateTimeNow() - SaveData::GetFortuneADTime());
}

bool UIFortune::IsInCoolDown() {
    // Exactly zero counts as over, in agreement with the <= test in ADBtnInit.
    return GetLeftCoolDownTime() > lf::TimeSpan();
}

void UIFortune::StopCountDown() {
    // An id of 0 means that no countdown is running. Clearing it after the stop makes a second
    // call harmless, as when OnClose follows ADBtnInit.
    if (corID == 0) return;
    if (TimerComponent* timer = TimerComponent::Instance()) timer->StopCountDown(corID);
    corID = 0;
}

// Reached from ADBtnInit when no wait is left and from FrameShow when the countdown runs out.
// Either way the showing is reported to the SDK, and a grey look left by a day without spins is
// taken off.
void UIFortune::ADReady() {
    if (SDKInterface* sdk = SDKInterface::Instance()) {
        sdk->PointADButtonShow(kPosition, kPositionType);
        sdk->OnAdjustADShow(AdjustPoint::Lotty);
    }
    RVLocalization::GetText(txtTime.Get(), "UI_UIFortuneText_ADREADY", false, false);
    if (lf::Button* button = btnADVideo.Get()) {
        if (OtherComponent* other = OtherComponent::Instance()) other->SetNormal(&button->GetTransform());
        button->SetInteractable(true);
    }
}

void UIFortune::ADBtnInit() {
    const int left = GetLeftTime();
    RVLocalization::SetText(
        txtLeftTime.Get(),
        lf::TextFormat::Format(RVLocalization::GetText("UI_UIFortuneText_LEFT_TIME"), left));
    // The old countdown goes before any branch is taken; otherwise its next tick would overwrite
    // the "none left" text, or two timers would write to the same label.
    StopCountDown();
    lf::Button* button = btnADVideo.Get();
    if (left <= 0) {
        RVLocalization::GetText(txtTime.Get(), "UI_UIFortuneText_ADNONE", false, false);
        if (button) {
            if (OtherComponent* other = OtherComponent::Instance()) other->SetGray(&button->GetTransform());
            button->SetInteractable(false);
        }
        return;
    }
    const lf::TimeSpan coolDown = GetLeftCoolDownTime();
    if (coolDown <= lf::TimeSpan()) {
        ADReady();
        return;
    }
    // During the wait the button is only made untappable; its label is filled by the countdown's
    // ticks.
    if (button) button->SetInteractable(false);
    if (TimerComponent* timer = TimerComponent::Instance()) {
        // The timer belongs to another component and may tick after the window is gone, so the
        // callback holds a reference and tests it each time.
        lf::Ref<UIFortune> self = this;
        corID = timer->CreateCountDownTimer(coolDown, [self](lf::TimeSpan remaining) {
            if (UIFortune* window = self.Get()) window->FrameShow(remaining);
        });
    }
}

void UIFortune::FrameShow(lf::TimeSpan left) {
    // The last second already counts as ready, so the label goes from "00:02" straight to the
    // ready text. At 90 seconds left it shows "01:30" followed by the suffix.
    if (left.TotalSeconds() <= 1) {
        ADReady();
        return;
    }
    RVLocalization::SetText(txtTime.Get(),
                            left.ToString("mm\\:ss") + RVLocalization::GetText("UI_UIFortuneText_GETAWARD"));
}

// The cool-down is not tested here: ADBtnInit keeps the button untappable while it runs. The spin
// count is read again because it may have changed since the button was drawn.
void UIFortune::CheckAD() {
    if (!Helper::IsTimeReady(true)) {
        Helper::SoundCommonDown();
        return;
    }
    if (GetLeftTime() <= 0) {
        Helper::SoundLackMoney();
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_UIFortuneText_ADFULL"));
        return;
    }
    StartCoroutine(ADStart());
    Helper::SoundbtnUpstar();
}

lf::Routine UIFortune::ADStart() {
    SDKInterface* sdk = SDKInterface::Instance();
    if (!sdk || !sdk->HasVideoAD()) {
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_ConstText_NETERROR"));
        if (sdk) sdk->CheckSDKIsHasAD();
        co_return;
    }
    // Puts the wheel back at rest, so that a second spin in the same opening does not start from
    // the sector where the last one stopped.
    if (lf::Animator* wheel = ani.Get()) wheel->Play(kIdle);
    // Turned off before the video starts, so that another tap cannot start a second ADStart beside
    // this one.
    if (btnADVideo) btnADVideo->SetInteractable(false);
    sdk->PointADButtonClick(kPosition, kPositionType);
    sdk->OnAdjustADClick(AdjustPoint::Lotty);
    sdk->ShowRewardAd();
    // Gives up the frame until inAD is cleared; ADResult is read only after that, when the video's
    // outcome is known.
    while (Global::inAD)
        co_await lf::NextFrame{};
    // Only a video watched to the end spins the wheel (one closed early leaves the button off until the
    // window opens again); either way the menu's red dots look again.
    if (Global::ADResult == 1) {
        // The time is saved before GetReward because the ADBtnInit at its end reads it: the new
        // countdown then starts from the full interval. In the other order the button would be
        // judged by the previous spin.
        SaveData::SaveFortuneADTime();
        GetReward();
        StartCoroutine(LotterySoundPlay());
        StartCoroutine(Close());
    }
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WatchFortuneADOver, {});
}

void UIFortune::FreeFortune() {
    // A free spin is one of the day's spins too: with none left it gives nothing.
    if (GetLeftTime() <= 0) {
        Helper::SoundLackMoney();
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_UIFortuneText_ADFULL"));
        return;
    }
    GetReward();
    StartCoroutine(LotterySoundPlay());
    StartCoroutine(Close());
    // This has to follow GetReward. A free spin does not move the time of the last video spin, so
    // ADBtnInit may just have made the video button live again.
    if (btnADVideo) btnADVideo->SetInteractable(false);
}

void UIFortune::ShowGoldText(int amount) {
    // Gold from the wheel and gold given as a replacement share this text, so both read alike.
    sb = RVLocalization::GetText("UI_UIFortuneText_GOLD_X") + std::to_string(amount);
    RVLocalization::SetText(txtDes.Get(), sb);
}

// One draw decides everything: the same index picks the wheel's trigger, the amount and the kind
// of prize. The grant is made inside the switch, and the spin is counted after it whichever case
// ran.
void UIFortune::GetReward() {
    // Before talents are unlocked the draw is among a prop, gold and diamonds, with equal odds.
    // Range leaves out its upper bound, so Range(0, 3) gives 0 to 2 and Range(1, 7) gives 1 to 6.
    static constexpr int kWithoutTalents[] = {1, 5, 6};
    const int index = Helper::CheckSystemUnlock(GameSystem::Talent)
                          ? lf::Random::Range(1, 7)
                          : kWithoutTalents[lf::Random::Range(0, 3)];
    if (lf::Animator* wheel = ani.Get()) wheel->SetTrigger("Roll" + std::to_string(index));
    const GlobalConfig* tuning = Global::GetGlobalConfig();
    // Prizes count from 1 and the list from 0, so prize 4 takes element 3. If the list is too
    // short an error is logged and the amount stays 0, but the spin goes on and is counted.
    int n = 0;
    if (tuning && static_cast<std::size_t>(index) <= tuning->ADFortuneCount.size())
        n = tuning->ADFortuneCount[static_cast<std::size_t>(index - 1)];
    else
        lf::Debug::LogError("UIFortune: ADFortuneCount has no amount for prize " + std::to_string(index));
    // The icon's award only says what to draw; its number is left at 0 because txtDes carries the
    // amount.
    Award icon;
    switch (index) {
        case 1: {
            Helper::SaveProp(PropType::PropThree, n, kMethod);
            // The prop's asset is of its own kind ("$type" "ItemSkill03"), read as that prop reads it.
            auto prop = ABOperation::Load<ItemSkill03::Data>("ItemSkill0" + std::to_string(3),
                                                             ItemSkillData::kBundle);
            sb = prop ? RVLocalization::GetText(prop->Name) : std::string();
            RVLocalization::SetText(txtDes.Get(), sb);
            icon = Award(AwardType::Prop, 0, "3");
            break;
        }
        case 2:
        case 5:
            Helper::SaveDiamondOrGold(ResourceType::Gold, n, kMethod, false, true);
            ShowGoldText(n);
            icon = Award(AwardType::Gold, 0, "");
            break;
        // For talents and hero pieces the helper does the granting and the text itself, since
        // either may turn into a replacement; the icon must follow what was really given.
        case 3:
            icon = RandomTalent(2, n);
            break;
        case 4:
            icon = RandomHeroPiece(n);
            break;
        default:
            Helper::SaveDiamondOrGold(ResourceType::Diamond, n, kMethod, false, true);
            sb = RVLocalization::GetText("UI_UIFortuneText_DIAMOND_X") + std::to_string(n);
            RVLocalization::SetText(txtDes.Get(), sb);
            icon = Award(AwardType::Diamond, 0, "");
            break;
    }
    if (UICommonProp* prop = commonProp.Get()) prop->Init(icon, false);
    // Counted and written before ADBtnInit, which reads the count back. After the fifth spin 4
    // becomes 5, GetLeftTime gives 0 and the button turns grey at once.
    useTime = SaveData::GetADRelatedCount(AdRelatedContent::MainADCount);
    SaveData::SaveADRelatedCount(AdRelatedContent::MainADCount, useTime + 1);
    SaveData::Write();
    ADBtnInit();
}

Award UIFortune::RandomTalent(int rarity, int count) {
    const Award drawn = PrizeContent::GetSingleRandomTalent("TTW" + std::to_string(rarity));
    // A gold answer is the sign that no talent could be drawn. The drawn award is then dropped,
    // and neither count nor WhenGetTalent applies.
    if (drawn.awardType == AwardType::Gold) {
        // Nothing of the pool is left to draw: the replacement, granted without a display of its own.
        const Award replacement = PrizeHelper::AllFullReplaceAward(true);
        Helper::SaveResource(replacement, kMethod, false);
        ShowGoldText(replacement.Amount());
        return Award(AwardType::Gold, 0, "");
    }
    // The draw chooses which talent; how many pieces comes from the wheel's amount, not from the
    // drawn award.
    Helper::SaveTalentPiece(drawn.rewardThingType, kMethod, count);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGetTalent, {});
    sb = PrizeHelper::GetRewardName(drawn) + " x " + std::to_string(count);
    RVLocalization::SetText(txtDes.Get(), sb);
    return Award(drawn.awardType, 0, drawn.rewardThingType);
}

Award UIFortune::RandomHeroPiece(int count) {
    // Heroes already at the most stars are left out first, so the rest share equal odds and no
    // pieces go to a hero who has no use for them.
    std::vector<HeroClass> heroes;
    for (HeroClass hero :
         {HeroClass::Girl, HeroClass::Hero2, HeroClass::Hero3, HeroClass::Hero4, HeroClass::Hero5})
        if (SaveData::GetHeroStar(hero) < Global::MaxHeroStar) heroes.push_back(hero);
    if (heroes.empty()) {
        const Award replacement = PrizeHelper::AllFullReplaceAward(true);
        Helper::SaveResource(replacement, kMethod, false);
        ShowGoldText(replacement.Amount());
        return Award(AwardType::Gold, 0, "");
    }
    // The upper bound is left out: three heroes in the list give an index of 0 to 2. The empty
    // list was handled above, so the range holds at least one value.
    const HeroClass hero =
        heroes[static_cast<std::size_t>(lf::Random::Range(0, static_cast<int>(heroes.size())))];
    Helper::SaveHeroPiece(hero, count);
    // The hero's enum name is used twice, as the key into the description table and as the icon's
    // thing. Without a table or an entry the text keeps only the count.
    const std::string name(lf::EnumNames::NameOf(hero).value_or(""));
    std::shared_ptr<const AllPropDes> table = PrizeHelper::PropDesTable();
    std::shared_ptr<const PropDes> des = table ? table->GetDes(AwardType::HeroPiece, name) : nullptr;
    sb = (des ? RVLocalization::GetText(des->titleKey) : std::string()) + " X " + std::to_string(count);
    RVLocalization::SetText(txtDes.Get(), sb);
    return Award(AwardType::HeroPiece, 0, name);
}

lf::Routine UIFortune::LotterySoundPlay() {
    if (btnExit) btnExit->GetGameObject().SetActive(false);
    Helper::PlaySound(AudioName::Common_Lottery_Spin);
    co_await lf::WaitForSecondsRealtime{1.65};
    Helper::PlaySound(AudioName::Common_Lottery_Get);
    if (btnExit) btnExit->GetGameObject().SetActive(true);
}

lf::Routine UIFortune::Close() {
    // The 6 seconds start with the spin, not with its end, so about 4.35 remain for looking at the
    // prize.
    co_await lf::WaitForSecondsRealtime{6};
    // The player may have closed the window in the meantime; closing it twice would run the close
    // animation again.
    if (GetGameObject().ActiveInHierarchy()) OnClose();
}

void UIFortune::OnClose() {
    UIBase::OnClose();
    SaveData::Write();
    // The wheel is returned to rest before it is switched off: Evaluate(0) applies the idle pose
    // at once, which a disabled animator would no longer do by itself.
    if (lf::Animator* wheel = ani.Get()) {
        wheel->Play(kIdle);
        wheel->Evaluate(0);
        wheel->SetEnabled(false);
    }
    // The countdown lives in the timer component, so StopAllCoroutines below does not reach it and
    // it is stopped here.
    StopCountDown();
    lf::Ref<UIFortune> self = this;
    lf::TweenHandle tween = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    // Runs when the close animation ends. Stopping the coroutines here also ends a pending Close,
    // which could otherwise shut a window that had been opened again. The reference is tested
    // because the window may be gone by then.
    auto done = [self] {
        if (!self) return;
        self->StopAllCoroutines();
        self->GetGameObject().SetActive(false);
    };
    // Without a running animation no completion would arrive, so the window is hidden directly.
    if (tween.IsActive())
        tween.OnComplete(done);
    else
        done();
}

// ---- Templates ----

namespace {

using lf::GameObject;
using namespace WindowColors;

// The wheel's states: "idel" at rest, and "Roll1" to "Roll6", each entered from any state by the
// trigger of its name, landing on that prize's sector, on real time.
std::shared_ptr<const lf::AnimatorController> WheelController() {
    auto controller = std::make_shared<lf::AnimatorController>();
    controller->name = "FortuneWheel";
    controller->defaultState = UIFortune::kIdle;
    controller->states.push_back({UIFortune::kIdle, 1, true});
    for (int i = 1; i <= 6; ++i) {
        const std::string roll = "Roll" + std::to_string(i);
        controller->parameters.push_back({roll, lf::AnimatorParameter::Type::Trigger});
        controller->states.push_back({roll, 1.65f, false});
        // The transition starts from any state, so a roll can follow another roll as well as rest.
        // State, trigger and target share one name, which GetReward builds in the same way: "Roll"
        // and the prize number.
        lf::AnimatorTransitionData t;
        t.from = "any";
        t.to = roll;
        t.conditions.push_back({roll, lf::AnimatorCondition::Mode::If});
        controller->transitions.push_back(t);
    }
    return controller;
}

// The prize icon: frame, icon and count, as every award icon.
GameObject* PrizeIcon(GameObject* parent) {
    GameObject* icon = Parts::Child(parent, "commonProp", {0, 0}, {140, 140});
    icon->AddComponent<lf::Button>();
    Parts::Picture(icon, "imgOutLine", {0, 0}, {140, 140});
    Parts::Picture(icon, "imgIcon", {0, 0}, {110, 110});
    Parts::Label(icon, "txtCount", {30, -50}, {90, 32}, 24, kInk)->SetAlignment(lf::TextAnchor::MiddleRight);
    icon->AddComponent<UICommonProp>();
    return icon;
}

// The names are a contract with FindParts: a part renamed or moved here is no longer found there,
// and its feature goes quiet without an error.
GameObject* BuildWindow() {
    GameObject* root = Parts::Root(UIFortune::kTemplate);
    Parts::Panel(root, kShade);
    GameObject* body = Parts::Child(root, "transBg", {0, 0}, {660, 1000});
    Parts::Panel(body, kPanel);
    Parts::Label(body, "title1", {0, 440}, {560, 64}, 40, kInk);
    Parts::Label(body, "title2", {0, 380}, {560, 40}, 24, kInk);
    // Six sectors around the hub, each with its amount, in two rows of three.
    GameObject* wheel = Parts::Child(body, "wheel", {0, 130}, {540, 420});
    Parts::Panel(wheel, kGold);
    auto* animator = wheel->AddComponent<lf::Animator>();
    animator->SetController(WheelController());
    // The wheel keeps turning when game time is slowed or paused, in step with the real-time waits
    // of LotterySoundPlay and Close.
    animator->SetUpdateMode(lf::Animator::UpdateMode::UnscaledTime);
    for (int i = 0; i < 6; ++i) {
        // Columns come from the remainder and rows from the half: i = 4 gives column 1, so x = 0,
        // and the lower row, y = -105; that is "sector5", bottom centre.
        const float x = -180.f + 180.f * static_cast<float>(i % 3);
        const float y = i < 3 ? 105.f : -105.f;
        GameObject* sector = Parts::Child(wheel, "sector" + std::to_string(i + 1), {x, y}, {170, 200});
        Parts::Panel(sector, kOrange);
        Parts::Label(sector, "txtCount", {0, 0}, {160, 50}, 32, kInk);
    }
    GameObject* prize = Parts::Child(body, "objReward", {0, -180}, {600, 180});
    GameObject* shown = Parts::Child(prize, "reward", {-200, 0}, {160, 160});
    Parts::Picture(shown, "imgReward", {0, 0}, {160, 160}, {1, 1, 1, 0.3f});
    PrizeIcon(shown);
    Parts::Label(prize, "txtGetProp", {80, 40}, {400, 40}, 26, kInk);
    Parts::Label(prize, "txtDes", {80, -20}, {400, 60}, 28, kInk);
    Parts::Label(body, "txtLeftTime", {0, -300}, {560, 40}, 26, kInk);
    Parts::ButtonWith(body, "btnADVideo", {0, -400}, {360, 100}, kGreen, "txtTime", 30);
    // Nothing decides when a spin is free, so the free button stays hidden.
    lf::Button* free = Parts::ButtonWith(body, "btnFree", {0, -400}, {360, 100}, kOrange, "txtFree", 30);
    free->GetGameObject().SetActive(false);
    lf::Button* exit = Parts::ButtonWith(body, "btnExit", {290, 460}, {64, 64}, kRed, "txtExit", 32);
    Parts::Find<lf::Text>(exit->GetTransform(), "txtExit")->SetText("X");
    root->AddComponent<UIFortune>();
    return root;
}

}  // namespace

void FortuneTemplates::RegisterAll() {
    // The store receives the builder function and not a finished window, under the bundle and
    // template names held by UIFortune.
    lf::AssetStore::RegisterTemplate(UIFortune::kBundle, UIFortune::kTemplate, &BuildWindow);
}
