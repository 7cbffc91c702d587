// The sale on the shop page, stepped frame by frame on the manual clock: goods that stay eight hours, a
// watched video that fetches new ones at once, a purchase remembered across a restart, what each good
// grants, and what a cell does when money runs short or a video is left unwatched.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/text/RVLocalization.h"
#include "monetisation/shop/UISpSell.h"
#include "monetisation/shop/UISpSellProp.h"
#include "tests/monetisation/MenuToasts.h"
#include "tests/monetisation/ShopTest.h"

namespace lf::test {
namespace {

// Each test prepares the saved goods and balances first and opens the page afterwards, because the
// page builds its cells from the profile. The draw time in the save decides when goods are
// replaced, so tests move that time instead of waiting eight hours.
class UISpSellTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        OpenTalentSystem();
    }
    // The page opened and the sale's six cells made (one a frame).
    UISpSell* OpenSale() {
        // Kept in the fixture so that a test can destroy the page and call this again, as after a
        // restart. A null return means the page or its sale is missing, so callers assert on it
        // before going on.
        shop = OpenShop();
        if (!shop || !shop->uiSpSell) return nullptr;
        // Six cells at one a frame need six frames; ten leave some to spare.
        Step(10);
        return shop->uiSpSell.Get();
    }
    static OutletIfo Cell(const char* code, int value, ResourceType currency, int price, bool video = false) {
        OutletIfo cell;
        cell.cellId = code;
        cell.value = value;
        cell.ResourceType = currency;
        cell.price = price;
        cell.isAdCell = video;
        return cell;
    }
    // A sale drawn just now with known goods: the video cell, then gold, diamond and talent prices.
    static void KnownGoods() {
        // Call this before the page is opened. Cell 0 costs a video, cells 1, 3 and 5 cost gold,
        // and cells 2 and 4 cost diamonds; the tests rely on these positions.
        SaveData::SaveSpRandom(
            {Cell("I01", 2, ResourceType::None, 0, true), Cell("I01", 1, ResourceType::Gold, 100),
             Cell("I03", 1, ResourceType::Diamond, 50), Cell("TTW2", 3, ResourceType::Gold, 10),
             Cell("1", 500, ResourceType::Diamond, 5), Cell("HeroPiece00", 2, ResourceType::Gold, 10)});
        // With a draw time of now the goods have their full eight hours left, so the page shows
        // them instead of drawing others.
        SaveData::SaveTime(SaveTimeEnum::ShopSpSell, Global::DateTimeNow());
        SaveData::Write();
    }
    // Every draw stamps a new time, so a change in this value is how the tests notice one.
    static DateTime Drawn() { return SaveData::GetSaveTime(SaveTimeEnum::ShopSpSell); }
    static bool Sold(const UISpSellProp& cell) {
        // The sold flag, the disabled button and the price text must agree; a cell that shows only
        // some of them is not counted as sold.
        return cell.currOutletIfo.isSelled && !cell.btnGetProp->Interactable() &&
               cell.txtPrice->GetText() == RVLocalization::GetText("UI_UIShopText_SELL_OFF");
    }
    UISpSellProp& At(UISpSell& sale, size_t i) { return *sale.scriptSpSellList.at(i).Get(); }

    UIShop* shop = nullptr;
};

TEST_F(UISpSellTest, TheFirstVisitBringsGoodsThatLastUntilTheTickThatFindsTheirTimeUp) {
    // Without saved goods the page has to draw its own, which is what this test is about.
    ASSERT_FALSE(SaveData::GetAllSpSell().has_value());
    UISpSell* sale = OpenSale();
    ASSERT_TRUE(sale);
    ASSERT_EQ(sale->scriptSpSellList.size(), 6u);
    EXPECT_EQ(Drawn(), Global::DateTimeNow());
    EXPECT_EQ(sale->txtFresh->GetText(), "08:00:00");
    EXPECT_TRUE(At(*sale, 0).currOutletIfo.isAdCell) << "the first cell is free for a video";
    EXPECT_EQ(At(*sale, 1).currOutletIfo.cellId, "I01");
    EXPECT_EQ(At(*sale, 2).currOutletIfo.cellId, "I03");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(At(*sale, static_cast<size_t>(i)).GetTransform().LocalPosition(),
                  UISpSell::CellPosition(i));

    // Two seconds before the 8 hours are up, with a cell sold.
    const DateTime drawn = Global::DateTimeNow() - TimeSpan::FromHours(8) + TimeSpan::FromSeconds(2);
    // Only the saved time moves, so the open page has to read it again at its ticks. It now lies
    // two seconds short of eight hours back, and the next draw is expected two seconds from now.
    SaveData::SaveTime(SaveTimeEnum::ShopSpSell, drawn);
    // Marks the cell in the save without a tap, so the draw has a sold mark to clear.
    SaveData::SaveSpBuy(1);
    bool sawLastSecond = false;
    // Ends at the first draw; the frame limit keeps a page that never draws from looping for good.
    for (int frame = 0; frame < 200 && Drawn() == drawn; ++frame) {
        Step();
        // The text changes again before the loop ends, so the sighting has to be remembered.
        sawLastSecond = sawLastSecond || sale->txtFresh->GetText() == "00:00:01";
    }
    EXPECT_TRUE(sawLastSecond) << "no draw with a second left";
    EXPECT_EQ(Drawn(), drawn + TimeSpan::FromHours(8)) << "drawn at the tick that finds exactly 8 hours";
    EXPECT_FALSE(SaveData::GetSpSellState(1)) << "a draw replaces sold cells too";
    EXPECT_FALSE(At(*sale, 1).currOutletIfo.isSelled) << "the cells are set up again in place";
}

TEST_F(UISpSellTest, AWatchedVideoBringsNewGoodsThenPopsTheCountdownOnce) {
    UISpSell* sale = OpenSale();
    ASSERT_TRUE(sale);
    VideoReady();

    // Closed early: nothing renewed, the button usable again.
    VideoAnswers(false);
    const DateTime first = Drawn();
    ASSERT_TRUE(Tap(sale->btnSpSellCool));
    EXPECT_FALSE(sale->btnSpSellCool->Interactable()) << "while the video plays";
    // Long enough for the video to end and its answer to arrive.
    StepSeconds(1.5);
    EXPECT_TRUE(sale->btnSpSellCool->Interactable());
    EXPECT_EQ(Drawn(), first);

    // Watched: the draw's time moves back 8 hours, the next tick draws, the tick after pops the countdown.
    VideoAnswers(true);
    ASSERT_TRUE(Tap(sale->btnSpSellCool));
    while (Global::inAD)
        Step();
    // One more frame delivers the answer but does not reach the tick that draws, so the checks
    // below see the state in between: time moved back, old goods still there, pop pending.
    Step();
    EXPECT_EQ(Drawn(), first - TimeSpan::FromHours(8));
    EXPECT_TRUE(sale->playTxtFreshAni);
    const std::vector<std::string> toasts = MenuToasts(*menu);
    EXPECT_NE(std::find(toasts.begin(), toasts.end(),
                        RVLocalization::GetText("UI_UIShopText_SPSELL_FRESH_ALREADY")),
              toasts.end());
    int pops = 0;
    bool drawnBeforePop = false;
    float last = 1;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        const float scale = sale->txtFresh->GetTransform().LocalScale().x;
        // A pop is a jump in scale of more than 0.5 within one frame, for example from 1 to 1.6.
        // The slow return to 1 goes downwards and is not counted.
        if (scale > last + 0.5f) {
            ++pops;
            // After the video the saved time was first minus eight hours, so a time later than
            // first can only come from the new draw.
            drawnBeforePop = Drawn() == Global::DateTimeNow() || Drawn() > first;
        }
        last = scale;
    }
    EXPECT_GT(Drawn(), first) << "new goods";
    EXPECT_EQ(pops, 1) << "the countdown pops once";
    EXPECT_TRUE(drawnBeforePop) << "after the draw";
    // The flag has to be cleared by the pop, or the next tick would pop again.
    EXPECT_FALSE(sale->playTxtFreshAni);
    EXPECT_FLOAT_EQ(sale->txtFresh->GetTransform().LocalScale().x, 1);
}

TEST_F(UISpSellTest, APurchaseIsKeptInTheSaveFileUntilNewGoodsComeIn) {
    KnownGoods();
    SetBalance(ResourceType::Gold, 1000);
    UISpSell* sale = OpenSale();
    ASSERT_TRUE(sale);
    ASSERT_TRUE(Tap(At(*sale, 1).btnGetProp));
    EXPECT_TRUE(Sold(At(*sale, 1)));
    // 1000 gold less the price of 100.
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 900);
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropOne), 1);
    EXPECT_FALSE(Tap(At(*sale, 1).btnGetProp)) << "sold once";

    // A restart: the profile read back from its file, a new page.
    SetBalance(ResourceType::Gold, 0);
    // Gold was set to 0 in memory only, so the 900 can come only from the file the purchase wrote.
    ASSERT_GE(SaveData::Load(), 1);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 900);
    // The old page goes first, and the pointers to its cells go with it, so sale is fetched again
    // below.
    DestroyImmediate(&shop->GetGameObject());
    sale = OpenSale();
    ASSERT_TRUE(sale);
    EXPECT_TRUE(Sold(At(*sale, 1)));
    for (size_t i : {0u, 2u, 3u, 4u, 5u})
        EXPECT_FALSE(At(*sale, i).currOutletIfo.isSelled) << i;

    // The next draw sells it again.
    SaveData::SaveTime(SaveTimeEnum::ShopSpSell, Drawn() - TimeSpan::FromHours(8));
    // Just over a second, enough for one tick of the countdown to find the eight hours used up.
    // The new goods are random, so only the sold state is checked.
    StepSeconds(1.1);
    EXPECT_FALSE(At(*sale, 1).currOutletIfo.isSelled);
    EXPECT_TRUE(At(*sale, 1).btnGetProp->Interactable());
}

TEST_F(UISpSellTest, EachKindOfGoodGrantsItsOwnReward) {
    struct Case {
        const char* code;
        AwardType type;
        const char* key;
    };
    // Gold and diamonds need no key, and I03 loses its letter and its zero to become 3. The short
    // codes TTW0 to TTW3 each stand for one full talent id, while a full id such as TTW305 passes
    // unchanged. An unknown code gives no award type but keeps its code and amount.
    const Case cases[] = {
        {"1", AwardType::Gold, ""},
        {"2", AwardType::Diamond, ""},
        {"3", AwardType::TowerAtk, "3"},
        {"I03", AwardType::Prop, "3"},
        {"TTW0", AwardType::NewTalent, "TTW101"},
        {"TTW1", AwardType::NewTalent, "TTW101"},
        {"TTW2", AwardType::NewTalent, "TTW202"},
        {"TTW3", AwardType::NewTalent, "TTW305"},
        {"TTW305", AwardType::NewTalent, "TTW305"},
        {"C03", AwardType::Chest, "C03"},
        {"S01", AwardType::Skill, "S01"},
        {"HeroPiece00", AwardType::HeroPiece, "HeroPiece00"},
        {"Hero3", AwardType::HeroPiece, "Hero3"},
        {"Girl", AwardType::HeroPiece, "Girl"},
        {"X9", AwardType::None, "X9"},
    };
    for (const Case& c : cases) {
        const Award award = UISpSellProp::CellToAward(Cell(c.code, 7, ResourceType::Gold, 1));
        EXPECT_EQ(award.awardType, c.type) << c.code;
        EXPECT_EQ(award.rewardThingType, c.key) << c.code;
        EXPECT_EQ(award.addValue, 7) << c.code;
    }
}

TEST_F(UISpSellTest, TooLittleMoneyTakesNothingAndTheTipSaysWhichMoney) {
    struct Case {
        const char* name;
        size_t cell;
        TipsEnum tip;
    };
    const Case cases[] = {{"a cell priced in gold", 1, TipsEnum::LackCoin},
                          {"a cell priced in diamonds", 2, TipsEnum::LackDiamond}};
    KnownGoods();
    // One short of each price: 99 against 100 gold, and below 49 against 50 diamonds.
    SetBalance(ResourceType::Gold, 99);
    SetBalance(ResourceType::Diamond, 49);
    UISpSell* sale = OpenSale();
    ASSERT_TRUE(sale);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Tap(At(*sale, c.cell).btnGetProp));
        EXPECT_EQ(LastTip(), c.tip);
        EXPECT_FALSE(At(*sale, c.cell).currOutletIfo.isSelled);
        // Closes the first tip, so the second case cannot read it as its own.
        menu->CloseAllUI();
        Step();
    }
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 99);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), 49);
    // The two cells sell these two props, so a sum of 0 shows that neither was handed out.
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropOne) + SaveData::GetPropCount(PropType::PropThree), 0);
}

TEST_F(UISpSellTest, TheFreeCellCanBeTriedAgainAfterAnAbandonedVideo) {
    KnownGoods();
    UISpSell* sale = OpenSale();
    ASSERT_TRUE(sale);
    UISpSellProp& cell = At(*sale, 0);
    EXPECT_EQ(cell.txtPrice->GetText(), RVLocalization::GetText("UI_UIShopText_FREE"));
    VideoReady();

    VideoAnswers(false);
    ASSERT_TRUE(Tap(cell.btnGetProp));
    EXPECT_FALSE(cell.btnSelf->Interactable()) << "while the video plays";
    // Fails only if a second tap goes through and also sells the cell; the tap runs first, so the
    // flag is read after it.
    EXPECT_FALSE(Tap(cell.btnGetProp) && cell.currOutletIfo.isSelled);
    StepSeconds(1.5);
    EXPECT_TRUE(cell.btnSelf->Interactable()) << "an abandoned video leaves the cell tappable";
    EXPECT_FALSE(cell.currOutletIfo.isSelled);
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropOne), 0);

    VideoAnswers(true);
    ASSERT_TRUE(Tap(cell.btnGetProp));
    StepSeconds(1.5);
    EXPECT_TRUE(cell.btnSelf->Interactable());
    EXPECT_TRUE(Sold(cell));
    // Cell 0 holds two props, so 4 here would mean that the video paid out twice.
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropOne), 2) << "granted once";
    // Reads the profile back from its file, so the mark checked next is the written one and not
    // the one in memory.
    ASSERT_GE(SaveData::Load(), 1);
    EXPECT_TRUE(SaveData::GetSpSellState(0)) << "the sold mark is written";
}

TEST_F(UISpSellTest, ATalentBoughtWithCurrencyIsNotReportedAsGotButOneGotByVideoIs) {
    SaveData::SaveSpRandom(
        {Cell("TTW1", 2, ResourceType::None, 0, true), Cell("I01", 1, ResourceType::Gold, 100),
         Cell("I03", 1, ResourceType::Diamond, 50), Cell("TTW2", 3, ResourceType::Gold, 10),
         Cell("1", 500, ResourceType::Diamond, 5), Cell("2", 5, ResourceType::Gold, 10)});
    // As in KnownGoods, a fresh draw time keeps the page from replacing these goods.
    SaveData::SaveTime(SaveTimeEnum::ShopSpSell, Global::DateTimeNow());
    SetBalance(ResourceType::Gold, 1000);
    int got = 0;
    // Held to the end of the test so that both purchases are heard. It is declared after got,
    // which its callback refers to, and is therefore destroyed before it.
    Subscription heard =
        QMsgDispatcher::Subscribe(MsgName::WhenGetTalent, [&got](const MsgPayload&) { ++got; });
    UISpSell* sale = OpenSale();
    ASSERT_TRUE(sale);
    ASSERT_TRUE(Tap(At(*sale, 3).btnGetProp));
    EXPECT_TRUE(Sold(At(*sale, 3)));
    EXPECT_EQ(got, 0) << "bought for gold";
    VideoReady();
    VideoAnswers(true);
    ASSERT_TRUE(Tap(At(*sale, 0).btnGetProp));
    StepSeconds(1.5);
    EXPECT_TRUE(Sold(At(*sale, 0)));
    // The cell gives two of the talent, but the message is sent once for the whole award.
    EXPECT_EQ(got, 1) << "got by video";
}

}  // namespace
}  // namespace lf::test
