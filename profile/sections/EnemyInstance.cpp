// The section "EnemyInstance": the enemies met.
#include "profile/SaveData.h"

#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

// Uses the keys of EnemyMeetHS as a set of met enemies; the true stored beside each key carries no
// information. The load and the write handle keys alone, so an enemy counts as met by being
// present, whatever text its field holds.
void SaveData::SaveEnemyMeet(const std::string& enemyId) {
    LoadSaveData();
    SectionFields::Ensure(EnemyMeetHS).Add(enemyId, true);
}

bool SaveData::GetEnemyMeet(const std::string& enemyId) {
    LoadSaveData();
    return SectionFields::Has(EnemyMeetHS, enemyId);
}

void SaveData::GetEnemyMeet(std::vector<std::string>& enemyIds) {
    LoadSaveData();
    SectionFields::KeepListed(enemyIds, EnemyMeetHS);
}

void SaveData::GetEnemyMeet(TextSet& enemyIds) {
    LoadSaveData();
    SectionFields::KeepListed(enemyIds, EnemyMeetHS);
}

// Null while no set exists; otherwise the live set, not a copy.
SaveData::TextSet* SaveData::GetAllEnemyMeet() {
    LoadSaveData();
    return EnemyMeetHS ? &*EnemyMeetHS : nullptr;
}

void SaveData::LoadEnemyInstance(const Entries& dict) {
    // An empty or missing Meet entry leaves EnemyMeetHS as it is.
    if (const Fields* meet = dict.Find("Meet"); meet && !meet->Empty()) {
        EnemyMeetHS.emplace();
        for (const auto& [key, text] : *meet)
            EnemyMeetHS->Add(key, true);
    }
}

void SaveData::WriteEnemyInstance(Sections& saveData) {
    if (!EnemyMeetHS) return;
    Fields& meet = saveData["EnemyInstance"]["Meet"];
    for (const auto& [id, unused] : *EnemyMeetHS)
        meet.Set(id, "True");
}
