// Board touch input on stage 1-1, with taps given through input scripts as a player's would be: what a
// finished tap opens, focuses, marks or leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/hud/UIAutoBuild.h"
#include "battle/hud/UIManager.h"
#include "battle/hud/UIOperation.h"
#include "battle/input/InputManager.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/windows/UICommonMsg.h"
#include "tests/battle/HudFixture.h"
#include "towers/core/TowerManager.h"

namespace lf::test {
namespace {

// What a tap is aimed at on stage 1-1's board.
enum class Aim { Seat, OtherSeat, Ground, Barrier, Enemy, DeadEnemy, Hero, Counter, CounterToSeat };

// What the board shows after the taps.
enum class Focus { None, Barrier, Enemy };
// The defaults describe a board on which nothing happened, so a row whose expectation is `{}` asks
// for no ring, no marker and no focus. ringAt is compared only when ringOpen is true.
struct Outcome {
    bool ringOpen = false;
    Vector3Int ringAt{};
    bool marker = false;
    Focus focus = Focus::None;
};

struct TapCase {
    const char* name;
    std::vector<Aim> taps;
    Outcome expected;
};

// Map cells of 1-1 (column, row): seats at (2, 0) and (3, 2), a barrier at (1, 7), bare ground at (0, 8),
// the road at (3, 1), the hero's cell at (4, 9).
const Vector3Int kSeat = {2 - 4, 5 - 0, 0};
// Map row and column become board cells as x = column - 4 and y = 5 - row: seat (3, 2) is (-1, 3,
// 0), and kSeat's (2, 0) is (-2, 5, 0).
const Vector3Int kOtherSeat = {3 - 4, 5 - 2, 0};

// Plays one row of kCases on a battle of its own: SetUp starts the battle, the test body places
// the enemy, and Tap turns each Aim into a scripted touch. The enemy must be placed before Tap is
// called with Enemy or DeadEnemy, which read its position.
class BoardTapTest : public HudFixture, public ::testing::WithParamInterface<TapCase> {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        ASSERT_NE(StartBattle(), nullptr);
        // Many rows expect nothing to happen, and with the input off they would pass without
        // testing anything.
        ASSERT_TRUE(InputManager::Instance()->running);
    }

    void Tap(Aim aim) {
        switch (aim) {
            case Aim::Seat:
                TapWorld(World(kSeat));
                break;
            case Aim::OtherSeat:
                TapWorld(World(kOtherSeat));
                break;
            case Aim::Ground:
                TapWorld(World(Cell(0, 8)));
                break;
            case Aim::Barrier:
                TapWorld(World(Cell(1, 7)));
                break;
            case Aim::Enemy:
            case Aim::DeadEnemy:
                // The position is read at the moment of the tap, so a second tap on the enemy aims
                // at where it stands then.
                TapWorld(enemy->GetTransform().Position());
                break;
            case Aim::Hero:
                TapWorld(World(Cell(4, 9)) + Vector3{0.5f, -0.5f, 0});
                break;
            case Aim::Counter:
                TapObject("CanvasParent/Canvas/Top/BgWave");
                break;
            case Aim::CounterToSeat: {
                // Pressed on the wave counter, released over a seat.
                const Vector2 from = Reference(*RectTransformUtility::ScreenCenterOf(
                    *GameObject::Find("CanvasParent/Canvas/Top/BgWave")));
                // Scripts take reference coordinates, so the cell goes from world to screen and
                // from screen to reference.
                const Vector2 to = Reference(Screen(World(kSeat)));
                // The move comes one frame before the release, so the finger is already over the
                // seat when it lifts and only the place of the press speaks against opening the
                // ring.
                Play("frame +0 press " + std::to_string(from.x) + " " + std::to_string(from.y) +
                     "\nframe +2 move " + std::to_string(to.x) + " " + std::to_string(to.y) +
                     "\nframe +3 release " + std::to_string(to.x) + " " + std::to_string(to.y));
                break;
            }
        }
    }

    StandingUnit* enemy = nullptr;
};

// Gives the row's taps in order and looks at the board only after the last one, so a row with two
// or three taps checks their combined effect.
TEST_P(BoardTapTest, ShowsWhatTheTapsAsk) {
    const TapCase& c = GetParam();
    // The enemy stands on the road in every row, so the rows that tap elsewhere also show that its
    // presence does not draw the focus.
    enemy = PlaceEnemy(World(Cell(3, 1)));
    // Marked before the first tap, as Enemy and DeadEnemy aim at the same unit: a row naming
    // DeadEnemy has it dead for all its taps.
    if (std::find(c.taps.begin(), c.taps.end(), Aim::DeadEnemy) != c.taps.end()) enemy->dead = true;
    for (Aim aim : c.taps)
        Tap(aim);

    UIManager* ui = UIManager::Instance();
    ASSERT_TRUE(ui && ui->UIOperation);
    ::UIOperation& rings = *ui->UIOperation;
    EXPECT_EQ(rings.isOpening, c.expected.ringOpen);
    // The flag and the ring's object are checked apart, since either could change without the
    // other.
    EXPECT_EQ(rings.BuildOperation->GetGameObject().ActiveSelf(), c.expected.ringOpen);
    if (c.expected.ringOpen) {
        EXPECT_EQ(rings.currTarget, c.expected.ringAt);
        EXPECT_TRUE(InputManager::Instance()->opening) << "the next board tap closes it";
    }
    EXPECT_EQ(ui->InvailRegionGo->ActiveSelf(), c.expected.marker);
    IUnit* focus = TowerManager::Instance()->currUnit.Get();
    switch (c.expected.focus) {
        case Focus::None:
            EXPECT_EQ(focus, nullptr);
            break;
        case Focus::Enemy:
            // The cast puts both sides on the IUnit base, which is the type the manager hands out.
            EXPECT_EQ(focus, static_cast<IUnit*>(enemy));
            break;
        case Focus::Barrier:
            // An ASSERT, because the next line dereferences the focus.
            ASSERT_NE(focus, nullptr);
            // The barrier comes with the map and the test holds no pointer to it, so it is
            // recognised by its tag.
            EXPECT_TRUE(focus->GetTransform().GetGameObject().CompareTag("Barrier"));
            break;
    }
    // Holds for every row: no tap may leave an interface object selected.
    EXPECT_EQ(InputManager::Instance()->CurrentSelectedGameObject(), nullptr);
}

// Fields left out of an expectation keep their defaults, so `{false, {}, true}` means the marker
// alone. The seat rows build on each other: the first tap opens the ring at kSeat, a second on
// kOtherSeat only closes it, and a third on kOtherSeat opens the ring there.
const TapCase kCases[] = {
    {"InterfaceTap", {Aim::Counter}, {}},
    {"TapBegunOnTheInterfaceEndingOnTheBoard", {Aim::CounterToSeat}, {}},
    {"Seat", {Aim::Seat}, {true, kSeat}},
    {"RingOpenThenAnotherSeatOnlyCloses", {Aim::Seat, Aim::OtherSeat}, {}},
    {"RingClosedThenTheOtherSeatOpensItsRing",
     {Aim::Seat, Aim::OtherSeat, Aim::OtherSeat},
     {true, kOtherSeat}},
    {"RingOpenThenGroundOnlyCloses", {Aim::Seat, Aim::Ground}, {}},
    {"Miss", {Aim::Ground}, {false, {}, true}},
    {"Barrier", {Aim::Barrier}, {false, {}, false, Focus::Barrier}},
    {"BarrierAgainLosesTheFocus", {Aim::Barrier, Aim::Barrier}, {}},
    {"Enemy", {Aim::Enemy}, {false, {}, false, Focus::Enemy}},
    {"EnemyAgainLosesTheFocus", {Aim::Enemy, Aim::Enemy}, {}},
    {"BarrierThenEnemyMovesTheFocus", {Aim::Barrier, Aim::Enemy}, {false, {}, false, Focus::Enemy}},
    {"DeadEnemyChangesNothing", {Aim::DeadEnemy}, {}},
    {"HeroDoesNothingAndShowsNoMarker", {Aim::Hero}, {}},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Table, BoardTapTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TapCase>& info) {
                             return std::string(info.param.name);
                         });

class InputManagerTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        ASSERT_NE(StartBattle(), nullptr);
    }
};

// The seat tap is turned away with the toast, while a tap on bare ground is still treated as a
// miss and shows the marker.
TEST_F(InputManagerTest, DuringTheAutoBuildABoardTapShowsTheToastAndOpensNothingButAMissStillMarks) {
    UIAutoBuild* autoBuild = UIAutoBuild::Instance();
    ASSERT_NE(autoBuild, nullptr);
    autoBuild->inBuild = true;
    TapWorld(World(kSeat));
    UIManager* ui = UIManager::Instance();
    EXPECT_FALSE(ui->UIOperation->isOpening);
    // If this flag stayed set, the ground tap below would count as a close and show no marker.
    EXPECT_FALSE(InputManager::Instance()->opening);
    ASSERT_TRUE(ui->uiCommonMsg) << "the toast was shown";
    EXPECT_FALSE(ui->InvailRegionGo->ActiveSelf());
    TapWorld(World(Cell(0, 8)));
    EXPECT_TRUE(ui->InvailRegionGo->ActiveSelf());
}

// Each switch is tried alone: first stopped while running, then not running with the stop lifted.
// The last tap, with both restored, opens the ring and so proves that the two refused taps were
// well aimed.
TEST_F(InputManagerTest, OffOrHeldByTheGuideTheBoardTakesNoTap) {
    InputManager* input = InputManager::Instance();
    input->SetStop(true);
    TapWorld(World(kSeat));
    EXPECT_FALSE(UIManager::Instance()->UIOperation->isOpening);
    input->SetStop(false);
    input->SetRunnning(false);
    TapWorld(World(kSeat));
    EXPECT_FALSE(UIManager::Instance()->UIOperation->isOpening);
    input->SetRunnning(true);
    TapWorld(World(kSeat));
    EXPECT_TRUE(UIManager::Instance()->UIOperation->isOpening);
}

TEST_F(InputManagerTest, ATapBegunWhileHeldIsJudgedByWhereItBeganWhenTheHoldEndsBeforeItsRelease) {
    struct Case {
        const char* what;
        bool fromCounter;
        bool ringOpens;
    } cases[] = {
        {"begun on the wave counter: the interface's", true, false},
        {"begun on the seat: the board's", false, true},
    };
    for (const Case& c : cases) {
        // The framework sets up once per test, so each case rebuilds the battle by hand; otherwise
        // a ring opened by one case would carry over into the next.
        TearDown();
        SetUp();
        InputManager* input = InputManager::Instance();
        input->SetStop(true);
        const Vector2 seat = Reference(Screen(World(kSeat)));
        const Vector2 from = c.fromCounter ? Reference(*RectTransformUtility::ScreenCenterOf(
                                                 *GameObject::Find("CanvasParent/Canvas/Top/BgWave")))
                                           : seat;
        // Frames here are absolute. With the count at 100 the press falls on 101, the move on 104
        // and the release on 105; two steps reach 102, so the hold ends between press and release.
        const int f = Time::FrameCount() + 1;
        auto at = [](Vector2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
        auto script = InputScript::Parse("frame " + std::to_string(f) + " press " + at(from) + "\nframe " +
                                         std::to_string(f + 3) + " move " + at(seat) + "\nframe " +
                                         std::to_string(f + 4) + " release " + at(seat));
        Input::SetScript(script);
        Step(2);
        // The guide lets go while the finger is still down.
        input->SetStop(false);
        // The limit of 20 frames makes a script that never finishes fail the check instead of
        // hanging the test.
        for (int i = 0; i < 20 && !script->Finished(); ++i)
            Step(1);
        Step(2);
        EXPECT_EQ(UIManager::Instance()->UIOperation->isOpening, c.ringOpens) << c.what;
    }
}

TEST_F(InputManagerTest, ARingButtonClearsThePendingCloseSoTheNextBoardTapCounts) {
    TapWorld(World(kSeat));
    ASSERT_TRUE(InputManager::Instance()->opening);
    // The ring's tower button (named after its tower) builds and closes the ring.
    TapObject("CanvasParent/Canvas/UIOperation/BuildOperation/btnFolder/towerFolder/T201");
    EXPECT_FALSE(UIManager::Instance()->UIOperation->isOpening);
    EXPECT_FALSE(InputManager::Instance()->opening);
    Tower* tower = nullptr;
    // Asks the tower manager, so the ring is known to have closed on a real build.
    EXPECT_EQ(TowerManager::Instance()->HasTower(kSeat, tower), 1);
    // So the next board tap is a tap, not a close: the built seat opens its upgrade ring.
    TapWorld(World(kSeat));
    EXPECT_TRUE(UIManager::Instance()->UIOperation->isOpening);
    // A built seat shows this ring, where an empty one shows BuildOperation.
    EXPECT_TRUE(UIManager::Instance()->UIOperation->TowerOperatoin->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace lf::test
