// The section "Quest": the farm store (tasks in progress, the farm's daily ad count and its two flags).
#include "profile/SaveData.h"

#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

using lf::Debug;
using lf::TextFormat;

namespace {

constexpr const char* kFarmAdCount = "FarmAdCount";
constexpr const char* kSpTaskDone = "SpTaskDone";
constexpr const char* kGuideTask = "GuideTask";

// These three entries live in the same store as the tasks but hold no "Begin" or "Tower", so code
// that walks the tasks has to step over them.
bool IsSpecialQuestKey(std::string_view key) {
    return key == kFarmAdCount || key == kSpTaskDone || key == kGuideTask;
}

// The quest id of a task key: the key up to its first "_".
std::string_view QuestIdOf(std::string_view key) {
    // "12_5" gives "12". A key without "_" comes back whole, because find then returns npos. Quest
    // ids themselves must be free of "_", or they would be cut short here and match nothing.
    return key.substr(0, key.find('_'));
}

// Gives null when the store, the entry or the field is missing; the getters below turn that into 0
// or false.
const std::string* QuestField(const char* entry, const char* field) {
    if (!SaveData::QuestDict) return nullptr;
    const SaveData::Fields* fields = SaveData::QuestDict->Find(entry);
    return fields ? fields->Find(field) : nullptr;
}

// A missing or unreadable "Begin" is logged and leaves TaskTime at its default; the task is still
// returned, so one bad date does not hide it.
QuestInfo TaskOf(const std::string& key, const SaveData::Fields& fields) {
    QuestInfo info;
    info.Id = std::string(QuestIdOf(key));
    const std::string* begin = fields.Find("Begin");
    if (std::optional<lf::DateTime> time = begin ? ProfileText::ParseDate(*begin) : std::nullopt)
        info.TaskTime = *time;
    else
        Debug::Log(TextFormat::Format("无效任务时间 {0}:{1}", key, begin ? *begin : std::string()));
    const std::string* towers = fields.Find("Tower");
    info.UseTower = ProfileText::Split(towers ? *towers : std::string(), '_');
    return info;
}

// Removes, in the store's order, every task entry of the quest; the last removed is refilled first.
void RemoveTasksOf(std::string_view questId) {
    // Dereferences the store unchecked, so the caller must have run Ensure on QuestDict first.
    auto& store = *SaveData::QuestDict;
    for (const std::string& key : store.Keys())
        if (QuestIdOf(key) == questId) store.Remove(key);
}

}  // namespace

int SaveData::tempCount() {
    // Counts up before returning: with currCount at 4 it gives 5. Saving and loading draw key
    // suffixes from this same counter.
    return ++currCount;
}

std::vector<QuestInfo> SaveData::GetQuestInfo() {
    LoadSaveData();
    std::vector<QuestInfo> tasks;
    if (!QuestDict) return tasks;
    // Without this test TaskOf would report an invalid time for each special entry and return it
    // as a task.
    for (const auto& [key, fields] : *QuestDict)
        if (!IsSpecialQuestKey(key)) tasks.push_back(TaskOf(key, fields));
    return tasks;
}

// Keeps one task per quest: entries of questId, and of replaceId when given, go before the new one
// is added. With "7_1" and "8_2" stored, currCount at 4, questId "7" and replaceId "8", both are
// removed and "7_5" is added.
void SaveData::SaveQuestInfo(const std::string& questId, const lf::DateTime& beginTime,
                             const std::optional<std::vector<std::string>>& useTower,
                             const std::optional<std::string>& replaceId) {
    LoadSaveData();
    auto& store = SectionFields::Ensure(QuestDict);
    // Walks the keys rather than the store itself, since the body removes entries.
    for (const std::string& key : store.Keys()) {
        const std::string_view id = QuestIdOf(key);
        if (id == questId || (replaceId && id == *replaceId)) store.Remove(key);
    }
    Fields& fields = store[questId + "_" + std::to_string(tempCount())];
    fields.Set("Begin", "");
    // Stays as an empty text when no towers are given, so the entry has the field either way.
    fields.Set("Tower", "");
    fields.Set("Begin", ProfileText::Date(beginTime));
    if (useTower && !useTower->empty()) {
        std::string joined;
        // Towers "3" and "5" become "3_5", which TaskOf splits again; a name containing "_" would
        // come back as two towers.
        for (size_t i = 0; i < useTower->size(); ++i) {
            if (i > 0) joined += '_';
            joined += (*useTower)[i];
        }
        fields.Set("Tower", joined);
    }
}

void SaveData::RemoveQuestInfo(const std::string& questId) {
    LoadSaveData();
    // RemoveTasksOf needs an existing store, even an empty one.
    SectionFields::Ensure(QuestDict);
    RemoveTasksOf(questId);
}

void SaveData::SaveFarmAdCount(int count) {
    LoadSaveData();
    SectionFields::Ensure(QuestDict)[kFarmAdCount].Set("TempCount", ProfileText::Int(count));
}

int SaveData::GetFarmAdCount() {
    const std::string* text = QuestField(kFarmAdCount, "TempCount");
    // Text that is not an integer counts as 0, like a missing entry.
    return text ? ProfileText::ParseInt(*text).value_or(0) : 0;
}

void SaveData::SaveFarmSpTask(bool done) {
    LoadSaveData();
    SectionFields::Ensure(QuestDict)[kSpTaskDone].Set("IsDone", ProfileText::Bool(done));
}

bool SaveData::GetFarmSpTask() {
    const std::string* text = QuestField(kSpTaskDone, "IsDone");
    return text && ProfileText::ParseBool(*text).value_or(false);
}

// Takes no argument because it can only mark the guide as done, unlike SaveFarmSpTask, which can
// also write false.
void SaveData::SaveGuideTask() {
    LoadSaveData();
    SectionFields::Ensure(QuestDict)[kGuideTask].Set("IsDone", ProfileText::Bool(true));
}

bool SaveData::GetGuideTask() {
    const std::string* text = QuestField(kGuideTask, "IsDone");
    return text && ProfileText::ParseBool(*text).value_or(false);
}

// entryKey is the full store key, such as "12_5", not the bare quest id. A miss is logged as an
// error and gives none.
std::optional<QuestInfo> SaveData::GetSingleQuestInfo(const std::string& entryKey) {
    LoadSaveData();
    const Fields* fields = QuestDict ? QuestDict->Find(entryKey) : nullptr;
    if (!fields) {
        Debug::LogError("存档无此任务，请检查");
        return std::nullopt;
    }
    return TaskOf(entryKey, *fields);
}

// Without a store no "Quest" section is created. The special entries are written along with the
// tasks.
void SaveData::WriteQuest(Sections& saveData) {
    if (!QuestDict) return;
    Entries& entries = saveData["Quest"];
    for (const auto& [key, fields] : *QuestDict)
        entries.Set(key, fields);
}

// Accepts three key forms and brings them all to the store's current one. The result is built in a
// local store and moved in at the end, replacing whatever QuestDict held.
void SaveData::LoadQuestInfo(const Entries& dict) {
    lf::OrderedDictionary<std::string, Fields> store;
    for (const auto& [key, fields] : dict) {
        // Tested first, so "2_7" is kept unchanged as a task of quest "2", while a bare "2" is
        // taken as a farm slot below.
        if (IsSpecialQuestKey(key) || key.find('_') != std::string::npos) {
            store.Set(key, fields);
        } else if (key == "0" || key == "1" || key == "2" || key == "3") {
            // The older layout kept one task per farm slot, with its quest id in a field.
            const std::string* questId = fields.Find("QuestID");
            // A slot without a quest id, with "-1" or with a "Flag" field is dropped instead of
            // becoming a task.
            if (!questId || *questId == "-1" || fields.ContainsKey("Flag")) continue;
            Fields task;
            for (const char* field : {"QuestID", "Begin", "Tower"})
                if (const std::string* text = fields.Find(field)) task.Set(field, *text);
            // Slot "0" holding QuestID "12" becomes "12_5" when currCount is 4; the slot number is
            // not kept.
            store.Set(*questId + "_" + std::to_string(tempCount()), std::move(task));
        } else {
            // A bare quest id only lacks its suffix, so its fields are taken over unchanged.
            store.Set(key + "_" + std::to_string(tempCount()), fields);
        }
    }
    Debug::Log(TextFormat::Format("读取农场任务存档 {0} 条", store.Count()));
    QuestDict = std::move(store);
}
