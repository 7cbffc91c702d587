// The chapter pass in the menu: the carousel's pass entry, the pass window 2310 with its level-up button
// and next-reward panel, the detail 3308 and the preview 3309, and the reads of a missing pass table.
#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/battlepass/BattlePassConfig.h"
#include "features/battlepass/BattlePassEntry.h"
#include "features/battlepass/UIBPDetail.h"
#include "features/battlepass/UIBattlePassForsee.h"
#include "features/battlepass/UIChapterBP.h"
#include "features/battlepass/uiBattlePassItemChapter.h"
#include "features/battlepass/uiBattlePassShowChapter.h"
#include "features/battlepass/uiPropNormalItem.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/MyScrowView.h"
#include "foundation/widgets/UICommonProp.h"
#include "monetisation/buttons/PurchaseButtonPayChapterBattlePass.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

// Runs the chapter pass inside the real menu, where the carousel entry, the pass window, its side
// panel, the detail and the preview all read one profile and one pass table. A test first writes
// points, levels or diamonds to the profile, then opens the view through Entry or Window, and
// compares the texts, bars and buttons with values taken from the table. Points have to be saved
// before the entry appears, because it turns them into levels as it is shown. Tests that need both
// views open the entry first, and Window then reuses that menu.
constexpr BattlePassType kPass = BattlePassType::bp01;

class BattlePassWindowTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        PrizeTemplates::RegisterAll();  // the award icons, as the program registers them
        SaveData::maxChapter = 1;
        SaveData::maxStage = 10;
        SaveData::currSelectChapter = 1;
        SaveData::firstChapterStatus = 1;
        table = BPCCenter::GetBPC(1);
        // Expected values come from the real table through Need and Price, and the tests read up
        // to Need(3), so at least four rows are required.
        ASSERT_GT(table->GetPassCount(), 3);
    }
    // Gives null when the menu, the game page, the carousel or the entry is missing, so each test
    // asserts on the result. The frames stepped before the search let the carousel show its entry,
    // which is when points become levels.
    BattlePassEntry* Entry() {
        if (!OpenMenu()) return nullptr;
        UIGame* game = Game();
        if (!game || !game->uiChangeChapter) return nullptr;
        Step(8);
        Transform* entry = game->uiChangeChapter->GetTransform().Find("battlePassEntry");
        return entry ? entry->GetGameObject().GetComponent<BattlePassEntry>() : nullptr;
    }
    // The menu is opened only when there is no window manager yet, so an entry fetched earlier in
    // the test stays valid. The chapter is passed to Init, and two frames go by before the rows
    // are read.
    UIChapterBP* Window(int chapter) {
        if (!UIMgr::Instance() && !OpenMenu()) return nullptr;
        UIBase* window = UIMgr::Instance()->OpenUI(CommonUI::UIChapterBP, false);
        if (!window) return nullptr;
        window->Init(nullptr, {chapter});
        Step(2);
        return dynamic_cast<UIChapterBP*>(window);
    }
    // The shown rows by row index.
    static std::map<int, uiBattlePassItemChapter*> Rows(UIChapterBP* w) {
        // Keyed by the reward's index and not by the place in the list, so a lookup like at(1)
        // means row 1 whatever order the list holds. Items of another type are skipped.
        std::map<int, uiBattlePassItemChapter*> rows;
        for (const Ref<PrefabBase>& item : w->listRend->prefabBaseList)
            if (auto* row = dynamic_cast<uiBattlePassItemChapter*>(item.Get()))
                rows[row->currentReward.index] = row;
        return rows;
    }
    // Returns the indexes in rising order, since the map is sorted. An empty result means that no
    // row shows the level-up button.
    static std::vector<int> RowsWithButton(UIChapterBP* w) {
        std::vector<int> with;
        for (const auto& [index, row] : Rows(w))
            if (row->objLimit->ActiveSelf()) with.push_back(index);
        return with;
    }
    // The points that lead from this level to the next. The level must be below the row count, as
    // nothing checks it here.
    int Need(int level) const { return table->rewardList[static_cast<size_t>(level)].bpr.addValue; }
    // The argument is the row that carries the button, one less than the current level: at level 2
    // the button costs Price(1), while the same step by points costs Need(2).
    int Price(int level) const { return table->rewardList[static_cast<size_t>(level)].levelUpNeed; }

    std::shared_ptr<const BattlePassConfig> table;
};

// Points for two levels and some over: the entry raises the level when it shows, and writes it.
TEST_F(BattlePassWindowTest, TheEntryTurnsPointsIntoLevelsWhenTheCarouselShowsIt) {
    // The entry spends Need(0) and then Need(1), which leaves level 2 and 3 points towards
    // Need(2).
    SaveData::SaveChapterPassResource(kPass, Need(0) + Need(1) + 3);
    BattlePassEntry* entry = Entry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(SaveData::GetCurrBPLevel(kPass), 2);
    EXPECT_EQ(SaveData::GetChapterPassResource(kPass), 3);
    EXPECT_EQ(entry->txtTempLevel->GetText(), "2");
    EXPECT_EQ(entry->txtProgress->GetText(), "3/" + std::to_string(Need(2)));
    // The bar maps progress onto 0.1 to 1, so it never looks empty. If Need(2) were 30, 3 points
    // would give 3 / 30 * 0.9 + 0.1 = 0.19.
    EXPECT_FLOAT_EQ(entry->imgFg->FillAmount(), 3.f / static_cast<float>(Need(2)) * 0.9f + 0.1f);
    EXPECT_TRUE(entry->imgRed->ActiveSelf()) << "two reached free rewards wait";
    EXPECT_EQ(entry->txtPass->GetText(), RVLocalization::GetText("UIBattlePass_Name") + "1");
}

TEST_F(BattlePassWindowTest, TheEntryOpensTheWindowOfAnOpenChapterAndRefusesALockedOne) {
    BattlePassEntry* entry = Entry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->txtProgress->GetText(), "0/" + std::to_string(Need(0)));
    EXPECT_FLOAT_EQ(entry->imgFg->FillAmount(), 0.1f) << "an empty bar shows one tenth";
    Tap(entry->btnChapterBP.Get());
    EXPECT_EQ(TopWindow(), 2310);
    // The first window has to be gone before the second tap, or TopWindow would still report 2310
    // and hide a refusal.
    UIMgr::Instance()->CloseAllUI();
    Step(20);
    // The furthest stage is 1-10, and chapter 3 opens only after 2-50, so the same entry now
    // stands for a locked chapter.
    entry->Init(3);
    Tap(entry->btnChapterBP.Get());
    EXPECT_NE(TopWindow(), 2310);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_NE(Toasts().back().find(RVLocalization::GetText(Helper::GetShowChapterName(4))),
              std::string::npos);
}

// The level-up button sits on the row of the current level while the pass is not full.
TEST_F(BattlePassWindowTest, TheLevelUpButtonSitsOnTheCurrentLevelsRowUntilThePassIsFull) {
    UIChapterBP* w = Window(1);
    ASSERT_TRUE(w);
    EXPECT_TRUE(RowsWithButton(w).empty()) << "level 0: the first level comes only from points";
    // The first row has a name of its own, by which the menu guide's tap path finds it.
    EXPECT_EQ(Rows(w).at(0)->GetGameObject().Name(), "Guide");
    EXPECT_EQ(Rows(w).at(1)->GetGameObject().Name(), "passItem");
    // The panel shows the level being worked towards, so level 0 reads "1" and level 3 reads "4".
    // Only a full pass shows its own level.
    EXPECT_EQ(w->battlePassShow->txtLv->GetText(), "1");

    SaveData::SavePassLevel(kPass, 2);
    w->BattlePassFresh();
    // The current row is the level minus one: at level 2 it is row 1. Rows 0 and 1 are reached and
    // carry a mark chosen by whether the index is even or odd; row 2 is not reached yet.
    EXPECT_EQ(RowsWithButton(w), std::vector<int>{1});
    EXPECT_TRUE(Rows(w).at(0)->objDes[0]->GetGameObject().ActiveSelf()) << "reached even row: first mark";
    EXPECT_TRUE(Rows(w).at(1)->objDes[1]->GetGameObject().ActiveSelf()) << "reached odd row: second mark";
    EXPECT_FALSE(Rows(w).at(2)->objDes[0]->GetGameObject().ActiveSelf());

    const int count = table->GetPassCount();
    // At the top level the current row would be the last one, so it is the full pass that hides
    // the button here, not a lack of rows.
    SaveData::SavePassLevel(kPass, count);
    w->BattlePassFresh();
    w->battlePassShow->ShowLv();
    EXPECT_TRUE(RowsWithButton(w).empty()) << "full";
    EXPECT_EQ(w->battlePassShow->txtLv->GetText(), std::to_string(count));
    EXPECT_FLOAT_EQ(w->battlePassShow->imgSliFg->FillAmount(), 1.f);
    EXPECT_FALSE(w->battlePassShow->txtProgress->GetGameObject().ActiveSelf());
}

// A level bought with exactly its price: the diamonds go, the points stay, every row and the panel
// redraw, and the entry shows the new level.
TEST_F(BattlePassWindowTest, ALevelBoughtWithExactlyItsDiamondsLeavesThePointsAlone) {
    // Two levels' worth and 4 over: the entry turns this into level 2 with 4 points, and those 4
    // must survive the purchase below.
    SaveData::SaveChapterPassResource(kPass, Need(0) + Need(1) + 4);
    BattlePassEntry* entry = Entry();
    ASSERT_TRUE(entry);
    ASSERT_EQ(SaveData::GetCurrBPLevel(kPass), 2);
    UIChapterBP* w = Window(1);
    ASSERT_TRUE(w);
    uiBattlePassItemChapter* current = Rows(w).at(1);
    EXPECT_EQ(current->txtStar->GetText(), std::to_string(Price(1)));

    // One diamond below the price is the nearest amount that must fail, and the refusal may not
    // take any of it.
    SaveData::SaveResourceCount(ResourceType::Diamond, Price(1) - 1, 0, false);
    Tap(current->btnCurrentStar.Get());
    EXPECT_EQ(SaveData::GetCurrBPLevel(kPass), 2) << "one diamond short";
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), Price(1) - 1);
    EXPECT_EQ(Toasts().back(), RVLocalization::GetText("UI_UICommonTipsText_DIAMOND_TITLE"));

    SaveData::SaveResourceCount(ResourceType::Diamond, Price(1), 0, false);
    Tap(current->btnCurrentStar.Get());
    EXPECT_EQ(SaveData::GetCurrBPLevel(kPass), 3);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), 0);
    EXPECT_EQ(SaveData::GetChapterPassResource(kPass), 4) << "points untouched";
    // From level 2 to 3 the button moves from row 1 to row 2, row 2 becomes claimable, and both
    // the panel and the entry now count the same 4 points towards Need(3). The entry is redrawn
    // too, although it lies in the menu behind the window.
    EXPECT_EQ(RowsWithButton(w), std::vector<int>{2}) << "the button moved to the new current row";
    EXPECT_EQ(Rows(w).at(2)->propRight->Status(), BattlePassRewardStatus::CanGet);
    EXPECT_EQ(w->battlePassShow->txtLv->GetText(), "4");
    EXPECT_EQ(w->battlePassShow->txtProgress->GetText(), "4/" + std::to_string(Need(3)));
    EXPECT_EQ(entry->txtTempLevel->GetText(), "3");
    EXPECT_EQ(entry->txtProgress->GetText(), "4/" + std::to_string(Need(3)));
}

// A second skip within 0.5 s of real time is refused, paused or not.
TEST_F(BattlePassWindowTest, TwoSkipsWithinHalfASecondScrollOnce) {
    UIChapterBP* w = Window(1);
    ASSERT_TRUE(w);
    uiBattlePassShowChapter* panel = w->battlePassShow.Get();
    ASSERT_TRUE(panel->objContent->ActiveSelf());
    // The previewed row has to lie far enough down that skipping to it moves the list; otherwise a
    // position above 0 would prove nothing.
    ASSERT_GT(panel->index, 2);
    RectTransform* content = w->listRend->transContent.Get();
    // With the game time stopped, only unscaled time moves on, so both the scrolling and the
    // half-second limit have to run on it.
    SetTimeScale(0);
    Tap(panel->btnSkipTo.Get());
    StepSeconds(0.6, 0.01);
    const float scrolled = content->AnchoredPosition().y;
    EXPECT_GT(scrolled, 0) << "scrolled towards the previewed row on real time";
    // Back to the top, so that any later scroll shows as a position above 0 and a refused one as
    // exactly 0.
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    // The 0.6 s stepped for the scroll has already outlasted the limit, so the last skip is moved
    // by hand to just inside it, and further down to just outside it.
    panel->lastTime = Time::UnscaledTimeAsDouble() - 0.45;
    Tap(panel->btnSkipTo.Get());
    StepSeconds(0.6, 0.01);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0) << "0.45 s after the last skip: refused";
    panel->lastTime = Time::UnscaledTimeAsDouble() - 0.51;
    Tap(panel->btnSkipTo.Get());
    StepSeconds(0.6, 0.01);
    EXPECT_GT(content->AnchoredPosition().y, 0) << "0.51 s after: accepted";
}

// The preview sums the pass's paid rewards by type and item key; the free ones do not count.
TEST_F(BattlePassWindowTest, ThePreviewSumsThePaidRewardsByTypeAndKey) {
    ASSERT_TRUE(OpenMenu());
    UIBase* opened = UIMgr::Instance()->OpenUI(CommonUI::BattlePassForsee, false);
    ASSERT_TRUE(opened);
    opened->Init(nullptr, {1});
    auto* w = dynamic_cast<UIBattlePassForsee*>(opened);
    ASSERT_TRUE(w);
    // The expected sums are built from the paid side alone. Two rows of 7 with the same type and
    // key make one entry of 14, while the same type with another key stays separate.
    std::map<std::pair<AwardType, std::string>, float> want;
    for (const BattlePassReward& row : table->GetPassReward())
        want[{row.superAward.awardType, row.superAward.rewardThingType}] += row.superAward.addValue;
    std::map<std::pair<AwardType, std::string>, float> shown;
    for (const Ref<UICommonProp>& icon : w->propList) {
        ASSERT_TRUE(icon);
        EXPECT_EQ(&icon->GetTransform().Parent()->GetGameObject(), &w->transParent->GetGameObject());
        const auto key = std::make_pair(icon->currAward.awardType, icon->currAward.rewardThingType);
        // Checked before the value is stored, because a second icon with the same key would
        // overwrite the first and could leave the final comparison equal.
        EXPECT_EQ(shown.count(key), 0u) << "one icon per type and key";
        shown[key] = icon->currAward.addValue;
    }
    EXPECT_EQ(shown, want);
    EXPECT_EQ(w->txtTitle->GetText(), RVLocalization::GetText("UIBattlePass_Name") + "1Content");
    // Closing gives the icons back to the pool; the next opening starts from an empty list.
    w->OnClose();
    Step(2);
    EXPECT_FALSE(w->GetGameObject().ActiveSelf());
    // Entries may be empty after closing and are skipped; an icon that is still listed has to be
    // marked as pooled.
    for (const Ref<UICommonProp>& icon : w->propList)
        if (icon) {
            EXPECT_TRUE(icon->IsPooled);
        }
}

TEST_F(BattlePassWindowTest, TheDetailOfAnOwnedPassShowsNoPurchase) {
    ASSERT_TRUE(OpenMenu());
    // Both rounds use one menu, so the window is closed and given 20 frames before it is opened
    // again with the other ownership.
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "not owned");
        SaveData::SaveHappyPass(kPass, owned);
        UIBase* opened = UIMgr::Instance()->OpenUI(CommonUI::BattlePassDetail, false);
        ASSERT_TRUE(opened);
        opened->Init(nullptr, {1});
        auto* w = dynamic_cast<UIBPDetail*>(opened);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->chapterBP->GetGameObject().ActiveSelf(), !owned);
        EXPECT_EQ(w->btnContentForsee->GetGameObject().ActiveSelf(), !owned);
        EXPECT_EQ(w->txtGetBP->GetGameObject().ActiveSelf(), !owned);
        // The token follows the chapter and is set in both rounds, even when the purchase button
        // is hidden.
        EXPECT_EQ(w->chapterBP->selfPurchaseToken, PurchaseToken::ChapterBP_1);
        EXPECT_EQ(w->txtTitle->GetText(), RVLocalization::GetText("UIBattlePass_Name") + "1");
        w->OnClose();
        Step(20);
    }
}

// A missing pass table reads as one without rows: the entry shows its full look, the window no rows, the
// preview nothing, each with a log line; nothing fails.
TEST_F(BattlePassWindowTest, AMissingTableShowsAFullEntryAndNoRows) {
    BattlePassEntry* entry = Entry();
    ASSERT_TRUE(entry);
    // The entry starts on chapter 1 and is then pointed at a chapter without a table. With no
    // rows, level 0 already equals the row count, so the bar is full and there is no progress
    // text.
    entry->Init(6);
    EXPECT_FLOAT_EQ(entry->imgFg->FillAmount(), 1.f);
    EXPECT_EQ(entry->txtProgress->GetText(), "");
    EXPECT_TRUE(log.Contains("BattlePassConfig06"));
    UIChapterBP* w = Window(6);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->listRend->prefabBaseList.empty());
    // The preview reads the table on its own, so it is opened for the same chapter as well: no
    // rows means no paid rewards to sum and no icons.
    UIBase* preview = UIMgr::Instance()->OpenUI(CommonUI::BattlePassForsee, false);
    ASSERT_TRUE(preview);
    preview->Init(nullptr, {6});
    EXPECT_TRUE(dynamic_cast<UIBattlePassForsee*>(preview)->propList.empty());
}

}  // namespace
}  // namespace lf::test
