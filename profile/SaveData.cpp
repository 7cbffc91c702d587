#include "profile/SaveData.h"

#include "engine/core/Engine.h"

int SaveData::maxChapter = 1;
int SaveData::maxStage = 0;
int SaveData::maxStageStatus = 0;
bool SaveData::challengeOn = false;
bool SaveData::useSound = true;
bool SaveData::useBGM = true;
lf::SystemLanguage SaveData::useLanguage = lf::SystemLanguage::Unknown;
std::optional<std::map<SectionMap, int>> SaveData::sectionProcessDict;
std::optional<std::map<std::string, int>> SaveData::ClimbDict;
int SaveData::DailyProgressIndex = -1;
int SaveData::DailyMapIndex = 0;
int SaveData::writeCount = 0;

bool SaveData::resetHooked = (lf::Engine::AddResetHandler(&SaveData::Reset), true);

void SaveData::Reset() {
    maxChapter = 1;
    maxStage = 0;
    maxStageStatus = 0;
    challengeOn = false;
    useSound = true;
    useBGM = true;
    useLanguage = lf::SystemLanguage::Unknown;
    sectionProcessDict.reset();
    ClimbDict.reset();
    DailyProgressIndex = -1;
    DailyMapIndex = 0;
    writeCount = 0;
}

void SaveData::SaveProcessInfo(SectionMap secKey, int count) {
    if (!sectionProcessDict) sectionProcessDict.emplace();
    (*sectionProcessDict)[secKey] = count;
}

int SaveData::GetProcessInfo(SectionMap secKey) {
    if (!sectionProcessDict) return 0;
    auto found = sectionProcessDict->find(secKey);
    return found == sectionProcessDict->end() ? 0 : found->second;
}

void SaveData::SaveClimbStage(int floor) {
    if (!ClimbDict) ClimbDict.emplace();
    (*ClimbDict)["Floor"] = floor;
}

int SaveData::GetCurrClimbStage() {
    if (!ClimbDict) return 0;
    auto found = ClimbDict->find("Floor");
    return found == ClimbDict->end() ? 0 : found->second;
}

void SaveData::SaveClimbMap(int mapValue) {
    if (!ClimbDict) ClimbDict.emplace();
    (*ClimbDict)["Map"] = mapValue;
}

int SaveData::GetCurrClimbMap() {
    if (!ClimbDict) return 11;
    auto found = ClimbDict->find("Map");
    return found == ClimbDict->end() || found->second == -1 ? 11 : found->second;
}

bool SaveData::DailySystemIsUnlock() {
    return DailyProgressIndex >= 0;
}

void SaveData::RefreshDaily(int mapIndex) {
    DailyProgressIndex = 0;
    DailyMapIndex = mapIndex;
}

void SaveData::Write() {
    ++writeCount;
}

int SaveData::WriteCount() {
    return writeCount;
}
