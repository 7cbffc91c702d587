/*
 * Loads a daily task's configuration from JSON and answers for its progress and claim state. The
 * object holds no progress itself: each query looks up the saved entry by ID. Save raises the
 * count, CheckCanGetPrize turns true at the goal, and OnComplete stores the state that ends the
 * claim.
 */
#include "foundation/records/DailyTaskConfigBase.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/json/JsonReader.h"
#include "profile/SaveData.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

DailyTaskConfigBase DailyTaskConfigBase::Read(const lf::JsonReader& reader) {
    DailyTaskConfigBase task;
    ReadInto(reader, task);
    return task;
}

void DailyTaskConfigBase::ReadInto(const lf::JsonReader& r, DailyTaskConfigBase& task) {
    task.className = r.String("className", task.className, kNeed);
    task.ID = r.String("ID", task.ID, kNeed);
    task.NameKey = r.String("NameKey", task.NameKey, kNeed);
    task.DesKey = r.String("DesKey", task.DesKey, kNeed);
    task.GoalValue = r.Int("GoalValue", task.GoalValue, kNeed);
    task.DailyAward = r.Read<Award>("DailyAward", kNeed);
    task.Pool = r.Int("Pool", task.Pool, kNeed);
}

void DailyTaskConfigBase::Init(std::string id, std::string nameKey, std::string desKey, int goalValue,
                               Award award, int pool) {
    ID = std::move(id);
    NameKey = std::move(nameKey);
    DesKey = std::move(desKey);
    GoalValue = goalValue;
    DailyAward = std::move(award);
    Pool = pool;
}

void DailyTaskConfigBase::Save(int amount) {
    TaskSave* saved = SaveData::GetSingleDailyTask(ID);
    if (!saved) return;
    // Held within the int range: a long day of spending never wraps the progress round to below the goal.
    const long long sum = static_cast<long long>(saved->currValue) + amount;
    // The goal is no limit: at 8 of 10, adding 5 stores 13. At 2147483647, adding 5 gives
    // 2147483652 in long long and is stored as 2147483647.
    SaveData::SaveSingleDailyTask(ID,
                                  static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                                         std::numeric_limits<int>::max())));
}

// Checks neither goal nor state, so the caller must ask CheckCanGetPrize first.
void DailyTaskConfigBase::OnComplete() {
    SaveData::SaveSingelDailyTaskStatus(ID, DailyTaskState::Done);
}

DailyTaskState DailyTaskConfigBase::CheckCanHave() const {
    const TaskSave* saved = SaveData::GetSingleDailyTask(ID);
    return saved ? saved->taskStatus : DailyTaskState::None;
}

// With a goal of 10, progress 9 fails and 10 passes while Doing; once Done is stored, even 13
// fails.
bool DailyTaskConfigBase::CheckCanGetPrize() const {
    const TaskSave* saved = SaveData::GetSingleDailyTask(ID);
    return saved && saved->taskStatus == DailyTaskState::Doing && saved->currValue >= GoalValue;
}
