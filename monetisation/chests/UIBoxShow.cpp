/*
 * Plays out a chest: its awards are drawn as cards one at a time, then spread out together, with
 * an offer to double them for a video. Init fills the queue, readies chest and cards and starts
 * ShowPrize, which draws the first card; taps draw the next through GetPrizeClick until
 * WhenQueueEmpty brings up the button for the spread. The count of cards drawn, index, links the
 * queue to rewardObjs and boxRewardsList, and OnClose sets it back to 0. Chests and cards are kept
 * for later openings.
 */
#include "monetisation/chests/UIBoxShow.h"

#include <any>

#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/chests/UIOpenBoxProp.h"
#include "profile/SaveData.h"

namespace {

bool Squat() {
    const int width = lf::Screen::Width();
    // The cast avoids integer division: 1920 by 1080 gives about 1.78, not 1. A width of 0 is
    // ruled out first and counts as not squat.
    return width > 0 && static_cast<double>(lf::Screen::Height()) / width < UIBoxShow::kSquatRatio;
}

// This and the two helpers below accept a missing part, so a window without one of its buttons or
// animators still runs its sequence.
void Trigger(const lf::Ref<lf::Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void ShowButton(const lf::Ref<lf::Button>& button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

void EnableButton(const lf::Ref<lf::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

void UIBoxShow::OnCreate() {
    InitDataStructure();
    UIBase::OnCreate();
    // The double offer needs a video: ask the native side for one now, unless one is ready.
    if (!SDKInterface::Instance()->HasVideoAD()) SDKInterface::Instance()->CheckSDKIsHasAD();
}

void UIBoxShow::InitDataStructure() {
    lf::Transform& root = GetTransform();
    if (!transformBg) transformBg = root.Find("bg");
    if (!imgBg) imgBg = TemplateParts::Find<lf::Image>(root, "bg");
    if (!btnExit) btnExit = TemplateParts::Find<lf::Button>(root, "bg/btnExit");
    if (!btnADForDouble) btnADForDouble = TemplateParts::Find<lf::Button>(root, "bg/btnADForDouble");
    if (!btnGetPrize) btnGetPrize = TemplateParts::Find<lf::Button>(root, "bg/btnGetPrize");
    if (!btnShowAllPrize) btnShowAllPrize = TemplateParts::Find<lf::Button>(root, "bg/btnShowAllPrize");
    if (!txtDoublePrize)
        txtDoublePrize = TemplateParts::Find<lf::Text>(root, "bg/btnADForDouble/txtDoublePrize");
    if (!txtGetPrize) txtGetPrize = TemplateParts::Find<lf::Text>(root, "bg/btnShowAllPrize/txtGetPrize");
    if (!txtPropCount)
        txtPropCount = TemplateParts::Find<lf::Text>(root, "bg/countPanel/countBack/txtPropCount");
    // Without "bg/cards" the root takes the cards, so Init can use the parent without a test of
    // its own.
    if (!transAwardParent) {
        lf::Transform* cards = root.Find("bg/cards");
        transAwardParent = cards ? cards : &root;
    }
    if (!aniPropCard) aniPropCard = TemplateParts::Find<lf::Animator>(root, "bg/cards");
    RVLocalization::GetText(txtDoublePrize.Get(), "UI_UIBoxShowText_DOUBLE_PRIZE", false, false);
    RVLocalization::GetText(txtGetPrize.Get(), "UI_UIBoxShowText_GET_PRIZE", false, false);
}

void UIBoxShow::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
    if (btnGetPrize) btnGetPrize->OnClick().AddListener(*this, [this] { GetPrizeClick(true); });
    // The spread runs as a coroutine of this window, so the stop at the end of OnClose ends it
    // too.
    if (btnShowAllPrize)
        btnShowAllPrize->OnClick().AddListener(*this, [this] { StartCoroutine(AllPrizeShowControl()); });
    if (btnADForDouble) btnADForDouble->OnClick().AddListener(*this, [this] { DoubleClicked(); });
}

void UIBoxShow::DoubleClicked() {
    if (!Helper::IsTimeReady(true)) {
        Helper::SoundCommonDown();
        return;
    }
    Helper::SoundbtnUpstar();
    StartCoroutine(OnADForDoubleClick());
}

void UIBoxShow::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(nullptr, {});
    Global::BoxOpen();
    // The base gets no callback; the window keeps its own, and OnClose calls it once the panel has
    // shrunk.
    ac = std::move(callback);
    // The object is used again for later chests, and the last one left buttons shown or disabled,
    // so each state is set afresh. The draw button stays dead until ShowPrize enables it, which
    // keeps taps from drawing before the chest has opened.
    ShowButton(btnShowAllPrize, false);
    EnableButton(btnShowAllPrize, true);
    ShowButton(btnExit, false);
    ShowButton(btnADForDouble, false);
    EnableButton(btnADForDouble, true);
    EnableButton(btnGetPrize, false);

    if (imgBg) imgBg->SetSprite(Helper::GetCommonBg());
    if (transformBg)
        if (lf::TweenHandle open = Helper::UIOpenAni(transformBg.Get(), UIOpenOrCloseEnum::CenterBorn))
            open.OnComplete([] {
                if (lf::GameObject* up = lf::GameObject::Find("UIBoxUp")) up->SetActive(false);
            });

    awardQueue.clear();
    // Missing arguments fall back to no awards, a default chest and no source.
    awardsList = Arg<std::vector<Award>>(args, 0).value_or(std::vector<Award>{});
    info = Arg<ChestInfo>(args, 1).value_or(ChestInfo{});
    boxFrom = Arg<BoxFrom>(args, 2).value_or(BoxFrom::None);
    lf::Debug::Log("The chest window opens a chest of level " + std::to_string(info.chestLevel) +
                   " from source " + std::to_string(static_cast<int>(boxFrom)));
    if (txtPropCount) txtPropCount->SetText(std::to_string(awardsList.size()));
    for (const Award& award : awardsList)
        awardQueue.push_back(award);

    ShowChestModel();
    if (Squat() && txtPropCount)
        if (lf::Transform* parent = txtPropCount->GetTransform().Parent())
            if (lf::Transform* grand = parent->Parent()) grand->SetLocalPosition({100, 0, -350});
    if (boxTemp) {
        lf::Transform& t = boxTemp->GetTransform();
        // Set before ShowPrize runs, because GetPrizeClick starts each card at the chest's
        // position.
        t.SetLocalPosition({12.38f, Squat() ? -164.f : -266.f, -150});
        t.SetLocalEulerAngles({-98.186f, -1.53f, -156.5f});
        t.SetLocalScale({420, 420, 420});
    }

    // One card object per award, kept across openings; all hidden until drawn.
    const size_t needed = awardsList.size();
    // With 3 cards left from an earlier chest and 5 awards now, two are made; with 2 awards none
    // is made and the third card stays hidden.
    if (rewardObjs.size() < needed) {
        lf::Ref<lf::GameObject> prefab = ABOperation::Load<lf::GameObject>(kCardName, kCardBundle);
        while (prefab && rewardObjs.size() < needed) {
            lf::GameObject* card = lf::Instantiate(prefab.Get(), transAwardParent.Get());
            if (!card) break;
            rewardObjs.emplace_back(card);
        }
    }
    // The scripts are gathered again in the order of rewardObjs, since later steps read both lists
    // with the same index.
    boxRewardsList.clear();
    for (const lf::Ref<lf::GameObject>& card : rewardObjs) {
        if (!card) continue;
        card->GetTransform().SetLocalScale({0, 0, 0});
        card->SetActive(false);
        boxRewardsList.emplace_back(card->GetComponent<UIOpenBoxProp>());
    }
    StartCoroutine(ShowPrize());
}

// Keeps one model per chest level, made when that level is first shown, and leaves only the
// present level's model active. The levels serve as text keys.
void UIBoxShow::ShowChestModel() {
    const std::string level = std::to_string(info.chestLevel);
    // The count is tested first, because the bracket lookup would insert an empty entry. The
    // second test catches an entry whose model is gone, which is then made again.
    if (!boxDic.count(level) || !boxDic[level]) {
        lf::Ref<lf::GameObject> prefab = ABOperation::Load<lf::GameObject>("box0" + level, kChestBundle);
        if (prefab && transformBg) boxDic[level] = lf::Instantiate(prefab.Get(), transformBg.Get());
    }
    boxType = level;
    for (auto& [type, model] : boxDic)
        if (model) model->SetActive(type == boxType);
    boxTemp = boxDic.count(level) ? boxDic[level] : lf::Ref<lf::GameObject>();
    boxAnimator = boxTemp ? boxTemp->GetComponent<lf::Animator>() : nullptr;
}

lf::Routine UIBoxShow::ShowPrize() {
    Trigger(boxAnimator, "Open");
    Helper::PlaySound(AudioName::Common_Chest_Appear);
    co_await lf::WaitForSecondsRealtime{kFirstCardDelay};
    // The first card comes without a tap, so the "Click" animation is left out and "Open" is not
    // interrupted by it.
    GetPrizeClick(false);
    co_await lf::WaitForSecondsRealtime{kRevealReady};
    // With a single award the queue is already empty here; a tap then ends at the empty test in
    // GetPrizeClick.
    EnableButton(btnGetPrize, true);
}

lf::Vector3 UIBoxShow::CardTarget() {
    return {-140, Squat() ? 300.f : 400.f, -320};
}

// Places card i in rows of three. Card 4 is in column 1 and row 1: x is 200 - 200 = 0, and y is
// 400 - 188 = 212, or 350 - 150 = 200 on a squat screen. The whole-number division i / 3 gives the
// row.
lf::Vector3 UIBoxShow::SpreadTarget(int i) {
    const float top = Squat() ? 350.f : 400.f;
    const float step = Squat() ? -150.f : -188.f;
    return {static_cast<float>(i % 3) * 200 - 200, top + step * static_cast<float>(i / 3), -320};
}

// A card 240 high becomes about 185 at 0.77 and 144 at 0.6, just under the row steps of 188 and
// 150, so the rows of the spread do not overlap.
float UIBoxShow::SpreadScale() {
    return Squat() ? 0.6f : 0.77f;
}

// Draws the next award: the card before leaves to the left, the new one flies out of the chest,
// and the draw that empties the queue starts WhenQueueEmpty.
void UIBoxShow::GetPrizeClick(bool playChestClick) {
    lf::Vector3 origin{0, 0, -320};
    if (boxTemp) {
        const lf::Vector3 at = boxTemp->GetTransform().LocalPosition();
        origin = {at.x, at.y, -320};
    }
    if (awardQueue.empty()) return;
    Trigger(aniPropCard, "getPrize");
    if (index > 0 && index - 1 < static_cast<int>(boxRewardsList.size()))
        if (UIOpenBoxProp* before = boxRewardsList[static_cast<size_t>(index - 1)].Get()) {
            lf::Transform& t = before->GetTransform();
            // A quick tap can come while the card before is still turning. Its tweens are killed
            // and the end state, unrotated with the face showing, is set by hand before it slides
            // out.
            lf::Tweens::Kill(&t);
            t.SetLocalEulerAngles({0, 0, 0});
            before->SetCardBackEnable(false);
            lf::Tweens::LocalMoveX(&t, -900, 0.3f).SetUpdate(true);
        }
    Helper::PlaySound(AudioName::Common_Chest_Click);
    // Copied, because pop_front destroys the element that front refers to.
    const Award award = awardQueue.front();
    awardQueue.pop_front();
    if (txtPropCount) txtPropCount->SetText(std::to_string(awardQueue.size()));
    if (playChestClick) Trigger(boxAnimator, "Click");
    if (index < static_cast<int>(rewardObjs.size()) && rewardObjs[static_cast<size_t>(index)]) {
        rewardObjs[static_cast<size_t>(index)]->SetActive(true);
        if (UIOpenBoxProp* card = boxRewardsList[static_cast<size_t>(index)].Get()) {
            card->Init(award, false);
            FlyCard(*card, origin, CardTarget());
        }
    }
    // Moves on even when no card could be shown, so it stays equal to the awards drawn: after the
    // third of three awards it is 3 and the queue is empty.
    ++index;
    if (awardQueue.empty()) StartCoroutine(WhenQueueEmpty());
}

// The card rises face down to the target's height, turns a quarter, shows its face and turns back while
// it slides to the target's x; only then does it show the holdings and take taps.
void UIBoxShow::FlyCard(UIOpenBoxProp& card, lf::Vector3 from, lf::Vector3 to) {
    lf::Transform& t = card.GetTransform();
    lf::Tweens::Kill(&t);
    // Init left the card at scale 0, so it has to be brought to full size before it flies.
    t.SetLocalScale({1, 1, 1});
    card.SetButtonEnable(false);
    t.SetLocalPosition(from);
    t.SetLocalEulerAngles({0, -180, 0});
    card.SetCardBackEnable(true);
    // The steps below run after this call has returned, so they hold references and test them
    // instead of using card itself.
    lf::Ref<UIOpenBoxProp> scriptProp = &card;
    lf::Ref<lf::Transform> moving = &t;
    const lf::Vector3 tarPos = to;
    lf::Tweens::LocalMoveY(&t, to.y, 0.15f).SetUpdate(true).OnComplete([scriptProp, moving, tarPos] {
        if (!scriptProp || !moving) return;
        // At -90 degrees the card stands edge on, so the change from back to face at the end of
        // this turn is not seen.
        lf::Tweens::LocalRotate(moving.Get(), {0, -90, 0}, 0.15f)
            .SetUpdate(true)
            .OnComplete([scriptProp, moving] {
                if (!scriptProp || !moving) return;
                scriptProp->SetCardBackEnable(false);
                lf::Tweens::LocalRotate(moving.Get(), {0, 0, 0}, 0.15f).SetUpdate(true);
            });
        // The slide takes 0.3 s, as long as the two quarter turns of 0.15 s together, so both end
        // about 0.45 s after the start.
        lf::Tweens::LocalMoveX(moving.Get(), tarPos.x, 0.3f).SetUpdate(true).OnComplete([scriptProp] {
            if (!scriptProp) return;
            scriptProp->SetOtherMsgShow();
            scriptProp->SetButtonEnable(true);
        });
    });
}

lf::Routine UIBoxShow::WhenQueueEmpty() {
    // No award is left to draw, so taps on the chest are shut off while the button for the spread
    // is awaited.
    EnableButton(btnGetPrize, false);
    Trigger(boxAnimator, "ClickLast");
    co_await lf::WaitForSecondsRealtime{kShowAllDelay};
    ShowButton(btnShowAllPrize, true);
}

// Gives the first part of the name under which the double offer is reported. A shop chest of level
// 3 becomes "商城" + "钻箱" + "翻倍", that is "商城钻箱翻倍". An unknown source logs an error and adds no
// word.
std::string UIBoxShow::SourceWord(BoxFrom from) {
    switch (from) {
        case BoxFrom::Shop:
            lf::Debug::Log("商城宝箱");
            return "商城";
        case BoxFrom::HeroUp:
            lf::Debug::Log("英雄升级宝箱");
            return "英雄升级";
        case BoxFrom::Farm:
            lf::Debug::Log("任务宝箱");
            return "任务";
        case BoxFrom::Climb:
            lf::Debug::Log("爬塔宝箱");
            return "爬塔";
        case BoxFrom::Sign:
            lf::Debug::Log("签到宝箱");
            return "签到";
        default:
            lf::Debug::LogError("宝箱来源不明，请检查");
            return "";
    }
}

std::string UIBoxShow::ChestWord(int chestLevel) {
    switch (chestLevel) {
        case 3:
            return "钻箱";
        case 2:
            return "金箱";
        case 1:
            return "银箱";
        default:
            return "";
    }
}

lf::Routine UIBoxShow::AllPrizeShowControl() {
    Helper::PlaySound(AudioName::Common_Chest_End);
    // The spread runs once per opening: a second tap while it runs finds the button dead.
    EnableButton(btnShowAllPrize, false);
    // Only cards that were drawn take part, so hidden ones left from a larger chest stay hidden.
    // One card starts per frame, which staggers the spread.
    for (int i = 0; i < index && i < static_cast<int>(boxRewardsList.size()); ++i) {
        if (UIOpenBoxProp* card = boxRewardsList[static_cast<size_t>(i)].Get()) {
            lf::Transform& t = card->GetTransform();
            const float scale = SpreadScale();
            t.SetLocalScale({scale, scale, scale});
            card->SetNoneOtherMsg();
            card->SetUpMsgShow();
            card->SetPropNameEnable(true);
            card->SetButtonEnable(true);
            lf::Tweens::LocalMove(&t, SpreadTarget(i), 0.3f);
        }
        co_await lf::NextFrame{};
    }
    ShowButton(btnExit, true);
    // The flag lets the offer appear and be reported once per opening; OnClose sets it again. The
    // position built here is kept, because the tap on the offer reports it too.
    if (allowAD) {
        ShowButton(btnADForDouble, true);
        adPosition = SourceWord(boxFrom) + ChestWord(info.chestLevel) + "翻倍";
        SDKInterface::Instance()->PointADButtonShow(adPosition, "多倍奖励");
        SDKInterface::Instance()->BoxDoubleEvent(boxFrom, info.chestLevel, true);
        allowAD = false;
    }
    EnableButton(btnShowAllPrize, false);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGetTalent, {});
}

lf::Routine UIBoxShow::OnADForDoubleClick() {
    SDKInterface* sdk = SDKInterface::Instance();
    // Without a video the player gets a message and another is requested. The button is still
    // enabled at this point, so the offer can be tried again.
    if (!sdk->HasVideoAD()) {
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_ConstText_NETERROR"));
        sdk->CheckSDKIsHasAD();
        co_return;
    }
    sdk->PointADButtonClick(adPosition, "多倍奖励");
    sdk->BoxDoubleEvent(boxFrom, info.chestLevel, false);
    // Disabled before the video starts, so a second tap cannot start another one or earn a second
    // grant.
    EnableButton(btnADForDouble, false);
    // A video that does not start leaves no result of an earlier video behind.
    if (!Global::inAD) Global::ADResult = -1;
    sdk->ShowRewardAd();
    // Waits frame by frame until the video is over. Only a result of 1 goes on to the grant.
    while (Global::inAD)
        co_await lf::NextFrame{};
    if (Global::ADResult != 1) co_return;
    ShowButton(btnADForDouble, false);
    // The list is not read afterwards: the cards keep their awards and show the doubling by an
    // animation.
    std::vector<Award> again;
    Helper::SaveResouce(info, again, "宝箱奖励翻倍", false);
    // The second grant is written at once: the player watched for it, and a kill before the next write
    // must not take it back.
    SaveData::Write();
    for (int i = 0; i < index && i < static_cast<int>(boxRewardsList.size()); ++i)
        if (UIOpenBoxProp* card = boxRewardsList[static_cast<size_t>(i)].Get()) card->SetDoubleAni(true);
    Helper::PlaySound(AudioName::Common_BtnBuy);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGetTalent, {});
}

void UIBoxShow::OnClose() {
    // Init does not set these two, so they are put back here; without it the next chest would
    // start at a later card and make no double offer.
    allowAD = true;
    index = 0;
    if (boxAnimator) boxAnimator->Evaluate(0);
    UIBase::OnClose();
    Helper::SoundCommonDown();
    lf::Ref<UIBoxShow> self = this;
    auto finish = [self] {
        if (!self) return;
        // Stops whatever still waits, such as a delay or the wait for a video, before the window
        // is hidden.
        self->StopAllCoroutines();
        // Taken out and cleared before the call, so the callback runs only once per opening.
        Callback done = self->ac;
        self->ac = nullptr;
        if (done) done({std::string("1")});
        self->GetGameObject().SetActive(false);
    };
    lf::TweenHandle closing = transformBg
                                  ? Helper::UICloseAni(transformBg.Get(), UIOpenOrCloseEnum::CenterBorn)
                                  : lf::TweenHandle();
    // Without a closing animation the same steps run at once, so the caller still gets its
    // callback.
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}

// Lets go of the references only; no card or chest model is destroyed here.
void UIBoxShow::OnBeforeDestroy() {
    rewardObjs.clear();
    boxRewardsList.clear();
    boxDic.clear();
}
