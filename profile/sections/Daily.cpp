// The section "Daily": the daily mode's progress and map.
#include "profile/SaveData.h"

#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

using lf::Debug;
using lf::TextFormat;

// Derives the unlocked state from DailyProgressIndex alone: a negative index means locked, and 0
// is already unlocked. RefreshDaily therefore unlocks the mode as it restarts progress, and
// WriteDaily uses the same sign test to leave a locked mode out of the save.
bool SaveData::DailySystemIsUnlock() {
    return DailyProgressIndex >= 0;
}

void SaveData::RefreshDaily(int mapIndex) {
    DailyProgressIndex = 0;
    DailyMapIndex = mapIndex;
}

void SaveData::SaveDailyStatus(int index, int mapIndex) {
    DailyProgressIndex = index;
    DailyMapIndex = mapIndex;
}

void SaveData::GetDailyStatus(int& index, int& mapIndex) {
    index = DailyProgressIndex;
    mapIndex = DailyMapIndex;
}

void SaveData::LoadDaily(const Entries& dict) {
    const Fields* daily = dict.Find("DailyStage");
    // Without the entry both numbers keep their current values.
    if (!daily) return;
    for (const auto& [key, text] : *daily) {
        // Keys are matched by substring, so a key that merely contains MapIndex counts; MapIndex
        // is tested first, and a key containing neither is ignored.
        int* target = key.find("MapIndex") != std::string::npos        ? &DailyMapIndex
                      : key.find("ProgressIndex") != std::string::npos ? &DailyProgressIndex
                                                                       : nullptr;
        if (!target) continue;
        // Unreadable text leaves the target as it was.
        if (std::optional<int> value = ProfileText::ParseInt(text))
            *target = *value;
        else
            Debug::Log(TextFormat::Format("无效存档数值 DailyStage:{0}:{1}", key, text));
    }
}

void SaveData::WriteDaily(Sections& saveData) {
    if (DailyProgressIndex < 0) return;
    Fields& daily = saveData["Daily"]["DailyStage"];
    daily.Set("MapIndex", ProfileText::Int(DailyMapIndex));
    daily.Set("ProgressIndex", ProfileText::Int(DailyProgressIndex));
}
