// The section "Achievement": each achievement's index and value.
#include "profile/SaveData.h"

#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

using lf::Debug;
using lf::TextFormat;

namespace {

// Finds or creates the record that both SaveAchievement overloads write through, while the readers
// look up without creating. LoadAchievement rebuilds the same table from text and WriteAchievement
// turns it back into text. A new record gets both fields at 0, so saving only an index still
// yields a complete record.
SaveData::AchievementRecord& AchievementEntry(const std::string& achievementId) {
    auto& table = SectionFields::Ensure(SaveData::AchievementDict);
    if (SaveData::AchievementRecord* record = table.Find(achievementId)) return *record;
    SaveData::AchievementRecord& record = table[achievementId];
    record.Set("Index", 0);
    record.Set("Value", 0);
    return record;
}

}  // namespace

// Gives a pointer into the live table, or null for an unknown achievement; the lookup adds
// nothing.
SaveData::AchievementRecord* SaveData::GetAchievementData(const std::string& achievementId) {
    LoadSaveData();
    return AchievementDict ? AchievementDict->Find(achievementId) : nullptr;
}

// An unknown achievement and a missing field both read as 0, so the caller cannot tell them from a
// stored 0.
void SaveData::GetAchievementData(const std::string& achievementId, int& index, int& value) {
    const AchievementRecord* record = GetAchievementData(achievementId);
    index = record ? record->ValueOr("Index", 0) : 0;
    value = record ? record->ValueOr("Value", 0) : 0;
}

void SaveData::SaveAchievement(const std::string& achievementId, int index, int value) {
    LoadSaveData();
    AchievementRecord& record = AchievementEntry(achievementId);
    record.Set("Index", index);
    record.Set("Value", value);
}

// Leaves Value as it was, or at 0 when this call creates the record.
void SaveData::SaveAchievement(const std::string& achievementId, int index) {
    LoadSaveData();
    AchievementEntry(achievementId).Set("Index", index);
}

void SaveData::LoadAchievement(const Entries& dict) {
    // Starts from an empty table, so records absent from dict are dropped.
    AchievementDict.emplace();
    for (const auto& [entryKey, fields] : dict) {
        AchievementRecord record;
        for (const char* key : {"Index", "Value"}) {
            const std::string* text = fields.Find(key);
            std::optional<int> value = text ? ProfileText::ParseInt(*text) : std::nullopt;
            // A missing field becomes 0 silently; text that is present but not a number also
            // becomes 0, with a log line.
            if (text && !value)
                Debug::Log(TextFormat::Format("无效存档数值 {0}:{1}:{2}", entryKey, key, *text));
            record.Set(key, value.value_or(0));
        }
        AchievementDict->Set(entryKey, std::move(record));
    }
}

void SaveData::WriteAchievement(Sections& saveData) {
    if (!AchievementDict) return;
    Entries& entries = saveData["Achievement"];
    for (const auto& [id, record] : *AchievementDict) {
        Fields& fields = entries[id];
        for (const char* key : {"Index", "Value"})
            if (const int* value = record.Find(key)) fields.Set(key, ProfileText::Int(*value));
    }
}
