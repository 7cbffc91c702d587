// The section "Climb": the climb mode's floor, award and next map.
#include "profile/SaveData.h"

#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

// Stores three independent numbers in ClimbDict under the keys Floor, Award and Map, each with a
// saver that overwrites and a getter that reads. They travel to and from the save as fields of a
// single entry, ClimbStage.
void SaveData::SaveClimbStage(int floor) {
    LoadSaveData();
    SectionFields::Ensure(ClimbDict).Set("Floor", floor);
}

int SaveData::GetCurrClimbStage() {
    LoadSaveData();
    return SectionFields::CountOf(ClimbDict, std::string("Floor"));
}

void SaveData::SaveClimbAward(int count) {
    LoadSaveData();
    SectionFields::Ensure(ClimbDict).Set("Award", count);
}

int SaveData::GetCurrClimbAward() {
    LoadSaveData();
    return SectionFields::CountOf(ClimbDict, std::string("Award"));
}

void SaveData::SaveClimbMap(int mapValue) {
    LoadSaveData();
    SectionFields::Ensure(ClimbDict).Set("Map", mapValue);
}

int SaveData::GetCurrClimbMap() {
    LoadSaveData();
    // A missing Map reads as 11, and so does a stored -1; other values pass unchanged, so 12 stays
    // 12.
    const int map = SectionFields::CountOf(ClimbDict, std::string("Map"), 11);
    return map == -1 ? 11 : map;
}

void SaveData::LoadClimb(const Entries& dict) {
    // The table is reset even when the ClimbStage entry is absent.
    ClimbDict.emplace();
    if (const Fields* climb = dict.Find("ClimbStage"))
        SectionFields::ReadIntFields(*climb, *ClimbDict, "ClimbStage", false);
}

void SaveData::WriteClimb(Sections& saveData) {
    if (!ClimbDict) return;
    SectionFields::WriteIntFields(saveData["Climb"]["ClimbStage"], *ClimbDict);
}
