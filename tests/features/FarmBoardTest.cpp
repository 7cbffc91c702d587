// The farm board and its tower picker in the menu scene, on a set server time: the top-up of the open
// slots, dispatch and claim, the finish-now video, the running times, the automatic dispatch order and
// the picker's offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/farm/FarmDataCenter.h"
#include "features/farm/QuestConfig.h"
#include "features/farm/UIBtnConsume.h"
#include "features/farm/UIFarm.h"
#include "features/farm/UIFarmItem.h"
#include "features/farm/UIFarmTower.h"
#include "foundation/records/ResourceType.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

using Callbacks = std::vector<std::pair<std::string, std::string>>;

const DateTime kMorning = DateTime::FromParts(2027, 3, 1, 10, 0, 0);

// Prepares a profile, opens the menu over it and gives the tests short ways to save tasks, open
// the board and answer the video calls. The profile is set before OpenMenu because the menu takes
// its farm button's state from the player's progress at that point.
class FarmBoardTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        Global::LoginTime = kMorning;
        // Past 1-10: the first slot is open; the first task ever was given long ago.
        SaveData::maxChapter = 1;
        SaveData::maxStage = 12;
        SaveData::SaveGuideTask();
        // T101 is the only Flower among these; tests that need a second one unlock T102
        // themselves.
        for (const char* id : {"T201", "T101", "T301", "T401", "T501"})
            SaveData::SaveTowerUnlock(id);
        OpenMenu();
    }
    // A saved task, not started (start at the largest date) or started at `begin` with its towers.
    static void SaveTask(const std::string& id, DateTime begin = DateTime::MaxValue(),
                         std::vector<std::string> towers = {}) {
        // The list of occupied towers is kept apart from the task's own towers, so a task saved as
        // running needs both written to look like a real dispatch.
        for (const std::string& t : towers)
            SaveData::SaveOccupiedTower(t);
        SaveData::SaveQuestInfo(id, begin, towers, std::nullopt);
    }
    // The cast gives null for a missing window or one of another type. EXPECT_TRUE does not stop
    // the test, so callers assert the result before they touch a row.
    UIFarm* OpenBoard() {
        UIBase* window = UIMgr::Instance()->OpenUI(CommonUI::Farm, true);
        EXPECT_TRUE(window);
        if (window) window->Init(nullptr, {});
        return dynamic_cast<UIFarm*>(window);
    }
    // An index beyond the list throws here, which fails the test instead of reading past the end.
    static UIFarmItem& Row(UIFarm& board, std::size_t i) { return *board.scriptFarmItemList.at(i); }
    // Searches the save again at each call and returns a copy, so a value taken earlier does not
    // follow later changes. The result is empty when no saved task has the id.
    static std::optional<QuestInfo> Saved(const std::string& id) {
        for (const QuestInfo& task : SaveData::GetQuestInfo())
            if (task.Id == id) return task;
        return std::nullopt;
    }
    static std::vector<std::string> Occupied() {
        std::optional<std::vector<std::string>> ids;
        SaveData::GetOccupiedTower(ids);
        // An optional left unset becomes an empty list, so the tests can treat both as no tower
        // occupied.
        return ids.value_or(std::vector<std::string>{});
    }
    // Covers both ways of learning that a video is there: a prepared answer to HasVideo and the
    // callback sent directly, followed by a frame in which it can take effect.
    void VideoReady() {
        side->Respond("HasVideo", "OnHasVideoResult", "True");
        side->Send("OnHasVideoResult", "True");
        Step();
    }
    // Both answers end with the completed callback. Only the reward callback before it tells a
    // watched video from one closed early.
    void VideoAnswers(bool watched) {
        const Callbacks answer = watched ? Callbacks{{"OnVideoRewardCallBack", ""}, {"OnVideoCompleted", ""}}
                                         : Callbacks{{"OnVideoCompleted", ""}};
        // The lambda holds its own copy of the answer, because it runs after this method has
        // returned and its local is gone.
        side->Respond(
            "ShowVideoAd", [answer](const std::optional<std::string>&) { return answer; }, 1);
    }
};

TEST_F(FarmBoardTest, TheGamePagesFoldedFarmButtonOpensTheBoardOnceASlotIsOpen) {
    UIGame* game = Game();
    ASSERT_TRUE(game && game->btnFarm);
    EXPECT_TRUE(game->btnFarm->GetGameObject().ActiveSelf()) << "past 1-10";
    Tap(game->btnFarm.Get());
    EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::Farm));
    // Before 1-10 the next menu shows no farm button.
    SaveData::maxStage = 9;
    OpenMenu();
    // The page is asked for again after OpenMenu, as the pointer taken above belongs to the
    // earlier menu.
    ASSERT_TRUE(Game() && Game()->btnFarm);
    EXPECT_FALSE(Game()->btnFarm->GetGameObject().ActiveSelf());
}

TEST_F(FarmBoardTest, ARefusedDispatchNamesTheShortClassOrSaysPlainlyThatTheAnySlotsAreShort) {
    // Class 3 is Fruit, so this task needs three towers: two Fruit and one of any class.
    const std::vector<QuestRequire> twoFruitAndAny = {{QuestRequireType::TowerClass, "3"},
                                                      {QuestRequireType::TowerClass, "3"},
                                                      {QuestRequireType::Anything, "0"}};
    const std::string lack = RVLocalization::GetText("UI_UIFarmText_LACK_TOWER_CLASS");
    // Drops the towers unlocked in SetUp, so the player owns just the two Fruit added next.
    SaveData::TowerUnlockHS.reset();
    SaveData::SaveTowerUnlock("T301");
    SaveData::SaveTowerUnlock("T302");
    EXPECT_FALSE(FarmDataCenter::CheckTaskCanDo(twoFruitAndAny));
    Step();
    EXPECT_EQ(Toasts(), std::vector<std::string>{lack}) << "two Fruit fill the Fruit slots; nothing is left";
    StepSeconds(3);
    SaveData::TowerUnlockHS.reset();
    // Now there are three towers for three slots, but only one Fruit for the two Fruit slots. The
    // number is enough and the class is not, so the message starts with the class name.
    SaveData::SaveTowerUnlock("T301");
    SaveData::SaveTowerUnlock("T101");
    SaveData::SaveTowerUnlock("T201");
    EXPECT_FALSE(FarmDataCenter::CheckTaskCanDo(twoFruitAndAny));
    Step();
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), Helper::GetTowerClassName(TowerClass::Fruit) + lack);
}

TEST_F(FarmBoardTest, RunningTimesReadAsHoursAndMinutesOfTwoDigits) {
    // The fraction of an hour becomes minutes: 0.1 hours is 0.1 * 60 = 6 minutes and reads
    // 00:06:00, while 2.5 hours reads 02:30:00.
    struct Case {
        float hours;
        const char* text;
    } cases[] = {
        {2.5f, "02:30:00"}, {0.25f, "00:15:00"}, {10, "10:00:00"}, {0.1f, "00:06:00"}, {12, "12:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(UIFarmItem::ConsumeTimeText(c.hours), c.text) << c.hours;
    EXPECT_EQ(UIFarmItem::TimeLeftText(TimeSpan(3, 4, 5)), "03:04:05");
}

TEST_F(FarmBoardTest, ThreeOpenSlotsWithTwoSavedTasksDrawTheThirdAndWriteOnce) {
    // Together these settings open three of the five slots. With two tasks saved below, exactly
    // one is left for the board to draw.
    SaveData::maxChapter = 2;
    SaveData::maxStage = 1;
    SaveData::SaveFarmAdCount(2);
    SaveData::SaveFarmSpTask(true);
    SaveTask("201");
    SaveTask("202");
    // Taken after the setup's own saves, so the difference measured later comes from opening the
    // board alone.
    const int writes = SaveData::WriteCount();
    UIFarm* board = OpenBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->openNum, 3);
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);
    const std::vector<QuestInfo> tasks = SaveData::GetQuestInfo();
    ASSERT_EQ(tasks.size(), 3u);
    std::set<std::string> ids;
    for (const QuestInfo& t : tasks)
        ids.insert(t.Id);
    EXPECT_EQ(ids.size(), 3u) << "no task drawn twice";
    EXPECT_EQ(tasks[2].TaskTime, Saved(tasks[2].Id)->TaskTime);
    ASSERT_EQ(board->scriptFarmItemList.size(), 5u);
    // The list holds a row for each of the five slots. The first three carry tasks still waiting
    // for towers, and the last two are locked and must say how they open.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Row(*board, i).taskStatus, TaskStatus::CanNotStart) << i;
    for (std::size_t i = 3; i < 5; ++i) {
        EXPECT_TRUE(Row(*board, i).objLock->ActiveSelf()) << i;
        EXPECT_FALSE(Row(*board, i).txtLock->GetText().empty()) << "its unlock text";
    }
    // Opened again, nothing is drawn or written.
    board->Init(nullptr, {});
    EXPECT_EQ(SaveData::WriteCount(), writes + 1);
}

TEST_F(FarmBoardTest, AStartedTaskClaimedWhenDonePaysItsAwardsFreesItsTowersAndDrawsTheNext) {
    SaveData::SaveFarmAdCount(1);
    SaveData::SaveFarmSpTask(true);
    SaveTask("101");  // 2 hours, any one tower, 800 gold
    UIFarm* board = OpenBoard();
    ASSERT_TRUE(board);
    UIFarmItem& row = Row(*board, 0);
    ASSERT_EQ(row.taskStatus, TaskStatus::CanNotStart);
    EXPECT_EQ(row.txtConsumeTime->GetText(), "02:00:00");
    // Read just before the dispatch with no frame in between, so the saved start can be compared
    // with it exactly.
    const DateTime started = Global::DateTimeNow();
    ASSERT_TRUE(row.AutoTask());
    EXPECT_EQ(row.taskStatus, TaskStatus::Doing);
    ASSERT_EQ(row.taskUseTower.size(), 1u);
    // Any tower fits task 101, so the test takes the chosen one from the row instead of expecting
    // a certain id.
    const std::string tower = row.taskUseTower[0];
    EXPECT_EQ(Occupied(), std::vector<std::string>{tower});
    EXPECT_EQ(Saved("101")->TaskTime, started);
    // A row that reads Done before its hours have passed does not pay.
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    // The status is set by hand so that it disagrees with the saved start. The claim has to go by
    // the start, or a stale label could pay out early.
    row.taskStatus = TaskStatus::Done;
    row.GetPrizeClick();
    EXPECT_EQ(SaveData::totalQuestCompleted, 0);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold);
    EXPECT_EQ(row.taskStatus, TaskStatus::Doing) << "shown again from its saved start";
    // Two hours on, the countdown's next tick shows it done.
    Global::LoginTime = kMorning + TimeSpan(2, 0, 1);
    // The clock already stands a second past the two hours, but the row changes only when its
    // countdown ticks. Stepping 1.1 seconds makes sure that a tick falls inside.
    StepSeconds(1.1);
    ASSERT_EQ(row.taskStatus, TaskStatus::Done);
    std::vector<std::string> completed;
    auto subscription =
        Global::OnQuestCompleted.Subscribe([&](const std::string& id) { completed.push_back(id); });
    // Counted right before the tap: paying, freeing the tower and replacing the task have to share
    // one write, so the award and the end of the task reach the save together.
    const int writes = SaveData::WriteCount();
    Tap(row.btnStart.Get());
    EXPECT_EQ(completed, std::vector<std::string>{"101"});
    EXPECT_EQ(SaveData::totalQuestCompleted, 1);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold + 800);
    EXPECT_TRUE(Occupied().empty()) << "the tower is home";
    EXPECT_EQ(SaveData::WriteCount(), writes + 1) << "the claim writes once";
    const std::vector<QuestInfo> tasks = SaveData::GetQuestInfo();
    ASSERT_EQ(tasks.size(), 1u);
    // The slot is filled again at once, and the task just claimed must not come straight back. The
    // row has to point at the same new task as the save.
    EXPECT_NE(tasks[0].Id, "101");
    EXPECT_EQ(row.taskStatus, TaskStatus::CanNotStart);
    EXPECT_EQ(row.taskQf->QuestID, tasks[0].Id);
    // A second tap on the row pays nothing more.
    Tap(row.btnStart.Get());
    // The same button now belongs to the new task, which still has no towers, so a quick double
    // tap leaves the count at 1.
    EXPECT_EQ(SaveData::totalQuestCompleted, 1);
}

TEST_F(FarmBoardTest, TheFinishNowVideoMovesTheStartFourHoursAndShowsWhatThatLeaves) {
    struct Case {
        const char* what;
        bool watched;
        // Hours of the ten still to run when the button is tapped. Moving the start back by 4
        // finishes a task with 3 left, and leaves 2 hours of one with 6 left.
        int hoursLeft;
        TaskStatus after;
        int startMovedHours;
    } cases[] = {
        {"watched, 3 hours left", true, 3, TaskStatus::Done, 4},
        {"watched, 6 hours left", true, 6, TaskStatus::Doing, 4},
        {"closed early, 3 hours left", false, 3, TaskStatus::Doing, 0},
    };
    VideoReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Task 210 runs 10 hours.
        SaveData::QuestDict.reset();
        SaveData::SaveGuideTask();
        SaveData::SaveFarmAdCount(1);
        Global::LoginTime = kMorning;
        // The start is counted back from the current time: with 3 hours left of 10 the task began
        // 7 hours ago.
        const DateTime begin = Global::DateTimeNow() - TimeSpan(10 - c.hoursLeft, 0, 0);
        SaveTask("210", begin, {"T101"});
        UIFarm* board = OpenBoard();
        ASSERT_TRUE(board);
        UIFarmItem& row = Row(*board, 0);
        ASSERT_EQ(row.taskStatus, TaskStatus::Doing);
        VideoAnswers(c.watched);
        VideoReady();
        Tap(row.btnAD.Get());
        EXPECT_FALSE(row.btnAD->IsInteractable()) << "while the video plays";
        // Gives the video's callbacks time to arrive. The moved start is checked here already,
        // before the bar has filled and the row shows its new state.
        StepSeconds(1.2);
        EXPECT_EQ(Saved("210")->TaskTime, begin - TimeSpan(c.startMovedHours, 0, 0));
        StepSeconds(1.2);  // the bar's fill, on real time
        EXPECT_EQ(row.taskStatus, c.after);
        if (c.after == TaskStatus::Doing) {
            EXPECT_TRUE(row.btnAD->IsInteractable()) << "the button is given back";
            // A few seconds have passed, so the hour shown is one below the whole hours left: 6 -
            // 4 = 2 reads 01:59 and some seconds, hence the prefix "01:". Closed early, 3 - 0 = 3
            // gives "02:".
            const int left = c.hoursLeft - c.startMovedHours;
            EXPECT_EQ(row.txtTask->GetText().substr(0, 3),
                      (left < 10 ? "0" : "") + std::to_string(left - 1) + ":")
                << row.txtTask->GetText();
        } else {
            EXPECT_FLOAT_EQ(row.imgFg->FillAmount(), 1.f);
        }
        // The board is closed and given time to go before the next case, which saves another start
        // for the same task and opens it afresh.
        board->OnClose();
        StepSeconds(0.5);
    }
}

TEST_F(FarmBoardTest, TheAutomaticDispatchStartsPoolOneFirstAndSkipsARowShortOfTowers) {
    SaveData::maxChapter = 2;
    SaveData::maxStage = 1;
    SaveData::SaveFarmAdCount(3);
    SaveData::SaveFarmSpTask(true);
    // Row 0: normal pool, one Flower; row 1: protect pool, any one; row 2: two Vegetable, of which the
    // player has one. With two Flowers, the any-tower row (first, as pool 1) takes one of them.
    SaveData::SaveTowerUnlock("T102");
    // The order of saving fixes the rows: 201 is row 0, 101 row 1 and 207 row 2. The pool-1 task
    // is kept off the top so that the order of starting differs from the order of the rows.
    SaveTask("201");
    SaveTask("101");
    SaveTask("207");
    UIFarm* board = OpenBoard();
    ASSERT_TRUE(board);
    Tap(board->btnAutoTask.Get());
    EXPECT_FALSE(board->btnAutoTask->IsInteractable());
    // The first row started is the pool-1 task, at once; the other pool one frame later.
    EXPECT_EQ(Row(*board, 1).taskStatus, TaskStatus::Doing);
    EXPECT_EQ(Row(*board, 0).taskStatus, TaskStatus::CanNotStart);
    // Three frames are more than the single one that the other pool waits for.
    Step(3);
    EXPECT_EQ(Row(*board, 0).taskStatus, TaskStatus::Doing);
    // The any-tower row goes first and takes T101, the only Flower from SetUp. Row 0 needs a
    // Flower and can start only because T102 was unlocked as well.
    EXPECT_EQ(Row(*board, 1).taskUseTower, std::vector<std::string>{"T101"});
    EXPECT_EQ(Row(*board, 0).taskUseTower, std::vector<std::string>{"T102"});
    EXPECT_EQ(Row(*board, 2).taskStatus, TaskStatus::CanNotStart) << "one Vegetable for two slots";
    // The row that stayed short must not hold up the run: the button comes back, and one tower is
    // occupied for each of the two started rows.
    EXPECT_TRUE(board->btnAutoTask->IsInteractable());
    EXPECT_EQ(Occupied().size(), 2u);
}

// A board closed while its automatic dispatch runs gives the button back when it opens again.
TEST_F(FarmBoardTest, ABoardClosedMidDispatchOpensAgainWithItsAutomaticButtonLive) {
    SaveData::maxChapter = 2;
    SaveData::maxStage = 1;
    SaveData::SaveFarmAdCount(3);
    SaveData::SaveFarmSpTask(true);
    SaveData::SaveTowerUnlock("T102");
    SaveTask("201");
    SaveTask("101");
    UIFarm* board = OpenBoard();
    ASSERT_TRUE(board);
    Tap(board->btnAutoTask.Get());
    ASSERT_FALSE(board->btnAutoTask->IsInteractable());
    // No frame has run since the tap, so the later part of the dispatch is still waiting and the
    // button has not yet been given back.
    board->OnClose();
    StepSeconds(1);
    // The pointer is taken again, so the test holds whether the closed window is reused or a new
    // one is made.
    board = OpenBoard();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->btnAutoTask->IsInteractable());
}

TEST_F(FarmBoardTest, ThePickerOffersTheFittingFreeTowersAndARepickReleasesTheFirst) {
    SaveData::SaveFarmAdCount(1);
    SaveData::SaveFarmSpTask(true);
    SaveData::SaveTowerUnlock("T102");
    SaveTask("201");  // one Flower
    UIFarm* board = OpenBoard();
    ASSERT_TRUE(board);
    // This reference is used through all the visits to the picker, so the row has to keep the same
    // slot object while its tower changes.
    UIBtnConsume& slot = *Row(*board, 0).consumBtns.at(0);
    Tap(slot.btn.Get());
    Step(4);
    auto* picker = dynamic_cast<UIFarmTower*>(UIMgr::Instance()->OpenUI(CommonUI::FarmTower, false));
    ASSERT_TRUE(picker);
    EXPECT_EQ(TopWindow(), 2401);
    // One row, Flower, with its two free towers.
    auto offered = [&] {
        // The lists can hold null or hidden entries, so only active rows and buttons count as
        // offered. The picker is read anew at each call, which lets one lambda serve every visit.
        std::vector<std::string> names;
        for (const auto& row : picker->towerShowItems)
            if (row && row->ActiveSelf())
                for (const auto& button : row->GetComponent<UIFarmTowerItem>()->unlockTowerItmes)
                    if (button && button->ActiveSelf()) names.push_back(button->Name());
        return names;
    };
    EXPECT_EQ(offered(), (std::vector<std::string>{"btnT101", "btnT102"}));
    EXPECT_FALSE(picker->btnUnloadTower->GetGameObject().ActiveSelf()) << "nothing to unload yet";
    Tap(picker->towerShowItems[0]
            ->GetComponent<UIFarmTowerItem>()
            ->unlockTowerItmes[0]
            ->GetComponent<Button>());
    EXPECT_TRUE(slot.filled);
    // In a slot, questId holds the id of the tower placed there, not the id of a task.
    EXPECT_EQ(slot.questId, "T101");
    StepSeconds(0.5);
    // The slot again: T101 is placed, so only T102 is offered; picking it puts T101 back.
    Tap(slot.btn.Get());
    Step(4);
    EXPECT_EQ(offered(), std::vector<std::string>{"btnT102"});
    EXPECT_TRUE(picker->btnUnloadTower->GetGameObject().ActiveSelf());
    Tap(picker->towerShowItems[0]
            ->GetComponent<UIFarmTowerItem>()
            ->unlockTowerItmes[0]
            ->GetComponent<Button>());
    EXPECT_EQ(slot.questId, "T102");
    // A placed tower counts as occupied before the task has started. The list holds T102 alone, so
    // the second pick has released T101 and not just covered it.
    EXPECT_EQ(*FarmDataCenter::State().OccupiedTower, std::vector<std::string>{"T102"});
    StepSeconds(0.5);
    // The third visit shows the release from the picker's side: T101 is offered again and T102,
    // now placed, is not.
    Tap(slot.btn.Get());
    Step(4);
    EXPECT_EQ(offered(), std::vector<std::string>{"btnT101"});
    // A Mushroom-free profile: a Mushroom slot offers nothing and says so.
    picker->OnClose();
    StepSeconds(0.5);
    // The slot is given another need by hand, so the test does not depend on a task that asks for
    // this class.
    slot.TaskNotStart(QuestRequireType::TowerClass, "4");
    // The load comes before the reset, so towers it may bring back are dropped again. That leaves
    // T101 alone, a Flower that does not fit the slot.
    SaveData::LoadSaveData();
    SaveData::TowerUnlockHS.reset();
    SaveData::SaveTowerUnlock("T101");
    Tap(slot.btn.Get());
    Step(4);
    EXPECT_TRUE(offered().empty());
    EXPECT_TRUE(picker->txtNoneTower->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace lf::test
