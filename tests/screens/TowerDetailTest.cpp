// The tower detail on the menu as the program builds it: a cycle of level-up steps and a star-up with
// their shortages (pieces before currency, nothing taken short), the bonus bars, the unlock condition in
// the shown numbering, and the archive that opens it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/records/ResourceType.h"
#include "foundation/records/TowerData.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "screens/talents/UITower.h"
#include "screens/talents/UITowerDetail.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

// Drives the tower detail window with taps and checks what the save, the widgets and the top
// window hold afterwards. Each test writes levels, progress, pieces or gold straight into the
// save, then opens the window through Detail, which hands it the tower's id. The helpers read the
// save and not the window, so a wrong display cannot hide a wrong charge. The later tests cover
// the level cap, the split of bonus points over the bars, a locked tower's condition text and the
// way in from the archive.
class TowerDetailTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        SeedNewPlayer();
    }
    // Opens the menu only when no UIMgr exists yet, so a test can tune or save values first, or
    // call this again after closing the windows. The tower id travels to Init as a std::string
    // inside std::any. Returns null when the menu fails to open or the window is of another type,
    // so callers assert on the result.
    UITowerDetail* Detail(const std::string& tower) {
        if (!UIMgr::Instance() && !OpenMenu()) return nullptr;
        UIBase* window = UIMgr::Instance()->OpenUI(CommonUI::TowerDetail, true);
        if (window) window->Init(nullptr, {std::any(tower)});
        return dynamic_cast<UITowerDetail*>(window);
    }
    static int Gold() { return SaveData::GetResourceCount(ResourceType::Gold); }
    static void SetGold(int amount) { SaveData::SaveResourceCount(ResourceType::Gold, amount, 0, false); }
    static int Pieces() { return SaveData::GetTowerTalentPieceCount("TTW305"); }
    static int Level() { return SaveData::GetTalentWallLevel("TTW305"); }
    static int Progress() { return SaveData::GetTalentUpProgress("TTW305"); }
};

// T201 carries TTW305 (lv2), level 1 for a new player; its next level (2) costs 100 gold a step and
// 10 pieces with 1000 gold for the star-up.
TEST_F(TowerDetailTest, ACycleOfStepsAndAStarUpPiecesBeforeCurrencyNothingTakenShort) {
    ASSERT_TRUE(OpenMenu());
    SaveData::SaveTalentUpProgress("TTW305", 9);
    SaveData::SaveTowerTalentPieceCount("TTW305", 7);
    // One 100-gold step from 1099 leaves 999, one short of the 1000 the star-up takes.
    SetGold(1099);
    UITowerDetail* d = Detail("T201");
    ASSERT_TRUE(d && d->towerData);
    EXPECT_EQ(d->talentID, "TTW305");
    EXPECT_TRUE(d->btnUpProgress->GetGameObject().ActiveSelf());
    EXPECT_EQ(d->txtRes->GetText(), "100");

    // The step changes both gold and progress, yet the count may rise by one only: the two must
    // reach the save in a single write.
    const int writes = SaveData::WriteCount();
    Tap(d->btnUpProgress.Get());  // the tenth step
    EXPECT_EQ(Progress(), 10);
    EXPECT_EQ(Gold(), 999);
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);
    EXPECT_TRUE(d->upStarPin->ActiveSelf());
    EXPECT_FALSE(d->btnUpProgress->GetGameObject().ActiveSelf());
    EXPECT_EQ(d->txtTalentPiece->GetText(), "7/10");
    EXPECT_EQ(d->txtUpStarRes->GetText(), "1000");

    struct Short {
        const char* name;
        int pieces;
        int gold;
        bool toast;  // the pieces message, else the shortage tip
    };
    // With 10 pieces and 1000 gold needed, the first row lacks both and must still give the pieces
    // message, which proves the order of the two checks. Only the last row, with pieces enough,
    // gets as far as the gold tip.
    for (const Short& c : {Short{"pieces and gold short", 7, 999, true}, Short{"pieces short", 7, 5000, true},
                           Short{"gold short", 10, 999, false}}) {
        SCOPED_TRACE(c.name);
        // Clears the window or tip left by the previous case, so TopWindow speaks for this case
        // alone; d is then fetched again.
        UIMgr::Instance()->CloseAllUI();
        d = Detail("T201");
        ASSERT_TRUE(d);
        // The counts change after the window has opened, so the tap has to judge the save as it is
        // now.
        SaveData::SaveTowerTalentPieceCount("TTW305", c.pieces);
        SetGold(c.gold);
        // Toasts add up over the cases, so each case compares with the count just before its own
        // tap.
        const size_t toasts = Toasts().size();
        Tap(d->btnUpStar.Get());
        EXPECT_EQ(Toasts().size(), toasts + (c.toast ? 1 : 0));
        if (c.toast && !Toasts().empty())
            EXPECT_EQ(Toasts().back(), RVLocalization::GetText("UITowerDetail_lackPiece"));
        else
            EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::CommonTips));
        EXPECT_EQ(Level(), 1);
        EXPECT_EQ(Pieces(), c.pieces);
        EXPECT_EQ(Gold(), c.gold);
        EXPECT_EQ(Progress(), 10);
    }

    UIMgr::Instance()->CloseAllUI();
    d = Detail("T201");
    ASSERT_TRUE(d);
    // Two pieces over the price and exactly the gold: 12 - 10 leaves 2, and 1000 - 1000 leaves 0,
    // so an exact amount is enough.
    SaveData::SaveTowerTalentPieceCount("TTW305", 12);
    SetGold(1000);
    const int before = SaveData::WriteCount();
    Tap(d->btnUpStar.Get());
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Pieces(), 2);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Progress(), 0);
    // Level, pieces, gold and progress all change in one write.
    EXPECT_EQ(SaveData::WriteCount(), before + 1);
    EXPECT_TRUE(d->btnUpProgress->GetGameObject().ActiveSelf());
    EXPECT_EQ(d->txtRes->GetText(), "200");  // level 3's step

    // A step short of gold opens the tip and takes nothing.
    Tap(d->btnUpProgress.Get());
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::CommonTips));
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(TowerDetailTest, AtTheCapNoUpgradeIsOffered) {
    ASSERT_TRUE(OpenMenu());
    SaveData::SaveTalentWallLevel("TTW305", 5, false);
    UITowerDetail* d = Detail("T201");
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->btnUpProgress->GetGameObject().ActiveSelf());
    EXPECT_FALSE(d->upStarPin->ActiveSelf());
    EXPECT_FALSE(d->objUpProgressSli->ActiveSelf());
    EXPECT_TRUE(d->txtUnlockCondition->GetGameObject().ActiveSelf());
    EXPECT_EQ(d->txtUnlockCondition->GetText(), "");
    const int gold = Gold();
    // The buttons are hidden at the cap, so the handlers are called directly: they must refuse by
    // themselves and charge no gold.
    d->UpProgress();
    d->UpStar();
    EXPECT_EQ(Level(), 5);
    EXPECT_EQ(Gold(), gold);
}

// The points come to (level - 1) * 10 + progress, dealt one at a time to attack, speed and range
// in turn. Level 2 with progress 4 gives 14, dealt as 5, 5 and 4; one more step evens it to 5, 5,
// 5. At level 0 progress counts for nothing.
struct BarCase {
    const char* name;
    int level;
    int progress;
    int atk, ats, range;  // points added to the tower's own ratings
};

class BonusBarTest : public TowerDetailTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BonusBarTest, TheBonusBarsNeverFallBelowTheBaseBars) {
    const BarCase& c = GetParam();
    ASSERT_TRUE(OpenMenu());
    SaveData::SaveTalentWallLevel("TTW305", c.level, false);
    SaveData::SaveTalentUpProgress("TTW305", c.progress);
    UITowerDetail* d = Detail("T201");
    ASSERT_TRUE(d && d->towerData);
    const TowerData& t = *d->towerData;
    // A bonus bar shows the tower's own rating plus the points as a share of 150, so one point
    // moves it by 1/150.
    EXPECT_FLOAT_EQ(d->sliAtk_1->FillAmount(), static_cast<float>(t.showAtk + c.atk) / 150.0f);
    EXPECT_FLOAT_EQ(d->sliAtsp_1->FillAmount(), static_cast<float>(t.showAts + c.ats) / 150.0f);
    EXPECT_FLOAT_EQ(d->sliRange_1->FillAmount(), static_cast<float>(t.showRange + c.range) / 150.0f);
    // With no points the two bars are equal, hence "not less" and not "greater".
    EXPECT_GE(d->sliAtk_1->FillAmount(), d->sliAtk->FillAmount());
    EXPECT_GE(d->sliRange_1->FillAmount(), d->sliRange->FillAmount());
}

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Bars, BonusBarTest,
    ::testing::Values(BarCase{"WallZeroCountsNone", 0, 3, 0, 0, 0}, BarCase{"OneStep", 1, 1, 1, 0, 0},
                      BarCase{"TwoSteps", 1, 2, 1, 1, 0}, BarCase{"Fourteen", 2, 4, 5, 5, 4},
                      BarCase{"Fifteen", 2, 5, 5, 5, 5}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST_F(TowerDetailTest, ALockedTowerShowsItsUnlockStageInTheShownNumbering) {
    // T101 unlocks after stage F1 + 1 of chapter 1: stage F1 + 2 of real chapter 1 is shown as 2-2.
    Tune([](GlobalConfig& g) {
        // Stages of real chapter 1 past the first f1 are shown as chapter 2, counted from 1 again.
        // Stage f1 + 2 therefore becomes (f1 + 2) - f1 = 2 of chapter 2.
        const int f1 = g.FirstTwoChapterStages.at(0);
        for (size_t k = 0; k < g.towerUnlockDictKey.size(); ++k)
            if (g.towerUnlockDictKey[k] == "T101") {
                // The key and value lists run in parallel, so one index k must serve all three.
                g.towerUnlockChapterDictValue[k] = 1;
                g.towerUnlockStageDictValue[k] = f1 + 1;
            }
    });
    ASSERT_TRUE(OpenMenu());
    ASSERT_FALSE(SaveData::CheckTowerUnlock("T101"));
    UITowerDetail* d = Detail("T101");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->txtUnlockCondition->GetText(),
              TextFormat::Format(RVLocalization::GetText("UI_TowerDetailUnlock"), 2, 2));
    EXPECT_TRUE(d->txtUnlockCondition->GetGameObject().ActiveSelf());
    EXPECT_FALSE(d->btnUpProgress->GetGameObject().ActiveSelf());
    EXPECT_FALSE(d->upStarPin->ActiveSelf());
    // An unlocked tower has no condition to show; the static call needs no window.
    EXPECT_EQ(UITowerDetail::UnlockCondition("T201"), "");
}

TEST_F(TowerDetailTest, TheArchiveListsEveryClassAndATowerOpensItsDetail) {
    ASSERT_TRUE(OpenMenu());
    UIBase* window = UIMgr::Instance()->OpenUI(CommonUI::Tower, true);
    ASSERT_TRUE(window);
    window->Init(nullptr, {});
    // At the default 0.02 seconds a frame this runs 75 frames before the rows and their scale are
    // checked.
    StepSeconds(1.5);
    auto* archive = dynamic_cast<UITower*>(window);
    ASSERT_TRUE(archive);
    ASSERT_EQ(archive->towerClassItems.size(), archive->allTowers.size());
    size_t buttons = 0;
    BtnTowerItem* t201 = nullptr;
    for (const Ref<UITowerClassItem>& row : archive->towerClassItems) {
        ASSERT_TRUE(row);
        EXPECT_FLOAT_EQ(row->GetTransform().LocalScale().x, 1);
        for (const Ref<BtnTowerItem>& b : row->uiTowerLst) {
            ++buttons;
            EXPECT_EQ(b->objLock->ActiveSelf(), !SaveData::CheckTowerUnlock(b->towerID)) << b->towerID;
            if (b->towerID == "T201") t201 = b.Get();
        }
    }
    // Summed over all rows, the buttons must match the number of towers in the unlock table.
    EXPECT_EQ(buttons, Global::GetGlobalConfig()->towerUnlockDictKey.size());
    ASSERT_TRUE(t201);
    Tap(t201->btnDetail.Get());
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::TowerDetail));
}

}  // namespace
}  // namespace lf::test
