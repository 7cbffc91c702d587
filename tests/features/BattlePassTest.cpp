// The chapter pass's rules without its window: the level rule over a pass table, the entry's unlock rule,
// the status of the four reward cells, a claim that pays once (stored before it grants), the pass tables'
// row count behind the first-clear points, and the older star pass's limit row.
#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "features/battlepass/BattlePassConfig.h"
#include "features/battlepass/BattlePassEntry.h"
#include "features/battlepass/UIBattlePass.h"
#include "features/battlepass/uiBattlePassItemChapter.h"
#include "features/battlepass/uiPropNormalItem.h"
#include "foundation/events/GameHooks.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace lf::test {
namespace {

// Checks the pass rules on small hand-made tables and on cells built from their templates, with no
// menu open. Rows from Row and Table go into the level rule, the cells or the limit search, while
// the profile supplies levels, claims, ownership and stars. Each case therefore first puts the
// profile into a known state, then runs the rule, then reads back the profile, the save file, the
// log or the message count. The free reward is the right cell of a row and the paid one the left.
constexpr BattlePassType kPass = BattlePassType::bp02;

// The free side pays 100 gold and the paid side 7 diamonds, so a balance shows which side was
// granted. The points are the cost of a level in the chapter pass, while levelUpNeed is what the
// older pass compares with the stars.
BattlePassReward Row(int index, int points, int price = 10) {
    BattlePassReward row;
    row.index = index;
    row.bpr.resourceType = kPass;
    row.bpr.addValue = points;
    row.levelUpNeed = price;
    row.normalAward = Award(AwardType::Gold, 100, "");
    row.superAward = Award(AwardType::Diamond, 7, "");
    row.showIndex = -1;
    return row;
}

// Thresholds are the cost of each single level, not running totals: with {10, 20, 30}, level 0 to
// 1 costs 10 and level 1 to 2 costs 20 more.
BattlePassConfig Table(const std::vector<int>& thresholds) {
    BattlePassConfig table;
    for (size_t i = 0; i < thresholds.size(); ++i)
        table.rewardList.push_back(Row(static_cast<int>(i), thresholds[i]));
    return table;
}

class BattlePassTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        SaveData::Load();
        sub = QMsgDispatcher::Subscribe(MsgName::WhenGetBattlePassReward,
                                        [this](const QMsgDispatcher::ParamList&) { ++rewardMessages; });
    }
    // A chapter row view from its template, with its two cells.
    uiBattlePassItemChapter* ChapterRow() {
        // A template that fails to load gives null instead of a crash, so callers assert on the
        // row and its cells before using them.
        Ref<GameObject> source =
            ABOperation::Load<GameObject>("uiBattlePassItemChapter", "ABPrefab/UI/UIBattlePassChapter");
        GameObject* made = source ? Instantiate(source.Get()) : nullptr;
        return made ? made->GetComponent<uiBattlePassItemChapter>() : nullptr;
    }
    uiBattlePassItem* OlderRow() {
        Ref<GameObject> source =
            ABOperation::Load<GameObject>("uiBattlePassItem", "ABPrefab/UI/UIBattlePass");
        GameObject* made = source ? Instantiate(source.Get()) : nullptr;
        return made ? made->GetComponent<uiBattlePassItem>() : nullptr;
    }
    // Clicks the button directly, without the event system. A failed assertion here leaves only
    // this helper, and the calling test goes on.
    static void Tap(uiPropNormalItem* cell) {
        ASSERT_TRUE(cell && cell->btnSelf);
        PointerEventData e;
        cell->btnSelf->OnPointerClick(e);
    }

    Subscription sub;
    int rewardMessages = 0;
};

// Points turn into levels in whole rows; the profile is written once, and only when a level was gained.
TEST_F(BattlePassTest, TheLevelRuleSpendsWholeRowsAndWritesOnce) {
    // Worked through for 35 points at level 0: 35 - 10 = 25, 25 - 20 = 5, and 5 is less than 30,
    // so the result is level 2 with 5 points left and a gain of 2. From level 2 with 90 points
    // only 30 are spent, since level 3 is the last and 60 remain.
    struct Case {
        const char* what;
        std::vector<int> thresholds;
        bool record;
        int level, points;
        int wantLevel, wantPoints, gained;
    } cases[] = {
        {"exactly the threshold", {10, 20, 30}, true, 0, 10, 1, 0, 1},
        {"one point short", {10, 20, 30}, true, 0, 9, 0, 9, 0},
        {"several levels in one write", {10, 20, 30}, true, 0, 35, 2, 5, 2},
        {"leftovers carry to the next level", {10, 20, 30}, true, 1, 27, 2, 7, 1},
        {"points past the last level stay", {10, 20, 30}, true, 2, 90, 3, 60, 1},
        {"a full pass spends nothing", {10, 20, 30}, true, 3, 50, 3, 50, 0},
        {"no rows", {}, true, 0, 50, 0, 50, 0},
        {"no record", {10, 20, 30}, false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file goes before the restart and the load, so a case can't pick up the level or the
        // points of the one before it.
        std::filesystem::remove(File());
        Restart();
        SaveData::Load();
        if (c.record) {
            if (c.level > 0) SaveData::SavePassLevel(kPass, c.level);
            SaveData::SaveChapterPassResource(kPass, c.points);
        }
        // Setting up the case may itself have written the file. Removing it again means that a
        // file found after UpLevel was written by UpLevel.
        std::filesystem::remove(File());
        EXPECT_EQ(BattlePassEntry::UpLevel(kPass, Table(c.thresholds)), c.gained);
        EXPECT_EQ(SaveData::GetCurrBPLevel(kPass), c.wantLevel);
        EXPECT_EQ(SaveData::GetChapterPassResource(kPass), c.wantPoints);
        EXPECT_EQ(Exists(), c.gained > 0);
        // Without a record the level and points read as 0, so only this check tells an untouched
        // profile from one given an empty record.
        EXPECT_EQ(SaveData::GetBPInfo(kPass) != nullptr, c.record) << "the rule makes no record of its own";
    }
}

TEST_F(BattlePassTest, TheNextChapterOpensOnlyOnceTheFurthestFiftyIsCleared) {
    // Chapter 3 needs stage 50 of chapter 2: 2-49 keeps it shut and 2-50 opens it. Chapter 4 stays
    // shut at 2-50, because chapter 3 comes first, unless test mode is on. Chapter 1 is open from
    // the start.
    struct Case {
        int chapter, maxChapter, maxStage;
        bool testMode, opens;
    } cases[] = {
        {2, 2, 10, false, true},  {3, 2, 49, false, false}, {3, 2, 50, false, true},
        {4, 2, 50, false, false}, {4, 2, 50, true, true},   {1, 1, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " at " + std::to_string(c.maxChapter) + "-" +
                     std::to_string(c.maxStage));
        SaveData::maxChapter = c.maxChapter;
        SaveData::maxStage = c.maxStage;
        // Set for each case, and the last one has it false, so the test ends with the flag off.
        Global::testMode = c.testMode;
        EXPECT_EQ(BattlePassEntry::GetChapterLimit(c.chapter), c.opens);
    }
}

// The four chapter and older cells against owned, claimed and reached.
TEST_F(BattlePassTest, EachCellsStatusFollowsOwnedClaimedAndReached) {
    using S = BattlePassRewardStatus;
    // The paid cell asks for ownership first: with a stored paid claim but no pass it is still
    // Locked. The free cell ignores ownership and looks only at the claim and the level. Row 0
    // counts as reached from level 1.
    struct Case {
        const char* what;
        bool owned, claimedFree, claimedPaid;
        int level;
        S free, paid;
    } cases[] = {
        {"not reached, not owned", false, false, false, 0, S::CanNotGet, S::Locked},
        {"reached, not owned", false, false, false, 1, S::CanGet, S::Locked},
        {"claimed but not owned stays locked", false, true, true, 1, S::AlreadyGet, S::Locked},
        {"reached and owned", true, false, false, 1, S::CanGet, S::CanGet},
        {"claimed and owned", true, true, true, 1, S::AlreadyGet, S::AlreadyGet},
        {"owned, not reached", true, false, false, 0, S::CanNotGet, S::CanNotGet},
    };
    uiBattlePassItemChapter* row = ChapterRow();
    ASSERT_TRUE(row && row->propLeft && row->propRight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, claims and levels would carry over: the last case expects level 0 but
        // follows several that saved level 1.
        SaveData::dictBPGetMsg.Clear();
        SaveData::SaveHappyPass(kPass, c.owned);
        if (c.level > 0) SaveData::SavePassLevel(kPass, c.level);
        if (c.claimedFree) SaveData::SaveNormalGetInfo(kPass, 0);
        if (c.claimedPaid) SaveData::SaveSuperGetInfo(kPass, 0);
        const BattlePassReward row0 = Row(0, 10);
        // The cells are set up again after the saves, so that they are drawn from this case's
        // profile.
        row->propRight->Init(row0, 0, row0.levelUpNeed);
        row->propLeft->Init(row0, 0, row0.levelUpNeed);
        EXPECT_EQ(row->propRight->Status(), c.free);
        EXPECT_EQ(row->propLeft->Status(), c.paid);
        EXPECT_EQ(row->propLeft->objLocked->ActiveSelf(), c.paid == S::Locked);
        EXPECT_EQ(row->propRight->objCanGet->ActiveSelf(), c.free == S::CanGet);
        EXPECT_FALSE(row->propRight->objLocked->ActiveSelf()) << "a free cell is never locked";
    }
    // The older star pass: stars instead of levels, its own owned flag and claim lists.
    uiBattlePassItem* older = OlderRow();
    ASSERT_TRUE(older && older->propLeft && older->propRight);
    // One star short of the 30 the row needs. The paid cell is Locked although the loop above
    // ended with kPass owned, which shows that the older pass doesn't use that ownership.
    SaveData::totalStar = 29;
    BattlePassReward starRow = Row(0, 0, 30);
    older->propRight->Init(starRow, 0, 30);
    older->propLeft->Init(starRow, 0, 30);
    EXPECT_EQ(older->propRight->Status(), S::CanNotGet);
    EXPECT_EQ(older->propLeft->Status(), S::Locked);
    // Exactly 30 stars are enough, as the row is reached at its need and not above it.
    SaveData::totalStar = 30;
    SaveData::SaveHavePass(true);
    older->propRight->Init(starRow, 0, 30);
    older->propLeft->Init(starRow, 0, 30);
    EXPECT_EQ(older->propRight->Status(), S::CanGet);
    EXPECT_EQ(older->propLeft->Status(), S::CanGet);
}

// A claim is stored, granted, sent and written once; the cell then only shows the description.
TEST_F(BattlePassTest, AClaimPaysOnceAndTheCellTurnsClaimedAtOnce) {
    uiBattlePassItemChapter* row = ChapterRow();
    ASSERT_TRUE(row && row->propRight);
    // Level 1 is the lowest level that reaches row 0; in general row n is reached at level n + 1.
    SaveData::SavePassLevel(kPass, 1);
    // Balances are compared with the amount before the tap, so the test doesn't depend on what a
    // new profile starts with.
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    const BattlePassReward row0 = Row(0, 10);
    row->propRight->Init(row0, 0, row0.levelUpNeed);
    ASSERT_EQ(row->propRight->Status(), BattlePassRewardStatus::CanGet);
    Tap(row->propRight.Get());
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold + 100);
    EXPECT_TRUE(SaveData::CheckChapterNormalGet(kPass, 0));
    EXPECT_EQ(rewardMessages, 1);
    EXPECT_TRUE(Exists()) << "written";
    EXPECT_EQ(row->propRight->Status(), BattlePassRewardStatus::AlreadyGet);
    EXPECT_TRUE(row->propRight->objGetAlready->ActiveSelf());
    Tap(row->propRight.Get());
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold + 100) << "a claimed cell pays nothing";
    EXPECT_EQ(rewardMessages, 1);
}

// A cell drawn claimable whose claim is already stored (claimed elsewhere since it was drawn) grants
// nothing and sends nothing: the claim is stored before anything is granted.
TEST_F(BattlePassTest, AClaimTheProfileRefusesGrantsNothing) {
    uiBattlePassItemChapter* row = ChapterRow();
    ASSERT_TRUE(row && row->propRight && row->propLeft);
    SaveData::SavePassLevel(kPass, 1);
    SaveData::SaveHappyPass(kPass, true);
    const BattlePassReward row0 = Row(0, 10);
    row->propRight->Init(row0, 0, row0.levelUpNeed);
    row->propLeft->Init(row0, 0, row0.levelUpNeed);
    // These saves must come after both Init calls. Cells drawn later would already show as
    // claimed, and the taps would no longer meet a claim that the profile refuses.
    SaveData::SaveNormalGetInfo(kPass, 0);
    SaveData::SaveSuperGetInfo(kPass, 0);
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
    Tap(row->propRight.Get());
    Tap(row->propLeft.Get());
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), diamonds);
    EXPECT_EQ(rewardMessages, 0);
    EXPECT_TRUE(log.Contains("此奖励已获取，存储出错"));
    EXPECT_EQ(row->propRight->Status(), BattlePassRewardStatus::AlreadyGet);
}

// First-clear points and the reward roll of points ask the pass tables for their row count; a missing
// table reads as one without rows, with a log line, so no points are added or rolled.
TEST_F(BattlePassTest, TheRowCountComesFromTheTablesAndAMissingOneHasNoRows) {
    // Asked through the hook, as code outside the pass does, and compared with the table itself:
    // both have to give the same number for chapter 1.
    const std::optional<int> rows = GameHooks::Get().BattlePassLevelCount(BattlePassType::bp01);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, BPCCenter::GetBPC(1)->GetPassCount());
    EXPECT_GT(*rows, 0);
    EXPECT_FALSE(log.Contains("nothing is registered"));

    // No table exists for chapter 9, yet the pointer is not null: it holds an empty table, so a
    // caller can read the row count without a null check. The log names the table with a two-digit
    // number.
    std::shared_ptr<const BattlePassConfig> missing = BPCCenter::GetBPC(9);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->GetPassCount(), 0);
    EXPECT_TRUE(log.Contains("BattlePassConfig09"));
    // For no pass at all the hook answers 0, which differs from an empty optional.
    EXPECT_EQ(GameHooks::Get().BattlePassLevelCount(BattlePassType::none), std::optional<int>(0));
}

TEST_F(BattlePassTest, TheOlderPassLimitIsTheLastRowTheStarsReach) {
    BattlePassConfig table;
    for (int need : {0, 30, 60, 90}) {
        // The index is the table's size before the push, so the needs 0, 30, 60 and 90 get the
        // indexes 0 to 3.
        BattlePassReward row = Row(static_cast<int>(table.rewardList.size()), 0, need);
        table.rewardList.push_back(row);
    }
    // The last need not above the stars wins: 89 stars pass 60 but not 90, which gives row 2, and
    // 90 stars give row 3. Beyond the table, 500 stars stay on the last row.
    struct Case {
        int stars, wantNeed, wantIndex;
    } cases[] = {{0, 0, 0}, {29, 0, 0}, {30, 30, 1}, {89, 60, 2}, {90, 90, 3}, {500, 90, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        const BattlePassReward limit = UIBattlePass::GetLimitReward(table, c.stars);
        EXPECT_EQ(limit.levelUpNeed, c.wantNeed);
        EXPECT_EQ(limit.index, c.wantIndex);
    }
    // With the row that needs 0 gone, the lowest need is 30, so 10 stars reach nothing and a
    // default row comes back. An empty table gives the same answer.
    table.rewardList.erase(table.rewardList.begin());
    EXPECT_EQ(UIBattlePass::GetLimitReward(table, 10), BattlePassReward{}) << "below the first row: none";
    EXPECT_EQ(UIBattlePass::GetLimitReward(BattlePassConfig{}, 10), BattlePassReward{});
}

}  // namespace
}  // namespace lf::test
