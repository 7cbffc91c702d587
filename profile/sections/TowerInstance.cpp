// The section "TowerInstance": towers unlocked, away on farm tasks and shown.
#include "profile/SaveData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/startup/Global.h"
#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

using lf::Debug;

// Loading comes first because LoadTowerInstance replaces TowerUnlockHS when the profile lists
// unlocked towers: an id added before that would be lost. Ids containing "HS" are dropped
// silently.
void SaveData::SaveTowerUnlock(const std::string& towerId) {
    LoadSaveData();
    if (towerId.find("HS") != std::string::npos) return;
    SectionFields::Ensure(TowerUnlockHS).Add(towerId, true);
}

bool SaveData::GetTowerUnlock(const std::string& towerId) {
    LoadSaveData();
    return SectionFields::Has(TowerUnlockHS, towerId);
}

bool SaveData::CheckTowerUnlock(const std::string& towerId) {
    return GetTowerUnlock(towerId);
}

// Sorting makes the result independent of the order in which towers were unlocked. No load happens
// here; CheckTowerOccupied, for one, loads before it calls this.
std::vector<std::string> SaveData::GetUnlockTower() {
    std::vector<std::string> ids = SectionFields::Ensure(TowerUnlockHS).Keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Hands out the live set, not a copy: changes through the pointer change the profile, and a later
// LoadTowerInstance that renews the set leaves the pointer dangling. Null means that no set exists
// yet.
SaveData::TextSet* SaveData::GetAllTowerUnlock() {
    LoadSaveData();
    return TowerUnlockHS ? &*TowerUnlockHS : nullptr;
}

void SaveData::GetTowerUnlock(std::vector<std::string>& towerIds) {
    LoadSaveData();
    SectionFields::KeepListed(towerIds, TowerUnlockHS);
}

void SaveData::GetTowerUnlock(TextSet& towerIds) {
    LoadSaveData();
    SectionFields::KeepListed(towerIds, TowerUnlockHS);
}

// One unlocked tower is enough, and the search stops there. A class for which the hook lists no
// towers yields false.
bool SaveData::CheckTowerClassUnlock(TowerClass towerClass) {
    LoadSaveData();
    for (const std::string& id : GameHooks::Get().UnlockTowersOfClass(towerClass))
        if (SectionFields::Has(TowerUnlockHS, id)) return true;
    return false;
}

SaveData::TextSet SaveData::GetAllLockedTalent() {
    LoadSaveData();
    TextSet locked;
    const GlobalConfig* config = Global::GetGlobalConfig();
    // Without the configuration the result is empty, just as when every listed tower is unlocked;
    // only the warning tells the two apart.
    if (!config) {
        Debug::LogWarning("炮塔解锁列表缺少全局配置");
        return locked;
    }
    for (const std::string& id : config->towerUnlockDictKey)
        if (!SectionFields::Has(TowerUnlockHS, id)) locked.Add(id, true);
    return locked;
}

void SaveData::SaveOccupiedTower(const std::string& towerId) {
    LoadSaveData();
    SectionFields::Ensure(TowerOccupied).Add(towerId, true);
}

void SaveData::RemoveOccupiedTower(const std::string& towerId) {
    LoadSaveData();
    if (TowerOccupied) TowerOccupied->Remove(towerId);
}

void SaveData::GetOccupiedTower(std::optional<std::vector<std::string>>& towerIds) {
    LoadSaveData();
    if (!TowerOccupied) {
        towerIds.reset();
        return;
    }
    towerIds = TowerOccupied->Keys();
}

// Brings TowerOccupied in line with the current tasks. With A and B unlocked and one task using B
// and an empty slot, B is marked and A is released. An id that is not unlocked is neither marked
// nor released.
void SaveData::CheckTowerOccupied() {
    LoadSaveData();
    const std::vector<QuestInfo> tasks = GetQuestInfo();
    const std::vector<std::string> unlocked = GetUnlockTower();
    if (unlocked.empty()) return;
    TextSet inUse;
    for (const QuestInfo& task : tasks)
        for (const std::string& id : task.UseTower)
            if (!id.empty()) inUse.Add(id, true);
    for (const std::string& id : unlocked) {
        if (inUse.ContainsKey(id))
            SaveOccupiedTower(id);
        else
            RemoveOccupiedTower(id);
    }
}

void SaveData::SaveTowerShowCompleted(const std::string& towerId) {
    SectionFields::Ensure(TowerShowHS).Add(towerId, true);
}

bool SaveData::GetTowerShowIsCompleted(const std::string& towerId) {
    return SectionFields::Has(TowerShowHS, towerId);
}

void SaveData::LoadTowerInstance(const Entries& dict) {
    // The key alone means unlocked; the text says whether the tower is away. {"A": "true", "B":
    // "false"} unlocks both and occupies only A. The comparison is exact, so "True" would not
    // occupy. A missing or empty entry leaves both sets as they were.
    if (const Fields* unlock = dict.Find("Unlock"); unlock && !unlock->Empty()) {
        TowerUnlockHS.emplace();
        TowerOccupied.emplace();
        for (const auto& [key, text] : *unlock) {
            TowerUnlockHS->Add(key, true);
            if (text == "true") TowerOccupied->Add(key, true);
        }
    }
    if (const Fields* show = dict.Find("TowerShow")) {
        TowerShowHS.emplace();
        for (const auto& [key, text] : *show)
            TowerShowHS->Add(key, true);
    }
    if (const Fields* power = dict.Find("TowerPower")) {
        TowerPowerDict.emplace();
        SectionFields::ReadIntFields(*power, *TowerPowerDict, "TowerPower", true);
    }
}

// Occupation has no entry of its own: it travels as the text of the unlocked tower. An occupied id
// that is not in TowerUnlockHS is therefore not written and is gone after the next load.
void SaveData::WriteTowerInstance(Sections& saveData) {
    Entries entries;
    if (TowerUnlockHS) {
        Fields& unlock = entries["Unlock"];
        for (const auto& [id, unused] : *TowerUnlockHS)
            unlock.Set(id, SectionFields::Has(TowerOccupied, id) ? "true" : "false");
    }
    if (TowerShowHS) {
        Fields& show = entries["TowerShow"];
        for (const auto& [id, unused] : *TowerShowHS)
            show.Set(id, "true");
    }
    if (!entries.Empty()) saveData.Set("TowerInstance", std::move(entries));
}
