// The section "Resource": the two currencies.
#include "profile/SaveData.h"

#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

// Gives 0 when the table or the currency's entry is missing.
int SaveData::GetResourceCount(ResourceType classR) {
    LoadSaveData();
    return SectionFields::CountOf(ResourceDict, classR);
}
// Stores CountSet as the new balance: 30 over 50 leaves 30. The last two parameters are unnamed
// and have no effect.
void SaveData::SaveResourceCount(ResourceType classR, int CountSet, int, bool) {
    LoadSaveData();
    SectionFields::Ensure(ResourceDict).Set(classR, CountSet);
}

// Discards the previous table; an entry that cannot be read is skipped and sets loadError.
void SaveData::LoadResourceCount(const Entries& dict) {
    SectionFields::LoadCounts(dict, ResourceDict, "Resource");
}

void SaveData::WriteResourceData(Sections& saveData) {
    SectionFields::WriteCounts(saveData, "Resource", ResourceDict);
}
