// The section "AdRelatedContent": the ad and free-use counters.
#include "profile/SaveData.h"

#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

// Keeps one number per AdRelatedContent value in AdRelatedDic, shared by all four methods. Saving
// replaces the count, so a caller that wants to add one reads it first.
int SaveData::GetADRelatedCount(AdRelatedContent classR) {
    LoadSaveData();
    return SectionFields::CountOf(AdRelatedDic, classR);
}
void SaveData::SaveADRelatedCount(AdRelatedContent classR, int CountSet) {
    LoadSaveData();
    SectionFields::Ensure(AdRelatedDic).Set(classR, CountSet);
}

void SaveData::LoadADRelatedCount(const Entries& dict) {
    SectionFields::LoadCounts(dict, AdRelatedDic, "AdRelatedContent");
}

void SaveData::WriteADRelatedData(Sections& saveData) {
    SectionFields::WriteCounts(saveData, "AdRelatedContent", AdRelatedDic);
}
