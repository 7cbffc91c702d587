// The build and upgrade rings: where their buttons sit on a 720-wide reference screen, and how their
// prices grey with the battle's energy on game time; the build button's held preview on real time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/hud/BuildClick.h"
#include "battle/hud/UIBattleShow.h"
#include "battle/hud/UIManager.h"
#include "battle/hud/UIOperation.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "tests/battle/HudFixture.h"
#include "towers/core/TowerManager.h"

namespace lf::test {
namespace {

using Ref = UIOperation::ReferencePoint;

// The reference point holds x, y and the screen's height, in that order; row is the offset
// expected for the whole row of buttons, not for one button.
struct RowCase {
    const char* name;
    Ref point;
    int buttons;
    Vector2 row;
};

TEST(RingPlacementTest, TheBuildRowStaysOnTheReferenceScreen) {
    // With buttons 100 apart, four of them reach 150 to each side of the row's centre. At x = 60
    // the leftmost would sit at -90, and the shift of 150 brings it to 60; at x = 690 the
    // rightmost would sit at 840, and -200 brings it to 640. Ten buttons are wider than 720, so
    // one side has to run off. Vertically, 1280 - 1131 = 149 puts the row below the seat, while
    // 1280 - 1129 = 151 leaves it above.
    const RowCase cases[] = {
        {"middle", {360, 640, 1280}, 4, {0, 106}},
        {"left edge: c = 1, moved right by 150", {60, 640, 1280}, 4, {150, 106}},
        {"right edge: r = 0, moved left by 200", {690, 640, 1280}, 4, {-200, 106}},
        {"both edges: the right one wins", {360, 640, 1280}, 10, {-150, 106}},
        {"one button at the very left", {10, 640, 1280}, 1, {50, 106}},
        {"within 150 of the top: below the seat", {360, 1131, 1280}, 4, {0, -94}},
        {"just below that: above", {360, 1129, 1280}, 4, {0, 106}},
        {"a taller screen has room higher up", {360, 1131, 1560}, 4, {0, 106}},
    };
    for (const RowCase& c : cases) {
        const Vector2 row = UIOperation::ChangeBtnFolderPos(c.point, c.buttons);
        EXPECT_FLOAT_EQ(row.x, c.row.x) << c.name;
        EXPECT_FLOAT_EQ(row.y, c.row.y) << c.name;
    }
}

// Offsets of the two buttons from the seat's centre. Near the top the upgrade button moves to the
// side, near the bottom the sell button does; the other one keeps its place.
struct UpgradeCase {
    const char* name;
    Ref point;
    float range;
    Vector2 up, sale;
};

TEST(RingPlacementTest, TheUpgradeAndSellButtonsStayOnTheReferenceScreen) {
    // The side is chosen by x, so that the moved button stays on the screen: at the top, 100 sends
    // it right, while 150 and 400 send it left. The fourth case sits lower than the other top
    // cases, at 1090 instead of 1150, and is expected to count as the top because its range is 4
    // instead of 2.
    const UpgradeCase cases[] = {
        {"middle", {360, 640, 1280}, 2, {0, 100}, {0, -100}},
        {"top left: upgrade right of the centre", {100, 1150, 1280}, 2, {100, 0}, {0, -100}},
        {"top elsewhere: upgrade left of it", {400, 1150, 1280}, 2, {-100, 0}, {0, -100}},
        {"the range counts towards the top", {400, 1090, 1280}, 4, {-100, 0}, {0, -100}},
        {"bottom right: sell left of the centre", {600, 200, 1280}, 2, {0, 100}, {-100, 0}},
        {"bottom elsewhere: sell right of it", {300, 200, 1280}, 2, {0, 100}, {100, 0}},
        {"x' of exactly 150 at the top is not the corner", {150, 1150, 1280}, 2, {-100, 0}, {0, -100}},
    };
    for (const UpgradeCase& c : cases) {
        const auto [up, sale] = UIOperation::ChangeOperationPos(c.point, c.range);
        EXPECT_EQ(up, c.up) << c.name;
        EXPECT_EQ(sale, c.sale) << c.name;
    }
}

// Runs each test against the rings of a started battle. The pointer is not owned: it is fetched
// from the UI manager once the battle is up, since the rings belong to the battle's HUD.
class RingsTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        ASSERT_NE(StartBattle(), nullptr);
        rings = UIManager::Instance()->UIOperation.Get();
        ASSERT_NE(rings, nullptr);
    }
    // Reaches the wanted energy by paying the difference: from 50 to 49.5 it pays 0.5, and from
    // 49.5 up to 80 it pays -30.5. A failed assertion here leaves only this helper, and the
    // calling test runs on.
    void SetEnergy(float energy) {
        stage->EnegryCost(stage->Energy() - energy, 0);
        ASSERT_FLOAT_EQ(stage->Energy(), energy);
    }
    // The bounds-checked at() throws for a button that was not made, instead of reading past the
    // list.
    BuildClick* Button(size_t i) { return rings->towers.at(i)->GetComponent<BuildClick>(); }

    ::UIOperation* rings = nullptr;
};

TEST_F(RingsTest, FourOfferedTowersSitAHundredApartAroundTheCentre) {
    rings->Init({"T201", "T101", "T301", "T401"}, {}, {});
    ASSERT_EQ(rings->towers.size(), 4u);
    // The centres are (i - 1.5) * 100, so an even count leaves no button on the centre itself.
    const float xs[] = {-150, -50, 50, 150};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(rings->towers[i]->GetTransform().LocalPosition().x, xs[i]);
        EXPECT_EQ(rings->towers[i]->Name(), rings->towerIDList[i]) << "each button is named after its tower";
    }
    // A shorter list hides the rest and keeps the buttons.
    rings->Init({"T201"}, {}, {});
    EXPECT_TRUE(rings->towers[0]->ActiveSelf());
    EXPECT_FALSE(rings->towers[3]->ActiveSelf());
    // The kept button is placed anew for a row of one; with its old place it would still sit at
    // -150.
    EXPECT_FLOAT_EQ(rings->towers[0]->GetTransform().LocalPosition().x, 0);
}

TEST_F(RingsTest, EqualEnergyPaysTheBuildPriceAndTheColourFollowsTheEnergyOnGameTime) {
    SetEnergy(50);
    rings->OpenBuildOpeartion(Cell(2, 0), {"50"});
    EXPECT_FALSE(Button(0)->Greyed()) << "energy equal to the price pays it";
    EXPECT_EQ(Button(0)->txtCost->GetColor(), Button(0)->gray);
    SetEnergy(49.5f);
    // The colour follows by a refresh on game time, so some of it has to pass before the new
    // energy shows.
    Step(1);
    StepSeconds(0.25);
    EXPECT_TRUE(Button(0)->Greyed());
    EXPECT_EQ(Button(0)->txtCost->GetColor(), Button(0)->red);
    EXPECT_TRUE(Button(0)->imgIconBG->Grey());
    // Paused, the colour is not refreshed.
    TimeScaler::PauseGame(999, false);
    SetEnergy(80);
    // 80 would pay the price of 50, so a button that is still grey after a second of real time
    // shows that the refresh stood still.
    StepSeconds(1);
    EXPECT_TRUE(Button(0)->Greyed());
    // A pause is a request under a key, so the resume has to name the key that the pause used.
    TimeScaler::ResumeGame(999, false);
    StepSeconds(0.3);
    EXPECT_FALSE(Button(0)->Greyed());
}

TEST_F(RingsTest, EqualEnergyPaysTheUpgradeAndTheMaxLevelOnlyGreysTheBackgrounds) {
    SetEnergy(100);
    // The first text is the upgrade's price, the second what a sale pays back, and the last
    // argument is the tower's range.
    rings->OpenTowerOpeartion(Cell(2, 0), {"100", "35"}, 2);
    EXPECT_FALSE(rings->UpgradeGreyed());
    EXPECT_EQ(rings->txtCost->GetColor(), rings->gray);
    EXPECT_EQ(rings->txtCost->GetText(), "100");
    EXPECT_EQ(rings->txtSale->GetText(), "35");
    SetEnergy(99);
    StepSeconds(0.3);
    EXPECT_TRUE(rings->UpgradeGreyed());
    EXPECT_EQ(rings->txtCost->GetColor(), rings->red);
    EXPECT_TRUE(rings->imgBigBg->Grey());
    // At the top level: the backgrounds grey, the colour left as it was.
    rings->CloseOpeningWindow();
    SetEnergy(500);
    // White is a marker: a refresh that coloured the price would replace it, whichever colour it
    // chose.
    rings->txtCost->SetColor(Color::White());
    // The top level is told by its localized text standing in the price's place. The text is
    // looked up rather than written out, so the test holds in whatever language is loaded.
    rings->OpenTowerOpeartion(Cell(2, 0), {RVLocalization::GetText("UI_UITowerManagerText_MAX_LEVEL"), "120"},
                              2);
    StepSeconds(0.3);
    EXPECT_TRUE(rings->imgBigBg->Grey());
    EXPECT_TRUE(rings->imgSmallBg->Grey());
    EXPECT_EQ(rings->txtCost->GetColor(), Color::White());
    // The range circle and the buttons' lift follow the range.
    auto* range = dynamic_cast<RectTransform*>(&rings->imaRange->GetTransform());
    // For a range of 2 the circle is 363.6 wide, the range being its radius.
    EXPECT_FLOAT_EQ(range->SizeDelta().x, 2 * 181.8f);
    EXPECT_FLOAT_EQ(rings->operationBtnFolder->LocalPosition().y, 10);
}

TEST_F(RingsTest, ARefreshWithoutAnOpenRingChangesNothing) {
    rings->OpenTowerOpeartion(Cell(2, 0), {"100", "35"}, 2);
    rings->CloseOpeningWindow();
    // The ring is closed here, so the new prices must not reach its texts.
    rings->RefreshBuildPrice(0, {"7", "8"});
    EXPECT_EQ(rings->txtCost->GetText(), "100");
    // Reopening sets 100 and 35 again, so the 7 and 8 below can only come from the refresh that
    // follows.
    rings->OpenTowerOpeartion(Cell(2, 0), {"100", "35"}, 2);
    rings->RefreshBuildPrice(0, {"7", "8"});
    EXPECT_EQ(rings->txtCost->GetText(), "7");
    EXPECT_EQ(rings->txtSale->GetText(), "8");
}

TEST_F(RingsTest, HoldingATowerButtonHalfASecondOfRealTimeShowsThePreviewAlsoWhilePaused) {
    TapWorld(World(Cell(2, 0)));
    ASSERT_TRUE(rings->isOpening);
    TimeScaler::PauseGame(999, false);
    // The button's place is taken after the tap has opened the ring, and converted from screen to
    // reference coordinates for the input script.
    const Vector2 at = Reference(*RectTransformUtility::ScreenCenterOf(*rings->towers[0]));
    const std::string xy = std::to_string(at.x) + " " + std::to_string(at.y);
    // Held for 0.4 s of real time: no preview yet.
    Play("frame +0 press " + xy, 0);
    StepSeconds(0.4);
    UIManager* ui = UIManager::Instance();
    // The preview may not have been created yet, so an unset reference counts as hidden.
    EXPECT_FALSE(ui->uiBattleShow && ui->uiBattleShow->GetGameObject().ActiveSelf());
    // 0.4 + 0.2 = 0.6 s of holding passes the half second, with game time still paused.
    StepSeconds(0.2);
    ASSERT_TRUE(ui->uiBattleShow);
    EXPECT_TRUE(ui->uiBattleShow->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui->uiBattleShow->txtName->GetText().empty()) << "the preview names the button's tower";
    // The release hides it; the click still builds once the game runs.
    Play("frame +0 release " + xy);
    EXPECT_FALSE(ui->uiBattleShow->GetGameObject().ActiveSelf());
    // A long hold must not swallow the click: the tapped cell ends up with a tower.
    Tower* tower = nullptr;
    EXPECT_EQ(TowerManager::Instance()->HasTower(Cell(2, 0), tower), 1);
}

}  // namespace
}  // namespace lf::test
