// The chest window in the menu, stepped frame by frame on the manual clock: the first card out by itself,
// the end of the chest, the spread three to a row on tall and squat screens, and the double by a video,
// once per opening, written at once.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIProperty.h"
#include "monetisation/chests/AwardGridWindows.h"
#include "monetisation/chests/ChestTemplates.h"
#include "monetisation/chests/UIBoxShow.h"
#include "monetisation/chests/UIOpenBoxProp.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "profile/SaveData.h"
#include "tests/foundation/WindowTest.h"

namespace lf::test {
namespace {

// Base for the window tests here: a menu to open windows in and a scripted native side that
// answers the video calls. AwardGridTest builds on it too, so a change to SetUp reaches both
// groups.
class ChestWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // installed side belongs to the engine and side only borrows it.
        auto scripted = std::make_unique<ScriptedNativeSide>();
        side = scripted.get();
        Native::Install(std::move(scripted));
        Global::LoginTimeIsReady = true;
        PrizeTemplates::RegisterAll();
        ChestTemplates::RegisterAll();
        menu = Menu();
    }

    // Grants the chest as its openers do and opens the window with what was granted.
    UIBoxShow* Open(const ChestInfo& info, BoxFrom from = BoxFrom::Shop) {
        // SaveResouce fills granted with what was given, and those awards, not the ChestInfo,
        // become the cards. The write comes before the window opens, so a higher write count later
        // stems from something done after the opening.
        std::vector<Award> granted;
        Helper::SaveResouce(info, granted, "test", false);
        SaveData::Write();
        Helper::ShowBox(granted, info, from);
        // Null when the menu never registered the window or its script is of another type; tests
        // assert the result before using it. The count check keeps at() from throwing.
        if (!menu->CommonWinDict.count(CommonUI::ShopBoxShow)) return nullptr;
        return dynamic_cast<UIBoxShow*>(menu->CommonWinDict.at(CommonUI::ShopBoxShow)->uiScript.Get());
    }
    // A tap as the player makes one: only on a shown button that responds.
    static bool Tap(const Ref<Button>& button) {
        // Invoking OnClick directly would skip these conditions, so a refused tap returns false
        // and tests can assert on either outcome.
        if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->Interactable()) return false;
        button->OnClick().Invoke();
        return true;
    }
    static bool Shown(const Ref<Button>& button) {
        return button && button->GetGameObject().ActiveInHierarchy();
    }
    // Takes 1 to 7 cards. Golds(6), for example, holds 100 gold, 20 diamonds, one I01, two I02,
    // three I03 and four Girl pieces.
    static ChestInfo Golds(int cards) {
        // Gold and diamonds make two cards; each prop one more, hero pieces the rest.
        ChestInfo info;
        info.chestLevel = 3;
        info.goldCount = 100;
        if (cards > 1) info.diamondCount = 20;
        if (cards > 2) info.I01Count = 1;
        if (cards > 3) info.I02Count = 2;
        if (cards > 4) info.I03Count = 3;
        // Two heroes cover cards six and seven, at i = 5 and 6. An eighth card would read past the
        // array, so add a hero here before asking for more.
        const HeroClass heroes[] = {HeroClass::Girl, HeroClass::Hero2};
        for (int i = 5; i < cards; ++i)
            info.SaveHeroPiece(heroes[i - 5], 4);
        return info;
    }
    // Draws every card, spreads them and lets the spread end.
    void SpreadAll(UIBoxShow& w) {
        // The first card needs 0.5 s and the reveal button another 0.8 s, so 1.3 s is the earliest
        // tap; the 0.02 s puts the clock safely past that edge.
        StepSeconds(1.3 + 0.02);
        // A refused tap ends the loop as well as an empty queue, so a disabled button cannot hang
        // the test; the assertion on the spread button then fails instead. A single card leaves
        // the queue already empty and the loop is skipped.
        while (!w.awardQueue.empty() && Tap(w.btnGetPrize))
            Step();
        StepSeconds(UIBoxShow::kShowAllDelay + 0.02);
        // A failed ASSERT returns from this helper only; the calling test runs on and its own
        // checks fail after it.
        ASSERT_TRUE(Tap(w.btnShowAllPrize));
        StepSeconds(1);
    }
    // Call before tapping the offer: it announces a ready video, then scripts the reply to
    // ShowVideoAd for one second after the request. A watched video sends the reward callback
    // ahead of the completion; one without reward sends the completion alone.
    void VideoAnswers(bool rewarded) {
        side->Send("OnHasVideoResult", "true");
        Step();
        std::vector<std::pair<std::string, std::string>> answer = {{"OnVideoCompleted", ""}};
        if (rewarded) answer.insert(answer.begin(), {"OnVideoRewardCallBack", ""});
        // The answer is captured by copy because the responder runs after this function has
        // returned.
        side->Respond(
            "ShowVideoAd", [answer](const std::optional<std::string>&) { return answer; }, 1);
    }

    UIMgr* menu = nullptr;
    ScriptedNativeSide* side = nullptr;
};

TEST_F(ChestWindowTest, ASingleCardComesOutBy0Point5SecondsAndEndsTheChestAtOnceOnRealTime) {
    SetTimeScale(0);  // the menu paused: the opening runs on real time
    UIBoxShow* w = Open(Golds(1));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->boxAnimator);
    EXPECT_EQ(w->index, 0);
    // Stops just short of the 0.5 s mark; the two frames stepped below carry the clock over it.
    StepSeconds(0.48);
    EXPECT_EQ(w->index, 0) << "not out before half a second";
    EXPECT_FALSE(w->boxAnimator->IsTriggerSet("ClickLast"));
    Step(2);
    ASSERT_EQ(w->index, 1);
    EXPECT_TRUE(w->awardQueue.empty());
    // A trigger is consumed once the animator takes its transition, so either the state already
    // entered or the trigger still waiting counts as played.
    EXPECT_TRUE(w->boxAnimator->GetCurrentStateInfo().IsName("ClickLast") ||
                w->boxAnimator->IsTriggerSet("ClickLast"))
        << "the last card's chest animation plays with the first card";
    EXPECT_FALSE(Shown(w->btnShowAllPrize));
    // Together with the next step this brackets the delay: 0.74 s after the card was seen the
    // button is still hidden, and 0.06 s later it is there.
    StepSeconds(UIBoxShow::kShowAllDelay - 0.06);
    EXPECT_FALSE(Shown(w->btnShowAllPrize)) << "shown only 0.8 s after the chest ran empty";
    StepSeconds(0.06);
    EXPECT_TRUE(Shown(w->btnShowAllPrize));
    // The reveal button, enabled 0.8 s after the first card, draws nothing more.
    EXPECT_TRUE(w->btnGetPrize->Interactable());
    // The tap is accepted but finds an empty queue, so index must stay at 1.
    Tap(w->btnGetPrize);
    EXPECT_EQ(w->index, 1);
    // The card's flight ended on real time at its landing place.
    const Vector3 at = w->boxRewardsList[0]->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, UIBoxShow::CardTarget().x);
    EXPECT_FLOAT_EQ(at.y, 400);
}

// Seven cards fill two rows and start a third, so each column and each row is checked.
TEST_F(ChestWindowTest, SevenCardsSpreadThreeToARowOnTallAndSquatScreens) {
    struct Case {
        const char* name;
        int width, height;
        float rows[3];
        float scale;
    };
    // Rows lie 188 apart on the tall screen and 150 on the squat one, where the cards are also
    // smaller.
    const Case cases[] = {{"tall", 1080, 1920, {400, 212, 24}, 0.77f},
                          {"squat", 1080, 1500, {350, 200, 50}, 0.6f}};
    for (const Case& c : cases) {
        // The size is set before the opening so that the whole run, spread included, happens on
        // that screen.
        Screen::SetSize(c.width, c.height);
        UIBoxShow* w = Open(Golds(7));
        ASSERT_TRUE(w) << c.name;
        SpreadAll(*w);
        ASSERT_EQ(w->index, 7) << c.name;
        const float xs[] = {-200, 0, 200};
        // The column is i % 3 and the row i / 3: card 4 on the tall screen lands at (0, 212), and
        // card 6 alone at (-200, 24).
        for (int i = 0; i < 7; ++i) {
            const Transform& t = w->boxRewardsList[static_cast<size_t>(i)]->GetTransform();
            EXPECT_FLOAT_EQ(t.LocalPosition().x, xs[i % 3]) << c.name << " card " << i;
            EXPECT_FLOAT_EQ(t.LocalPosition().y, c.rows[i / 3]) << c.name << " card " << i;
            EXPECT_FLOAT_EQ(t.LocalScale().x, c.scale) << c.name << " card " << i;
        }
        EXPECT_TRUE(Shown(w->btnExit)) << c.name;
        EXPECT_FALSE(Tap(w->btnShowAllPrize)) << c.name << ": the spread runs once";
        // Both cases run in one menu, so the window is closed and given a second before the next
        // case opens it again.
        Tap(w->btnExit);
        StepSeconds(1);
    }
}

// Unlike the opening, which runs on real time, the spread stops with the time scale. The tap
// itself is still accepted while paused; only the movement waits.
TEST_F(ChestWindowTest, TheSpreadMovesOnGameTime) {
    UIBoxShow* w = Open(Golds(2));
    ASSERT_TRUE(w);
    StepSeconds(1.32);
    Tap(w->btnGetPrize);
    StepSeconds(1);
    SetTimeScale(0);
    ASSERT_TRUE(Tap(w->btnShowAllPrize));
    StepSeconds(1);
    EXPECT_NE(w->boxRewardsList[0]->GetTransform().LocalPosition().x, UIBoxShow::SpreadTarget(0).x)
        << "paused, the cards stay";
    SetTimeScale(1);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(w->boxRewardsList[0]->GetTransform().LocalPosition().x, UIBoxShow::SpreadTarget(0).x);
}

TEST_F(ChestWindowTest, AWatchedDoubleGrantsTheChestAgainOnceAndWritesItAtOnce) {
    // Read before the chest is opened, so the opening accounts for the first 100 gold and the
    // double for the second; the pieces go up by 4 and 4 in the same way.
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    const int pieces = SaveData::GetHeroPiece(HeroClass::Girl);
    UIBoxShow* w = Open(Golds(6));
    ASSERT_TRUE(w);
    SpreadAll(*w);
    ASSERT_TRUE(Shown(w->btnADForDouble));
    EXPECT_EQ(w->adPosition, "商城钻箱翻倍");
    VideoAnswers(true);
    // Counted after the opening's own write and before the tap, so only the double can raise it.
    const int writes = SaveData::WriteCount();
    ASSERT_TRUE(Tap(w->btnADForDouble));
    EXPECT_FALSE(Tap(w->btnADForDouble)) << "one video at a time";
    // The scripted answer comes one second after the tap; 0.9 s and then 0.2 s look at the gold on
    // either side of it.
    StepSeconds(0.9);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold + 100) << "nothing before the video ends";
    StepSeconds(0.2);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold + 200);
    EXPECT_EQ(SaveData::GetHeroPiece(HeroClass::Girl), pieces + 8) << "hero pieces doubled too";
    EXPECT_GT(SaveData::WriteCount(), writes) << "the watched double is written, not left for a later write";
    EXPECT_FALSE(Shown(w->btnADForDouble));
    // Gives the labels time to reach the doubled amounts: 20 diamonds become X40 and 100 gold
    // X200.
    StepSeconds(1.1);
    // Diamonds come out before gold.
    EXPECT_EQ(w->boxRewardsList[0]->txtCount->GetText(), "X40");
    EXPECT_EQ(w->boxRewardsList[1]->txtCount->GetText(), "X200");

    // Closed and opened again: a new opening starts from the first card with its own offer.
    Tap(w->btnExit);
    // Closing resets the window's state, which the two checks below read before anything is opened
    // again.
    StepSeconds(1);
    EXPECT_EQ(w->index, 0);
    EXPECT_TRUE(w->allowAD);
    UIBoxShow* again = Open(Golds(1));
    // The menu hands back the same window object, so anything left from the doubled opening, such
    // as the label's scale, would show in this one.
    ASSERT_EQ(again, w);
    EXPECT_EQ(w->index, 0);
    StepSeconds(UIBoxShow::kFirstCardDelay + 0.02);
    EXPECT_EQ(w->boxRewardsList[0]->txtCount->GetText(), "X100");
    EXPECT_FLOAT_EQ(w->boxRewardsList[0]->txtCount->GetTransform().LocalScale().x, 1)
        << "the doubled look is gone";
    SpreadAll(*w);
    EXPECT_TRUE(Shown(w->btnADForDouble)) << "the offer again in the new opening";
}

// The completion arrives without the reward callback. The gold keeps only the opening's 100, and
// the button stays visible but no longer responds, so this opening gets no second try.
TEST_F(ChestWindowTest, AVideoWithoutRewardLeavesTheOfferDeadAndGrantsNothing) {
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    UIBoxShow* w = Open(Golds(2));
    ASSERT_TRUE(w);
    SpreadAll(*w);
    VideoAnswers(false);
    ASSERT_TRUE(Tap(w->btnADForDouble));
    StepSeconds(1.5);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold + 100);
    EXPECT_TRUE(Shown(w->btnADForDouble));
    EXPECT_FALSE(Tap(w->btnADForDouble));
}

// No video is announced here, so the tap sends one more HasVideo query instead of ShowVideoAd.
TEST_F(ChestWindowTest, WithoutAReadyVideoTheOfferStaysAndAsksAgain) {
    UIBoxShow* w = Open(Golds(1));
    ASSERT_TRUE(w);
    SpreadAll(*w);
    // Earlier steps may have asked already, so the check is on the difference and not on the
    // total.
    const int asked = side->CountOf("HasVideo");
    ASSERT_TRUE(Tap(w->btnADForDouble));
    EXPECT_EQ(side->CountOf("HasVideo"), asked + 1);
    EXPECT_EQ(side->CountOf("ShowVideoAd"), 0);
    EXPECT_TRUE(Tap(w->btnADForDouble)) << "the offer stays for another try";
}

// A talent card's progress: against the next wall level's pieces, and a full bar without a level-up tag
// at the wall's top level, where no next level costs anything.
TEST_F(ChestWindowTest, ATalentCardAtTheWallsTopLevelShowsAFullBarAndNothingToLevelUp) {
    struct Case {
        const char* name;
        int level;
        bool full;
    };
    const Case cases[] = {{"not active", 0, false}, {"top level", 5, true}};
    for (const Case& c : cases) {
        // One piece is held at either level, so only the wall level decides between a partial and
        // a full bar.
        SaveData::SaveTalentWallLevel("TTW301", c.level, false);
        SaveData::SaveTowerTalentPieceCount("TTW301", 1);
        // The card is created straight from its prefab, without a chest window, so the test itself
        // makes the calls that show its messages.
        GameObject* go =
            Instantiate(ABOperation::Load<GameObject>(UIBoxShow::kCardName, UIBoxShow::kCardBundle).Get(),
                        &canvas->GetTransform());
        ASSERT_TRUE(go);
        auto* card = go->GetComponent<UIOpenBoxProp>();
        card->Init(Award(AwardType::NewTalent, 1, "TTW301"), false);
        card->SetOtherMsgShow();
        // The bar is read only after the hold and the count-up have ended, since a value taken
        // midway would not be final.
        StepSeconds(UIOpenBoxProp::kHoldingDelay + UIOpenBoxProp::kCountUp + 0.1);
        EXPECT_EQ(card->nextUpNeed > 0, !c.full) << c.name;
        // With one piece held the bar shows 1 / nextUpNeed. The full case never evaluates the
        // division, whose divisor is not positive there.
        EXPECT_FLOAT_EQ(card->imgFg->FillAmount(), c.full ? 1.f : 1.f / static_cast<float>(card->nextUpNeed))
            << c.name;
        EXPECT_FALSE(card->txtUp->GetGameObject().ActiveSelf()) << c.name;
        card->SetUpMsgShow();
        EXPECT_FALSE(card->UpTag()->ActiveSelf()) << c.name << ": nothing to level up";
        // A need of zero must not reach the label as a text like "1/0".
        EXPECT_EQ(card->txtTalentProgress->GetText().find("/0"), std::string::npos) << c.name;
    }
}

// The award grids: the preview built once, the bag filled from the holdings and emptied into the pool at
// each close, and the skin icon's way to the skin window.
class AwardGridTest : public ChestWindowTest {
  protected:
    // Opens a window that needs no arguments and initialises it by hand. Null when it does not
    // open or is not a T.
    template <class T>
    T* Opened(CommonUI id) {
        UIBase* w = menu->OpenUI(id, true);
        if (w) w->Init(nullptr, {});
        return dynamic_cast<T*>(w);
    }
    // Counts direct children by their own active flag, whatever the state of their parents; a null
    // parent gives 0.
    static int ActiveChildren(const Ref<Transform>& parent) {
        int n = 0;
        for (int i = 0; parent && i < parent->ChildCount(); ++i)
            n += parent->GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(AwardGridTest, ThePreviewIsBuiltOnItsFirstOpeningOnly) {
    auto* w = Opened<UIBoxContent>(CommonUI::UIBoxContent);
    ASSERT_TRUE(w);
    const int icons = w->mTransItemParent->ChildCount();
    EXPECT_GE(icons, 5) << "the five heroes' pieces at least";
    Tap(w->btnExit);
    StepSeconds(1);
    EXPECT_FALSE(w->GetGameObject().ActiveSelf());
    ASSERT_EQ(Opened<UIBoxContent>(CommonUI::UIBoxContent), w);
    // A second build would add its icons to the first ones and raise the count.
    EXPECT_EQ(w->mTransItemParent->ChildCount(), icons);
}

TEST_F(AwardGridTest, TheBagShowsWhatIsHeldAndReopensWithoutCopies) {
    // Only a lower bound: gold, if there is any, must have at least one icon, while other holdings
    // may add more.
    const int held = SaveData::GetResourceCount(ResourceType::Gold) > 0 ? 1 : 0;
    auto* bag = Opened<UIBag>(CommonUI::UIBag);
    ASSERT_TRUE(bag);
    const size_t before = bag->pbList.size();
    EXPECT_GE(static_cast<int>(before), held);
    Tap(bag->btnExit);
    StepSeconds(1);
    EXPECT_TRUE(bag->pbList.empty()) << "the icons went back to the pool";
    ChestInfo info;
    info.SaveHeroPiece(HeroClass::Hero3, 2);
    info.I02Count = 1;
    std::vector<Award> granted;
    Helper::SaveResouce(info, granted, "test", false);
    ASSERT_EQ(Opened<UIBag>(CommonUI::UIBag), bag);
    // An icon left over from the first opening would still be an active child without an entry in
    // pbList, and the two numbers would differ.
    EXPECT_EQ(ActiveChildren(bag->mTransItemParent), static_cast<int>(bag->pbList.size()));
    bool hero3 = false;
    for (const Ref<PrefabBase>& pb : bag->pbList)
        if (auto* prop = dynamic_cast<UICommonProp*>(pb.Get()))
            hero3 |= prop->currAward.awardType == AwardType::HeroPiece &&
                     prop->currAward.rewardThingType == "Hero3" && prop->currAward.addValue == 2;
    EXPECT_TRUE(hero3);
    // The Hero3 pieces and the I02 prop each bring an icon of their own, hence two more than at
    // the first opening.
    EXPECT_GE(bag->pbList.size(), before + 2);
    // Filled again while open: no icon twice.
    const size_t now = bag->pbList.size();
    // Called without closing first, so the refill has to clear the old icons itself.
    bag->FreshBagContent();
    EXPECT_EQ(bag->pbList.size(), now);
    EXPECT_EQ(ActiveChildren(bag->mTransItemParent), static_cast<int>(now));
}

TEST_F(AwardGridTest, ASkinIconOpensTheSkinWindowAtItsHeroAndIndex) {
    // A recording window stands in for the skin window and keeps the arguments it is opened with.
    TestTemplate<RecordingWindow>("UIChangeSuit");
    GameObject* go = GameObject::CreateWith<RectTransform>("skin", &canvas->GetTransform());
    // The button is added before the icon component, so it is already on the object when the icon
    // looks for its btnSelf.
    go->AddComponent<Button>();
    auto* icon = go->AddComponent<UISkinItemProp>();
    // The award's name carries both arguments: "Hero2_2" must arrive as HeroClass::Hero2 and index
    // 2.
    icon->Init(Award(AwardType::Skin, 0, "Hero2_2"), false);
    icon->btnSelf->OnClick().Invoke();
    ASSERT_TRUE(menu->CommonWinDict.count(CommonUI::ChangeSuit));
    auto* w = Rec(menu->CommonWinDict.at(CommonUI::ChangeSuit)->uiScript.Get());
    ASSERT_TRUE(w);
    // Asserted, since the lines below index both entries. any_cast throws on another type, so the
    // order and the exact types, HeroClass then int, are part of the check.
    ASSERT_EQ(w->received.size(), 2u);
    EXPECT_EQ(std::any_cast<HeroClass>(w->received[0]), HeroClass::Hero2);
    EXPECT_EQ(std::any_cast<int>(w->received[1]), 2);
}

}  // namespace
}  // namespace lf::test
