// The section "DailyTask": the day's tasks, their state and progress.
#include "profile/SaveData.h"

#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

using lf::Debug;
using lf::TextFormat;

namespace {

// Finds or creates the task that the two savers change, so progress and state can be saved in
// either order. A new task must be given its ID here, because the table key alone does not fill
// TaskSave::ID. LoadDailyTask replaces the whole table, so changes made before it are lost.
TaskSave& TaskEntry(const std::string& taskId) {
    auto& table = SectionFields::Ensure(SaveData::DailyTaskDict);
    if (TaskSave* task = table.Find(taskId)) return *task;
    TaskSave& task = table[taskId];
    task.ID = taskId;
    return task;
}

}  // namespace

void SaveData::ClearDailyTasks() {
    SectionFields::Ensure(DailyTaskDict).Clear();
}

std::vector<std::string> SaveData::GetTaskIDs() {
    return SectionFields::Ensure(DailyTaskDict).Keys();
}

// The pointer leads into the live table; null means no such task, and nothing is created, unlike
// in TaskEntry.
TaskSave* SaveData::GetSingleDailyTask(const std::string& taskId) {
    return DailyTaskDict ? DailyTaskDict->Find(taskId) : nullptr;
}

void SaveData::SaveSingleDailyTask(const std::string& taskId, int count) {
    TaskEntry(taskId).currValue = count;
}

void SaveData::SaveSingelDailyTaskStatus(const std::string& taskId, DailyTaskState state) {
    TaskEntry(taskId).taskStatus = state;
}

// Hands out the table itself, so edits by the caller go into the next WriteDailyTask.
lf::OrderedDictionary<std::string, TaskSave>& SaveData::GetAllTaskContent() {
    return SectionFields::Ensure(DailyTaskDict);
}

void SaveData::LoadDailyTask(const Entries& dict) {
    DailyTaskDict.emplace();
    for (const auto& [entryKey, fields] : dict) {
        TaskSave task;
        task.ID = entryKey;
        // A missing state keeps the TaskSave default, while an unreadable one becomes None.
        if (const std::string* state = fields.Find("DailyTaskState"))
            task.taskStatus =
                SectionFields::ReadEnum<DailyTaskState>(*state, "DailyTask", entryKey + "/DailyTaskState")
                    .value_or(DailyTaskState::None);
        if (const std::string* text = fields.Find("Value")) {
            std::optional<int> value = ProfileText::ParseInt(*text);
            if (!value) Debug::Log(TextFormat::Format("无效存档数值 {0}:Value:{1}", entryKey, *text));
            task.currValue = value.value_or(0);
        }
        DailyTaskDict->Set(entryKey, std::move(task));
    }
}

void SaveData::WriteDailyTask(Sections& saveData) {
    if (!DailyTaskDict) return;
    Entries& entries = saveData["DailyTask"];
    for (const auto& [id, task] : *DailyTaskDict) {
        // The ID is stored as the entry key only, and LoadDailyTask copies it back into the task.
        Fields& fields = entries[id];
        fields.Set("DailyTaskState", ProfileText::Enum(task.taskStatus));
        fields.Set("Value", ProfileText::Int(task.currValue));
    }
}
