/*
 * Decides whether the saved daily tasks resume or a new set is drawn, by comparing a saved time
 * stamp with the game clock. Both paths first drop the tasks Global holds, then load, start and
 * hand over each id through Subscribe.
 */
#include "features/DailyTaskControl.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "features/DailyTaskFolder.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/DailyTaskConfigBase.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"

bool DailyTaskControl::IsAnotherDay(const lf::DateTime& stamp) {
    if (!Global::LoginTimeIsReady) return false;
    const lf::DateTime now = Global::DateTimeNow();
    // Drops the time of day: 23:59 against 00:01 the next morning is another day, while a stamp
    // later than the clock is not.
    return lf::DateTime::FromParts(stamp.Year(), stamp.Month(), stamp.Day()) <
           lf::DateTime::FromParts(now.Year(), now.Month(), now.Day());
}

void DailyTaskControl::Subscribe(const std::string& id) {
    std::shared_ptr<DailyTaskConfigBase> task =
        ABOperation::Load<DailyTaskConfigBase>(id, DailyTaskConfigBase::kBundle);
    if (!task) {
        lf::Debug::LogWarning("DailyTaskControl: no daily task \"" + id + "\"; it counts nothing");
        return;
    }
    // Must precede the move, which leaves `task` empty.
    task->Init();
    Global::HoldDailyTask(std::move(task));
}

void DailyTaskControl::Init() {
    // An empty saved list leads to a draw even on the same day, or before the login time is ready.
    if (!IsAnotherDay(SaveData::GetShopADTime()) && !SaveData::GetTaskIDs().empty()) {
        Global::RemoveDailyTaskAction();
        for (const std::string& id : SaveData::GetTaskIDs())
            Subscribe(id);
        return;
    }
    CreateDailyTask();
    SaveData::Write();
}

void DailyTaskControl::CreateDailyTask() {
    Global::RemoveDailyTaskAction();
    std::vector<std::string> ids;
    if (std::shared_ptr<DailyTaskFolder> folder =
            ABOperation::Load<DailyTaskFolder>(DailyTaskFolder::kName, DailyTaskFolder::kBundle))
        ids = folder->GetRandomTask();
    else
        lf::Debug::LogWarning("DailyTaskControl: no \"DailyTaskFolder\"; no daily tasks drawn");
    // The draw, reported to analytics in draw order.
    SDKInterface::Instance()->CreateDailyTask(ids);
    SaveData::ClearDailyTasks();
    for (const std::string& id : ids) {
        // The record is saved before Subscribe, so it exists when the task's listener first
        // counts.
        SaveData::SaveSingleDailyTask(id, 0);
        SaveData::SaveSingelDailyTaskStatus(id, DailyTaskState::Doing);
        Subscribe(id);
    }
}
