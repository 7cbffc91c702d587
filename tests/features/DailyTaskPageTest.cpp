/*
 * Opens the daily task page as a live window over tasks saved by hand, and compares its rows,
 * claim and countdown with what SaveData holds. The clock and the saved tasks are set first and
 * the template is instantiated and initialised afterwards, so the rows come up from that state.
 * One test claims a row twice to show that it pays and writes once; the other starts one second
 * before midnight and lets time run past it.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/DailyTaskControl.h"
#include "features/UIDailyTask.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/DailyTaskConfigBase.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace lf::test {
namespace {

// The daily page over the game's own tasks, the clock set by the server time.
class DailyTaskPageTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        SaveData::Load();
    }
    // Returns null when nothing was instantiated or the object has no UIDailyTask, so the tests
    // assert the pointer before using it.
    UIDailyTask* Page(const DateTime& now, const std::vector<std::pair<std::string, int>>& tasks) {
        Global::LoginTime = now;
        Global::LoginTimeIsReady = true;
        SaveData::ClearDailyTasks();
        for (const auto& [id, value] : tasks) {
            SaveData::SaveSingleDailyTask(id, value);
            SaveData::SaveSingelDailyTaskStatus(id, DailyTaskState::Doing);
        }
        // The stamp lies on the same day as the clock, so Init keeps these tasks instead of
        // drawing new ones.
        SaveData::SaveShopADTime(now);
        Ref<GameObject> page = ABOperation::Load<GameObject>(UIDailyTask::kTemplate, UIDailyTask::kBundle);
        GameObject* made = Instantiate(page.Get());
        UIDailyTask* window = made ? made->GetComponent<UIDailyTask>() : nullptr;
        if (window) window->Init(nullptr, {});
        return window;
    }
    static std::string Progress(const UIDailyTask& page, int row) {
        return page.taskItems[static_cast<std::size_t>(row)]->txtProgress->GetText();
    }
};

TEST_F(DailyTaskPageTest, SevenOfFiveShowsAFullBarAndAnActiveClaimWrittenOnce) {
    // Rows follow the order of this list: D203 becomes row 0 and D201 row 1.
    UIDailyTask* page =
        Page(DateTime::FromParts(2027, 3, 2, 10, 0, 0), {{"D203", 7}, {"D201", 0}, {"D202", 1}});
    ASSERT_TRUE(page);
    ASSERT_EQ(page->taskItems.size(), 3u);
    TaskItem& row = *page->taskItems[0];
    EXPECT_EQ(row.txtProgress->GetText(), "7/1");
    // A progress of 7 over a goal of 1 is more than full, yet the fill stops at 1 while the text
    // keeps the real count.
    EXPECT_FLOAT_EQ(row.imgFg->FillAmount(), 1.f);
    const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
    row.OnGetClick();
    EXPECT_EQ(SaveData::GetSingleDailyTask("D203")->taskStatus, DailyTaskState::Done);
    EXPECT_TRUE(row.objAlreadyGet->ActiveSelf());
    EXPECT_FALSE(row.btnGetPrize->GetGameObject().ActiveSelf());
    const int granted = SaveData::GetResourceCount(ResourceType::Diamond);
    EXPECT_GT(granted, diamonds);
    // With the save file deleted, its absence after the second click shows that nothing was
    // stored.
    std::filesystem::remove(File());
    row.OnGetClick();
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), granted) << "a claim pays once";
    EXPECT_FALSE(Exists()) << "and is written once";
    // Below its goal a row refuses the claim and stores nothing.
    page->taskItems[1]->OnGetClick();
    EXPECT_EQ(SaveData::GetSingleDailyTask("D201")->taskStatus, DailyTaskState::Doing);
}

TEST_F(DailyTaskPageTest, TheCountdownShowsTheLastSecondThenTheResetRedraws) {
    UIDailyTask* page =
        Page(DateTime::FromParts(2027, 3, 2, 23, 59, 59), {{"D101", 0}, {"D201", 0}, {"D202", 0}});
    ASSERT_TRUE(page);
    Step();
    EXPECT_NE(page->txtCoolDown->GetText().find("00:00:01"), std::string::npos)
        << page->txtCoolDown->GetText();
    EXPECT_EQ(SaveData::GetShopADTime().Day(), 2);
    // From 23:59:59 this carries the clock past midnight into March 3, with a tenth of a second to
    // spare.
    StepSeconds(1.1);
    EXPECT_EQ(SaveData::GetShopADTime().Day(), 3) << "the reset ran at midnight";
    EXPECT_EQ(SaveData::GetTaskIDs().size(), 3u);
    // The draw is random, so the goal is read from the first saved task's own config.
    EXPECT_EQ(Progress(*page, 0),
              "0/" + std::to_string(ABOperation::Load<DailyTaskConfigBase>(SaveData::GetTaskIDs()[0],
                                                                           DailyTaskConfigBase::kBundle)
                                        ->GoalValue));
    EXPECT_EQ(page->txtCoolDown->GetText().find("00:00:01"), std::string::npos)
        << page->txtCoolDown->GetText();
}

}  // namespace
}  // namespace lf::test
