// The roster: seats and marks, prices with their discounts, build, upgrade and sale, events, focus, and
// the hero's attack bonus.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/HeroState.h"
#include "foundation/text/RVLocalization.h"
#include "profile/SaveData.h"
#include "tests/foundation/ContentFolder.h"
#include "tests/towers/TowerFixture.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "towers/core/TowerManagerCreate.h"

namespace {

using lf::test::FakeUnit;

// Plays the player's part against the roster: a tap on a seat makes it current and produces the
// price texts, and a build, upgrade or sale click then acts on that seat. The ring windows are
// replaced by callbacks that store the texts, so no window is needed. Energy is held by the stage,
// and the checks compare it before and after each action, along with the level, the events and the
// log. Seats have to be registered and the loadout set before a tap can lead to a build. Tuning
// values go through a config object shared with Global, which a test replaces rather than edits.
constexpr lf::Vector3Int kSeat{1, 2, 0};

// Keeps the tuning, the last texts shown and the content folder for one test. Tests with a table
// of cases call TearDown and SetUp themselves, and SetUp then makes a new tuning object and wires
// the rings again.
class TowerManagerTest : public lf::test::TowerFixture {
  protected:
    void SetUp() override {
        TowerFixture::SetUp();
        tuning = std::make_shared<GlobalConfig>();
        Global::SetGlobalConfig(tuning);
        WireRings();
    }
    // The rings as the tests see them: the texts they would show, closed at once.
    void WireRings() {
        // Both rings write to the same list, so shown holds the texts of whichever ring was opened
        // last.
        roster->steps.OpenBuildOpeartion.Register(
            [this](lf::Vector3Int, const std::vector<std::string>& texts) { shown = texts; });
        roster->steps.OpenTowerOpeartion.Register(
            [this](lf::Vector3Int, const std::vector<std::string>& texts, float) { shown = texts; });
        // The roster asks for the window to be closed and must be told that it has been, or it
        // would go on treating the tower's ring as open and keep the upgrade hint hidden.
        roster->steps.CloseOpeningWindow.Register([this] { roster->SetOpeningTower(false); });
        roster->steps.ClearCancelAction.Register([] {});
    }
    // A loadout of one tower id with the given prices, on a seat registered with the roster.
    std::shared_ptr<TowerData> Loadout(int cost1, int cost2 = 100, int cost3 = 150) {
        auto data = MakeData();
        data->cost1 = cost1;
        data->cost2 = cost2;
        data->cost3 = cost3;
        // The data is stored under the id before InitTowerList names that id. The same object is
        // returned, so a test can change a price after the build and the roster will see it.
        roster->towerDataDict[kId] = data;
        roster->InitTowerList({kId});
        roster->RegisterSeat(kSeat, true);
        return data;
    }
    void Tap(lf::Vector3Int seat = kSeat) { roster->WhenClickSeat(lf::RaycastHit2D{}, seat); }
    // Starts from null, so a seat with no tower gives null and not an undefined pointer.
    Tower* OnSeat(lf::Vector3Int seat = kSeat) {
        Tower* tower = nullptr;
        roster->GetTowerFormSeat(seat, tower);
        return tower;
    }
    // The wall's sale talent at wall level 1 with value `bonus`, named by the tuning asset's third entry.
    void SaleTalent(float bonus) {
        // Makes a new content folder for the talent file. It is a member so that the folder
        // outlives this call, since the talent may be read later.
        content.emplace();
        content->Write("GameRes/ABPrefab/TowerTalent/Common/TTW900.json",
                       R"({"className": "TowerTalent1007", "value1List": [)" + std::to_string(bonus) + "]}");
        // Works on a copy of the current tuning, so values set earlier, such as the sale percent,
        // are carried along into the object that is published.
        auto withTalent = std::make_shared<GlobalConfig>(*tuning);
        withTalent->TowerBuildTalentNameArray = {"", "", "TTW900"};
        tuning = withTalent;
        Global::SetGlobalConfig(tuning);
        // At level 1 the talent uses the first entry of its value list, which is the only one
        // written.
        SaveData::SaveTalentWallLevel("TTW900", 1, false);
    }

    // A tower of `level` on the seat, set up, with no energy in the battle: costs 50, 100 and 150, sold at
    // TowerSalePercent 0.3 with the wall's sale bonus 0.1.
    Tower* SaleTower(int level) {
        // With no energy to begin with, the stage's energy after a sale is the refund itself.
        MakeStage(0);
        auto withPercent = std::make_shared<GlobalConfig>(*tuning);
        withPercent->TowerSalePercent = 0.3f;
        // Not handed to Global here. SaleTalent copies it on the next line and publishes the
        // percent and the talent name together, so this has to come before that call.
        tuning = withPercent;
        SaleTalent(0.1f);
        Loadout(50, 100, 150);
        // Built directly at the wanted level, without a ring or a charge, so the energy stays at
        // 0.
        Tower* tower = roster->BuildTower(kSeat, kId, level, false);
        Step(2);
        return tower;
    }

    std::shared_ptr<GlobalConfig> tuning;
    std::vector<std::string> shown;
    std::optional<lf::test::ContentFolder> content;
};

TEST_F(TowerManagerTest, PricesAreShownAndRequiredWholeButChargedAsTheyAre) {
    struct Case {
        const char* what;
        // Only one of the discounts is in play in the two build cases, while the upgrade case uses
        // a fixed cut and a fraction together.
        int cost1, cost2;
        int growUpOff;
        float buildOff, upgradeOff;
        bool upgrade;
        const char* text;
        // In the second case 50 x 0.75 = 37.5, so 37 is enough to buy but 37.5 is taken. In the
        // third, (100 - 20) x 0.9 = 72 shows that the fixed cut comes off before the fraction.
        float needed;  // the energy that just suffices
        float taken;
    } cases[] = {
        {"100 at 0.15 off", 100, 100, 0, 0.15f, 0, false, "85", 85, 85},
        {"50 at 0.25 off: 37 shown and required, 37.5 taken", 50, 100, 0, 0.25f, 0, false, "37", 37, 37.5f},
        {"upgrade 100 less 20 at 0.1 off", 50, 100, 20, 0, 0.1f, true, "72", 72, 72},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        MakeStage(0);
        Loadout(c.cost1, c.cost2);
        roster->hs4002BuildOff = c.buildOff;
        roster->hs4002GrowUpOff = c.upgradeOff;
        roster->SpecialGrowUpOff = c.growUpOff;
        if (c.upgrade) {
            // TakeEnegry adds to the stage's energy. This gives just the price of the first build,
            // so the upgrade part starts again from 0.
            stage->TakeEnegry(static_cast<float>(c.cost1), 0, false, {}, false, false);
            Tap();
            roster->WhenBuildClick(0);
            Step(2);
        }
        // The texts depend on the discounts in force at the tap, so it comes after they are set
        // and, for an upgrade, after the tower stands.
        Tap();
        ASSERT_GE(shown.size(), 2u) << c.what;
        EXPECT_EQ(shown[0], c.text) << c.what;
        // One short of the price: refused, nothing changes.
        stage->TakeEnegry(c.needed - 1, 0, false, {}, false, false);
        log.Clear();
        if (c.upgrade)
            roster->WhenGrowUpClick();
        else
            roster->WhenBuildClick(0);
        // This text is what the roster logs when it refuses a click, and a single entry means a
        // single refusal.
        EXPECT_EQ(log.Count("嘟嘟嘟"), 1) << c.what;
        EXPECT_FLOAT_EQ(stage->Energy(), c.needed - 1) << c.what;
        // Exactly the price: done, and charged without cutting.
        stage->TakeEnegry(1, 0, false, {}, false, false);
        Tap();
        if (c.upgrade)
            roster->WhenGrowUpClick();
        else
            roster->WhenBuildClick(0);
        ASSERT_TRUE(OnSeat()) << c.what;
        EXPECT_EQ(OnSeat()->Level, c.upgrade ? 2 : 1) << c.what;
        // In the second case the balance ends at 37 - 37.5 = -0.5. The roster lets it fall below 0
        // by the part that was cut from the price.
        EXPECT_FLOAT_EQ(stage->Energy(), c.needed - c.taken) << c.what;
    }
}

TEST_F(TowerManagerTest, ALevelThreeSaleRefundsItsCostsTimesThePercentRaisedByTheBonus) {
    Tower* tower = SaleTower(3);
    std::vector<std::vector<int>> sales;
    roster->OnUISaleClick.Add(*roster, [&sales](lf::Vector3Int seat, int level, int id) {
        sales.push_back({seat.x, seat.y, level, id});
    });
    Tap();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], RVLocalization::GetText("UI_UITowerManagerText_MAX_LEVEL")) << "no level after 3";
    EXPECT_EQ(shown[1], "99") << "0.3 x 300 x 1.1";
    EXPECT_FLOAT_EQ(tower->nextCost, Tower::kNoNextCost);
    // Read before the sale, because the tower may not be used once it has been sold.
    const int towerId = tower->GetInstanceID();
    roster->WhenSaleClick();
    // Paid during the click, while the seat is only checked after a further frame.
    EXPECT_NEAR(stage->Energy(), 99, 1e-4);
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0], (std::vector<int>{kSeat.x, kSeat.y, 3, towerId}));
    Step();
    Tower* left = nullptr;
    // A return of 0 means a registered seat with no tower, so it can be built on again.
    EXPECT_EQ(roster->HasTower(kSeat, left), 0) << "the seat is free again";
}

// The refund of each level: TowerSalePercent x the costs of the levels reached, raised by the bonus and
// cut to a whole number where it is shown.
TEST_F(TowerManagerTest, TheSaleTableOverTheThreeLevels) {
    struct Case {
        int level;
        const char* shown;  // 0.3 x (50, 150, 300) x 1.1
        float paid;
    } cases[] = {{1, "16", 16.5f}, {2, "49", 49.5f}, {3, "99", 99}};
    // The sums are the costs of the levels reached: 50, 150 and 300. Times 0.3 x 1.1 = 0.33 they
    // give 16.5, 49.5 and 99.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        SaleTower(c.level);
        Tap();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1], c.shown);
        roster->WhenSaleClick();
        // The tolerance is far smaller than the half that cutting would lose, so a refund of 16 in
        // place of 16.5 fails.
        EXPECT_NEAR(stage->Energy(), c.paid, 1e-4) << "paid as it is, not cut";
    }
}

// The authoring roster records the seats built from the ring, in order and once each, and forgets a seat
// whose tower is sold; a second build on a recorded seat and the sale of a tower it did not record are
// written to the error log.
TEST_F(TowerManagerTest, TheAuthoringRosterRecordsTheSeatsBuiltInOrder) {
    // The plain roster made by the base set-up is destroyed at once, not at the end of the frame,
    // so that two rosters never exist side by side.
    lf::DestroyImmediate(&roster->GetGameObject());
    auto* authoring = lf::GameObject::Create("TowerManager")->AddComponent<TowerManagerCreate>();
    roster = authoring;
    roster->Init(HeroClass::None);
    // The callbacks were registered on the roster just destroyed, so they have to be registered
    // again on the new one.
    WireRings();
    MakeStage(1000);
    Loadout(50);
    constexpr lf::Vector3Int second{3, 4, 0}, notRecorded{5, 6, 0};
    // Loadout registers only kSeat. The third cell, notRecorded, is left out of the registration
    // too.
    roster->RegisterSeat(second, true);
    Tap(kSeat);
    roster->WhenBuildClick(0);
    Tap(second);
    roster->WhenBuildClick(0);
    EXPECT_EQ(authoring->listTowerSequence, (std::vector<lf::Vector3Int>{kSeat, second}));

    // The last tap was on this seat, so it is still the current one. The record holds its place
    // and does not get a second entry.
    authoring->Build(0, second);  // built again on the current seat
    EXPECT_EQ(log.Count("(3, 4, 0)位置已建造过炮塔，请勿重复建造", lf::LogType::Error), 1);
    EXPECT_EQ(authoring->listTowerSequence.size(), 2u);
    Step(2);

    Tap(kSeat);
    roster->WhenSaleClick();
    EXPECT_EQ(authoring->listTowerSequence, (std::vector<lf::Vector3Int>{second}));
    // BuildTower puts up a tower without going through the ring, so nothing is recorded for it and
    // its later sale is reported as one the record does not know.
    roster->BuildTower(notRecorded, kId, 1, false);
    Step(2);
    Tap(notRecorded);
    roster->WhenSaleClick();
    EXPECT_EQ(log.Count("位置(5, 6, 0)的炮塔，不是本轮建造的，请勿继续再此建塔", lf::LogType::Error), 1);
    EXPECT_EQ(authoring->listTowerSequence, (std::vector<lf::Vector3Int>{second}));
}

// The record follows the roster's own outcome: a tower really built is recorded on the seat it went up on
// (the current seat) whatever energy is left, a refused build is logged once and not recorded, and a seat
// leaves the record only when its tower is really sold.
TEST_F(TowerManagerTest, TheAuthoringRecordFollowsWhatWasReallyBuiltAndSold) {
    // A constant, so the lambdas in the table can name it without a capture. They must stay
    // captureless to convert to the plain function pointer in Case.
    constexpr lf::Vector3Int second{3, 4, 0};
    struct Case {
        const char* what;
        float energy;
        void (*act)(TowerManagerCreate& roster, TowerData& data);
        std::vector<lf::Vector3Int> recorded;
        int refusals;
    } cases[] = {
        {"built with too little left for another",
         60,
         [](TowerManagerCreate& r, TowerData&) { r.WhenBuildClick(0); },
         {kSeat},
         0},
        {"refused for want of energy",
         49,
         [](TowerManagerCreate& r, TowerData&) { r.WhenBuildClick(0); },
         {},
         1},
        {"built on the current seat, not the seat passed",
         100,
         [](TowerManagerCreate& r, TowerData&) { r.Build(0, second); },
         {kSeat},
         0},
        {"a sale with no tower current",
         100,
         [](TowerManagerCreate& r, TowerData&) {
             // After this build the seat has not been tapped again, so no tower is current and
             // Sale has nothing to sell. The record must keep the seat.
             r.WhenBuildClick(0);
             r.Sale();
         },
         {kSeat},
         0},
        {"a sale refused for a refund below 0",
         100,
         [](TowerManagerCreate& r, TowerData& data) {
             r.WhenBuildClick(0);
             // The build has already been paid at 50. Only the refund now sees the changed price,
             // and a percentage of -100 is below 0, so the sale is refused.
             data.cost1 = -100;
             r.WhenClickSeat(lf::RaycastHit2D{}, kSeat);
             r.WhenSaleClick();
         },
         {kSeat},
         1},
        {"a sale done",
         100,
         [](TowerManagerCreate& r, TowerData&) {
             r.WhenBuildClick(0);
             // The tap makes the new tower current. This is the one step that separates this case
             // from the sale with no tower.
             r.WhenClickSeat(lf::RaycastHit2D{}, kSeat);
             r.WhenSaleClick();
         },
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        lf::DestroyImmediate(&roster->GetGameObject());
        auto* authoring = lf::GameObject::Create("TowerManager")->AddComponent<TowerManagerCreate>();
        roster = authoring;
        roster->Init(HeroClass::None);
        WireRings();
        MakeStage(c.energy);
        std::shared_ptr<TowerData> data = Loadout(50);
        roster->RegisterSeat(second, true);
        Tap(kSeat);
        // Cleared after the set-up and the first tap, so the counts below cover only what the case
        // itself does.
        log.Clear();
        c.act(*authoring, *data);
        EXPECT_EQ(authoring->listTowerSequence, c.recorded);
        EXPECT_EQ(log.Count("嘟嘟嘟"), c.refusals);
        EXPECT_EQ(log.Count("位置(1, 2, 0)的炮塔，不是本轮建造的，请勿继续再此建塔", lf::LogType::Error), 0);
    }
}

// The upgrade hint shows while the energy covers the next upgrade, hides while the tower's ring is open and
// at each level-up, and never shows at level 3.
TEST_F(TowerManagerTest, TheUpgradeHintFollowsTheEnergyAndTheRing) {
    // 60 less the 50 for the build leaves 10. The amounts given later bring it to 99, 100 and then
    // 150.
    MakeStage(60);
    Loadout(50, 100, 150);
    Tap();
    roster->WhenBuildClick(0);
    Step(2);
    Tower* tower = OnSeat();
    ASSERT_TRUE(tower && tower->growTipsTr);
    // Looks at the hint object's own switch, so the answer does not depend on whether its parents
    // are active.
    auto hint = [tower] { return tower->growTipsTr->GetGameObject().ActiveSelf(); };
    auto give = [this](float energy) { stage->TakeEnegry(energy, 0, false, lf::Vector3{}, false, false); };
    EXPECT_FALSE(hint()) << "10 energy, the upgrade costs 100";
    give(89);
    EXPECT_FALSE(hint()) << "99";
    give(1);
    EXPECT_TRUE(hint()) << "100";
    Tap();
    EXPECT_FALSE(hint()) << "the ring is open";
    give(50);
    EXPECT_FALSE(hint()) << "still open";
    roster->SetOpeningTower(false);
    EXPECT_TRUE(hint()) << "closed again";
    // Called on the tower itself, so nothing is charged and 150 energy remain. The hint goes off
    // even though 150 covers the next price, and comes back only with the next energy change.
    tower->LevelUp(150);
    EXPECT_FALSE(hint()) << "a level-up hides it";
    give(1);
    EXPECT_TRUE(hint()) << "151 covers the next upgrade";
    Tap();
    // This upgrade goes through the ring and is charged: 151 - 150 leaves 1.
    roster->WhenGrowUpClick();
    EXPECT_EQ(tower->Level, 3);
    // More than enough for any price, so the hint stays off because of the level and not for lack
    // of energy.
    give(10000);
    EXPECT_FALSE(hint()) << "never at level 3";
}

TEST_F(TowerManagerTest, ASeedlingSeatBuildsForNothing) {
    MakeStage(0);
    Loadout(120);
    // The mark is on the seat, so it is set before the tap that works out the price.
    roster->RegisterSeatSign(kSeat, SeatSign::Seedling);
    Tap();
    EXPECT_EQ(shown[0], "0");
    roster->WhenBuildClick(0);
    ASSERT_TRUE(OnSeat());
    EXPECT_FLOAT_EQ(stage->Energy(), 0);
    // Starts at -1, a price that cannot come out, so a call that left it unwritten would fail.
    int cost = -1;
    float off = 0;
    roster->GetBuildCost(kId, {5, 5, 0}, 1, cost, off);
    EXPECT_EQ(cost, 120) << "other seats pay";
}

TEST_F(TowerManagerTest, SeatMarksKeepTheOrderTheyWereFirstSet) {
    // The cells are in neither rising nor falling order, so a map sorted by cell would give
    // another sequence and fail.
    const lf::Vector3Int cells[] = {{4, 1, 0}, {0, 7, 0}, {2, 3, 0}};
    for (const auto& cell : cells)
        roster->RegisterSeatSign(cell, SeatSign::Seedling);
    // Setting a mark to None overwrites the value but keeps the entry, so it is not a removal.
    roster->RegisterSeatSign(cells[0], SeatSign::None);  // set again: it keeps its place
    std::vector<lf::Vector3Int> order;
    for (const auto& [cell, sign] : roster->seatToSignDict)
        order.push_back(cell);
    EXPECT_EQ(order, (std::vector<lf::Vector3Int>{cells[0], cells[1], cells[2]}));
    EXPECT_EQ(*roster->seatToSignDict.Find(cells[0]), SeatSign::None);
}

TEST_F(TowerManagerTest, BuildAndUpgradeRaiseTheirEventsInOrder) {
    MakeStage(1000);
    Loadout(50, 100, 150);
    std::vector<std::string> order;
    // The five handlers write into one list, which makes the order between the tower events, the
    // energy change and the ring events visible.
    Global::OnTowerBuild.Add(*roster, [&order] { order.push_back("OnTowerBuild"); });
    Global::OnTowerGrowUp.Add(*roster, [&order](Tower* t, int lv) {
        // Records the tower's own level next to the level passed, to show that the tower has
        // already moved up when the event is raised.
        order.push_back("OnTowerGrowUp " + std::to_string(lv) + " at level " + std::to_string(t->Level));
    });
    Global::OnTowerLevelUp.Add(*roster, [&order] { order.push_back("OnTowerLevelUp"); });
    stage->OnEnegryChange.Add(
        *stage, [&order](float e) { order.push_back("energy " + std::to_string(static_cast<int>(e))); });
    roster->OnUIBuildClick.Add(*roster, [&order](Tower*, lf::Vector3Int, int price) {
        order.push_back("OnUIBuildClick " + std::to_string(price));
    });
    roster->OnUIGrowClick.Add(*roster,
                              [&order](Tower*, lf::Vector3Int) { order.push_back("OnUIGrowClick"); });
    Tap();
    roster->WhenBuildClick(0);
    Step(2);
    EXPECT_FLOAT_EQ(OnSeat()->nextCost, 100) << "the hint shows the next level's price";
    Tap();
    roster->WhenGrowUpClick();
    EXPECT_FLOAT_EQ(OnSeat()->nextCost, 150);
    Tap();
    roster->WhenGrowUpClick();
    EXPECT_FLOAT_EQ(OnSeat()->nextCost, Tower::kNoNextCost);
    // A build or upgrade reports the tower first, then the charge, then the click. The energy runs
    // 1000 - 50 = 950, then - 100 = 850, then - 150 = 700.
    EXPECT_EQ(order, (std::vector<std::string>{"OnTowerBuild", "energy 950", "OnUIBuildClick 50",
                                               "OnTowerGrowUp 2 at level 2", "OnTowerLevelUp", "energy 850",
                                               "OnUIGrowClick", "OnTowerGrowUp 3 at level 3",
                                               "OnTowerLevelUp", "energy 700", "OnUIGrowClick"}));
    // At level 3 nothing more happens.
    order.clear();
    log.Clear();
    Tap();
    // With no level left the click counts as a refusal: it is logged once and neither charges nor
    // raises an event.
    roster->WhenGrowUpClick();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(log.Count("嘟嘟嘟"), 1);
}

TEST_F(TowerManagerTest, TowersBuiltForSkillsAndRewardsRaiseNoBuildEvents) {
    MakeStage(0);
    Loadout(50);
    int builds = 0;
    Global::OnTowerBuild.Add(*roster, [&builds] { ++builds; });
    roster->OnUIBuildClick.Add(*roster, [&builds](Tower*, lf::Vector3Int, int) { ++builds; });
    // Energy is 0 and the price 50, so this also shows that a direct build does not ask whether
    // the tower can be paid for.
    ASSERT_TRUE(roster->BuildTower(kSeat, kId, 1, false));
    EXPECT_EQ(builds, 0);
    EXPECT_FLOAT_EQ(stage->Energy(), 0) << "and charge nothing";
}

TEST_F(TowerManagerTest, AGoneTowerClearsItsSeatOnlyWhileTheSeatIsStillItsOwn) {
    MakeStage(0);
    Loadout(50);
    Tower* first = roster->BuildTower(kSeat, kId, 1, false);
    Step(2);
    // Another tower takes the seat before the first one goes.
    Tower* second = roster->BuildTower(kSeat, kId, 1, false);
    first->Recycle(true);
    Step();
    EXPECT_EQ(OnSeat(), second);
    second->Recycle(true);
    Step();
    EXPECT_EQ(OnSeat(), nullptr);
    Tower* none = nullptr;
    EXPECT_EQ(roster->HasTower(kSeat, none), 0) << "the seat stays registered";
}

TEST_F(TowerManagerTest, SeatsTheirTowersAndTheRandomEmptySeat) {
    // The answer is optional because no cell value could stand for none: (0, 0, 0) is itself a
    // possible seat, as the next line shows.
    EXPECT_FALSE(roster->GetRandomEmptySeat().has_value()) << "no seat at all";
    roster->RegisterSeat({0, 0, 0}, true);
    roster->RegisterSeat({3, 1, 0}, true);
    // Registered twice on purpose. The list of empty seats below still has it once.
    roster->RegisterSeat({3, 1, 0}, true);
    Tower* tower = nullptr;
    EXPECT_EQ(roster->HasTower({7, 7, 0}, tower), -1);
    EXPECT_EQ(roster->GetTotalEmptySeat(), (std::vector<lf::Vector3Int>{{0, 0, 0}, {3, 1, 0}}));
    Build({0, 0, 0});
    Build({3, 1, 0});
    EXPECT_FALSE(roster->GetRandomEmptySeat().has_value())
        << "every seat taken: none, not the cell (0, 0, 0)";
    roster->RegisterSeat({2, 2, 0}, true);
    ASSERT_TRUE(roster->GetRandomEmptySeat().has_value());
    // Only one seat is empty, so the random pick has a single possible result.
    EXPECT_EQ(*roster->GetRandomEmptySeat(), (lf::Vector3Int{2, 2, 0}));
    roster->UnRegisterSeat({2, 2, 0});
    EXPECT_EQ(roster->HasTower({2, 2, 0}, tower), -1);
}

TEST_F(TowerManagerTest, ALoadoutOfOneStillHasTwoPriceTexts) {
    Loadout(50);
    // The price array is at least one longer than the loadout here, so the number of towers has to
    // be taken from GetCanBuildTowerCount and not from its size.
    EXPECT_EQ(roster->towerCostArray.size(), 2u);
    EXPECT_EQ(roster->GetCanBuildTowerCount(), 1);
    EXPECT_EQ(roster->GetRandomTower(), kId);
}

TEST_F(TowerManagerTest, AutoBuildPaysLikeTheRingAndRefusesWithoutEnergy) {
    MakeStage(60);
    Loadout(50, 100);
    // CheckBuild only asks: the energy after the build is 60 - 50 = 10, so the check itself
    // charged nothing.
    EXPECT_TRUE(roster->CheckBuild(kId, kSeat));
    EXPECT_TRUE(roster->AutoBuild(kId, kSeat));
    EXPECT_FLOAT_EQ(stage->Energy(), 10);
    Tower* tower = OnSeat();
    ASSERT_TRUE(tower);
    Step(2);
    // 10 energy against an upgrade price of 100, so both the question and the attempt must say no.
    // The 90 added below make it exactly 100.
    EXPECT_FALSE(roster->CheckUp(tower, kSeat));
    EXPECT_FALSE(roster->AutoGrowUp(tower, kSeat));
    stage->TakeEnegry(90, 0, false, {}, false, false);
    EXPECT_TRUE(roster->AutoGrowUp(tower, kSeat));
    EXPECT_EQ(tower->Level, 2);
    EXPECT_FLOAT_EQ(stage->Energy(), 0);
    // The energy is 0 by now, so a second build is refused.
    EXPECT_FALSE(roster->AutoBuild(kId, {4, 4, 0}));
}

TEST_F(TowerManagerTest, TheHeroBonusReadsItsLevelsEntryAndClampsOutsideTheList) {
    auto config = std::make_shared<HeroDataCollection>();
    config->HeroUpAtkList = {0.1f, 0.2f, 0.3f};
    HeroState::Get().heroConfig = config;
    // A fixed 0.05 whatever the hero or suit. It is added to the list's entry, so level 1 gives
    // 0.1 + 0.05 = 0.15.
    GameHooks::Get().HeroSkinAtkBonus.Register([](HeroClass, int) { return 0.05f; });
    struct Case {
        int level;
        float bonus;
        // Level n reads entry n - 1. Level 0 falls before the list and takes the first entry,
        // level 9 falls past it and takes the last, and both are logged.
        bool logged;
    } cases[] = {{0, 0.15f, true}, {1, 0.15f, false}, {3, 0.35f, false}, {9, 0.35f, true}};
    for (const Case& c : cases) {
        SaveData::SaveHeroLevel(HeroClass::Girl, c.level, false);
        log.Clear();
        EXPECT_NEAR(roster->LoadAtkBaseUp(TowerClass::Fruit, HeroClass::Girl), c.bonus, 1e-6) << c.level;
        EXPECT_EQ(log.Count("超出攻击加成列表") > 0, c.logged) << c.level;
    }
    // With no tower class or no hero the result is plain 0, and the suit's 0.05 is left out as
    // well.
    EXPECT_FLOAT_EQ(roster->LoadAtkBaseUp(TowerClass::None, HeroClass::Girl), 0);
    EXPECT_FLOAT_EQ(roster->LoadAtkBaseUp(TowerClass::Fruit, HeroClass::None), 0);
}

TEST_F(TowerManagerTest, TappingUnitsMovesAndCancelsTheFocus) {
    Loadout(50);
    Tower* tower = Build(kSeat);
    Step(2);
    FakeUnit* a = MakeEnemy({1, 2, 0});
    FakeUnit* b = MakeEnemy({2, 2, 0});
    auto tap = [this](FakeUnit* unit) {
        lf::RaycastHit2D hit;
        // The roster finds the unit from the collider that was hit, so this is the only field of
        // the hit that is filled in.
        hit.collider = unit->GetComponent<lf::Collider2D>();
        roster->WhenClickFocus(hit);
    };
    tap(a);
    EXPECT_EQ(roster->currUnit.Get(), a);
    EXPECT_EQ(tower->currFocus.Get(), a);
    tap(b);
    EXPECT_EQ(tower->currFocus.Get(), b);
    tap(b);
    EXPECT_FALSE(roster->currUnit);
    EXPECT_FALSE(tower->currFocus) << "a second tap on the focus cancels it";
    tap(a);
    // Towers built later start with the focus; a recycled focus is forgotten by all.
    Tower* later = Build({5, 5, 0});
    EXPECT_EQ(later->currFocus.Get(), a);
    Step(2);
    // The death has to clear the roster and the two towers at once, as no frame is stepped before
    // the checks.
    a->Dead(true);
    EXPECT_FALSE(roster->currUnit);
    EXPECT_FALSE(tower->currFocus);
    EXPECT_FALSE(later->currFocus);
    // A dead unit cannot be tapped.
    tap(a);
    EXPECT_FALSE(roster->currUnit);
}

}  // namespace
