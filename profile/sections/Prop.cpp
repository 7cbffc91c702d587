// The section "Prop": the battle props held.
#include "profile/SaveData.h"

#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

// A missing table or a prop without an entry reads as 0.
int SaveData::GetPropCount(PropType classR) {
    LoadSaveData();
    return SectionFields::CountOf(PropDict, classR);
}
// CountSet is the new total, not a change: saving 5 over a stored 3 leaves 5.
void SaveData::SavePropCount(PropType classR, int CountSet) {
    LoadSaveData();
    SectionFields::Ensure(PropDict).Set(classR, CountSet);
}

// Rebuilds the table from scratch, so counts held before the load are dropped.
void SaveData::LoadPropCount(const Entries& dict) {
    SectionFields::LoadCounts(dict, PropDict, "Prop");
}

void SaveData::WritePropData(Sections& saveData) {
    SectionFields::WriteCounts(saveData, "Prop", PropDict);
}
