#include "profile/SaveData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextFormat.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/log/LogHelper.h"
#include "foundation/startup/Global.h"
#include "profile/ProfileText.h"

namespace {

using lf::Debug;
using lf::TextFormat;
using Entries = ProfileJson::Entries;
using Fields = ProfileJson::Fields;
using Sections = ProfileJson::Sections;

// The salt the digest uses unless LANTERNFIELD_SAVE_SALT replaces it.
constexpr const char* kDefaultSalt = "Lf7#q";
constexpr const char* kSaltVariable = "LANTERNFIELD_SAVE_SALT";
constexpr const char* kDataFile = "Data";
constexpr const char* kRejectedFile = "Data.rejected";
constexpr const char* kTempSuffix = ".tmp";

// A version text starts with a digit (after an optional "-"): "2.8", "1.10.2", "-1".
bool IsVersionText(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// A version text as a number for the migration's thresholds: the text itself, else the text up to its
// last ".", else 0.
float VersionNumber(std::string_view text) {
    if (auto value = lf::Numbers::ParseFloat(text)) return *value;
    size_t lastDot = text.rfind('.');
    if (lastDot != std::string_view::npos)
        if (auto value = lf::Numbers::ParseFloat(text.substr(0, lastDot))) return *value;
    return 0;
}

void Flag(std::string_view message) {
    Debug::Log(message);
    SaveData::loadError = true;
}

const std::string* FieldOf(const Fields& fields, const std::string& key) {
    return fields.Find(key);
}

template <class T>
T& Ensure(std::optional<T>& table) {
    if (!table) table.emplace();
    return *table;
}

// The reader shared by the three count sections: entries by member name, each with a whole "Value".
template <class K>
void LoadCounts(const Entries& dict, std::optional<lf::OrderedDictionary<K, int>>& table) {
    table.emplace();
    for (const auto& [entryKey, fields] : dict) {
        std::optional<K> key = ProfileText::ParseEnum<K>(entryKey);
        if (!key) {
            Flag(TextFormat::Format("无效资源数量 {0}", entryKey));
            continue;
        }
        for (const auto& [fieldKey, text] : fields) {
            if (fieldKey != "Value") continue;
            if (std::optional<int> count = ProfileText::ParseInt(text))
                table->Set(*key, *count);
            else
                Flag(TextFormat::Format("无效资源数量 {0}:{1}", entryKey, text));
        }
    }
}

template <class K>
void WriteCounts(Sections& saveData, const char* section,
                 const std::optional<lf::OrderedDictionary<K, int>>& table) {
    if (!table) return;
    Entries& entries = saveData[section];
    for (const auto& [key, count] : *table)
        entries[ProfileText::Enum(key)].Set("Value", ProfileText::Int(count));
}

template <class K>
int CountOf(const std::optional<lf::OrderedDictionary<K, int>>& table, const K& key, int fallback = 0) {
    return table ? table->ValueOr(key, fallback) : fallback;
}

// The pieces of a "_" list; an empty text is an empty list.
std::vector<int> ParseIntPieces(std::string_view text, std::string_view where) {
    std::vector<int> values;
    if (text.empty()) return values;
    for (const std::string& piece : ProfileText::Split(text, '_')) {
        if (std::optional<int> value = ProfileText::ParseInt(piece))
            values.push_back(*value);
        else
            Debug::Log(TextFormat::Format("无效列表项 {0}:{1}", where, piece));
    }
    return values;
}

std::string ReadWholeFile(const std::filesystem::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok) return {};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ok = !in.bad();
    return text;
}

bool DefaultReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return !ec;
}

}  // namespace

// ---- Store ----
bool SaveData::isInited = false;
bool SaveData::loadError = false;
std::optional<std::string> SaveData::dataFilePath;
std::string SaveData::appVersion = "-1";
float SaveData::saveVersionOld = -1;
std::string SaveData::saveVersionOldText = "-1";
bool SaveData::isNewAppVersion = false;
SaveData::Table<std::string, int> SaveData::talentWallDict;
SaveData::Table<std::string, int> SaveData::talentPieceDict;
SaveData::Table<std::string, int> SaveData::talentUpLevelProgressDict;
SaveData::Table<TowerClass, lf::OrderedDictionary<std::string, int>> SaveData::TowerTalentDict;
std::optional<SaveData::TextSet> SaveData::TowerUnlockHS;
std::optional<SaveData::TextSet> SaveData::TowerOccupied;
std::optional<SaveData::TextSet> SaveData::TowerShowHS;
SaveData::Table<std::string, int> SaveData::TowerPowerDict;
SaveData::Table<HeroClass, int> SaveData::HeroLevelDict;
SaveData::Table<HeroClass, int> SaveData::HeroExpDict;
SaveData::Table<HeroClass, std::vector<int>> SaveData::HeroUnlockSuitDict;
SaveData::Table<HeroClass, int> SaveData::HeroWearkSuitDict;
SaveData::Table<HeroClass, lf::OrderedDictionary<std::string, int>> SaveData::SkillLevelDict;
SaveData::Table<std::string, int> SaveData::allHeroLevelDict;
SaveData::Table<HeroClass, std::vector<int>> SaveData::levelUpRewardGetDict;
SaveData::Table<HeroClass, int> SaveData::heroStar;
SaveData::Table<HeroClass, int> SaveData::heroPieceDict;
int SaveData::HeroLevel = 0;
SaveData::Table<ResourceType, int> SaveData::ResourceDict;
SaveData::Table<PropType, int> SaveData::PropDict;
SaveData::Table<std::string, OutletIfo> SaveData::SpSellDict;
std::optional<SaveData::TextSet> SaveData::EnemyMeetHS;
SaveData::Table<AdRelatedContent, int> SaveData::AdRelatedDic;
SaveData::Table<int, lf::OrderedDictionary<int, StageStatus>> SaveData::StageDict;
SaveData::Table<std::string, int> SaveData::ClimbDict;
int SaveData::DailyProgressIndex = -1;
int SaveData::DailyMapIndex = 0;
SaveData::Table<std::string, lf::OrderedDictionary<std::string, std::string>> SaveData::QuestDict;
int SaveData::currCount = 0;
SaveData::Table<std::string, TaskSave> SaveData::DailyTaskDict;
SaveData::Table<std::string, lf::OrderedDictionary<std::string, int>> SaveData::AchievementDict;
SaveData::Table<std::string, int> SaveData::guidePhaseDict;
SaveData::Table<std::string, lf::DateTime> SaveData::timeDict;
SaveData::Table<SectionMap, int> SaveData::sectionProcessDict;
HeroClass SaveData::currHero = HeroClass::None;
int64_t SaveData::playerFighting = 0;
int SaveData::currSelectChapter = -1;
int SaveData::currSelectStage = -1;
int SaveData::firstChapterStatus = 1;
bool SaveData::NoFightingSystem = false;
int SaveData::signInIndex = 0;
bool SaveData::feelbacked = false;
bool SaveData::feelbackStage = false;
bool SaveData::haveBuyNewBoyGift = false;
bool SaveData::useSound = true;
bool SaveData::useBGM = true;
bool SaveData::useVibrate = true;
bool SaveData::challengeOn = false;
bool SaveData::superSpeed = false;
lf::SystemLanguage SaveData::useLanguage = lf::SystemLanguage::Unknown;
bool SaveData::comicEnd = false;
int SaveData::maxChapter = 1;
int SaveData::maxStage = 0;
int SaveData::maxStageStatus = 0;
int SaveData::totalStar = 0;
int SaveData::totalClearB = 0;
int SaveData::totalClearC = 0;
int SaveData::totalTTLv = 0;
int SaveData::totalQuestCompleted = 0;
int SaveData::heroShow = -1;
SaveData::Table<UnlockNode, bool> SaveData::unlockNodeDict;
std::vector<int> SaveData::superGet;
std::vector<int> SaveData::normalGet;
std::optional<std::string> SaveData::passVersion;
bool SaveData::havePass = false;
lf::DateTime SaveData::firstEntryTime;
int SaveData::propUseTime = 0;
int SaveData::adWatchTime = 0;
lf::OrderedDictionary<BattlePassType, BPGetInfomation> SaveData::dictBPGetMsg;

int SaveData::writeCount = 0;
bool SaveData::fileRejected = false;
int SaveData::lastLoadResult = 0;
SaveData::FileReplacer SaveData::fileReplacer;
bool SaveData::syncToDisk = true;
SaveData::TalentListsProvider SaveData::talentListsProvider;

bool SaveData::resetHooked = (lf::Engine::AddResetHandler(&SaveData::Reset), true);

void SaveData::Reset() {
    isInited = false;
    loadError = false;
    dataFilePath.reset();
    appVersion = "-1";
    saveVersionOld = -1;
    saveVersionOldText = "-1";
    isNewAppVersion = false;
    talentWallDict.reset();
    talentPieceDict.reset();
    talentUpLevelProgressDict.reset();
    TowerTalentDict.reset();
    TowerUnlockHS.reset();
    TowerOccupied.reset();
    TowerShowHS.reset();
    TowerPowerDict.reset();
    HeroLevelDict.reset();
    HeroExpDict.reset();
    HeroUnlockSuitDict.reset();
    HeroWearkSuitDict.reset();
    SkillLevelDict.reset();
    allHeroLevelDict.reset();
    levelUpRewardGetDict.reset();
    heroStar.reset();
    heroPieceDict.reset();
    HeroLevel = 0;
    ResourceDict.reset();
    PropDict.reset();
    SpSellDict.reset();
    EnemyMeetHS.reset();
    AdRelatedDic.reset();
    StageDict.reset();
    ClimbDict.reset();
    DailyProgressIndex = -1;
    DailyMapIndex = 0;
    QuestDict.reset();
    currCount = 0;
    DailyTaskDict.reset();
    AchievementDict.reset();
    guidePhaseDict.reset();
    timeDict.reset();
    sectionProcessDict.reset();
    currHero = HeroClass::None;
    playerFighting = 0;
    currSelectChapter = -1;
    currSelectStage = -1;
    firstChapterStatus = 1;
    NoFightingSystem = false;
    signInIndex = 0;
    feelbacked = false;
    feelbackStage = false;
    haveBuyNewBoyGift = false;
    useSound = true;
    useBGM = true;
    useVibrate = true;
    challengeOn = false;
    superSpeed = false;
    useLanguage = lf::SystemLanguage::Unknown;
    comicEnd = false;
    maxChapter = 1;
    maxStage = 0;
    maxStageStatus = 0;
    totalStar = 0;
    totalClearB = 0;
    totalClearC = 0;
    totalTTLv = 0;
    totalQuestCompleted = 0;
    heroShow = -1;
    unlockNodeDict.reset();
    superGet.clear();
    normalGet.clear();
    passVersion.reset();
    havePass = false;
    firstEntryTime = lf::DateTime();
    propUseTime = 0;
    adWatchTime = 0;
    dictBPGetMsg.Clear();

    writeCount = 0;
    fileRejected = false;
    lastLoadResult = 0;
    fileReplacer = nullptr;
    syncToDisk = true;
    talentListsProvider = nullptr;
}

// =====================================================================================================
// Profile store and save file
// =====================================================================================================

const std::vector<std::string>& SaveData::SectionOrder() {
    static const std::vector<std::string> order = {
        "TalentWall", "TowerInstance", "EnemyInstance",    "Hero",  "Resource", "Stage",      "Process",
        "Prop",       "Achievement",   "AdRelatedContent", "Climb", "Daily",    "ShopSpSell", "ADPoint",
        "BattlePass", "DailyTask",
    };
    return order;
}

std::filesystem::path SaveData::Folder() {
    const std::string& folder = lf::Application::PersistentDataPath();
    return folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
}

std::string SaveData::SaveSalt() {
    const char* fromEnvironment = std::getenv(kSaltVariable);
    return fromEnvironment ? std::string(fromEnvironment) : std::string(kDefaultSalt);
}

std::string SaveData::MD5Operction(std::string_view password) {
    return lf::Md5::ShortHex(password);
}

std::string SaveData::MD5BC(std::string_view value, std::string_view tag) {
    std::string joined(value);
    joined += tag;
    return MD5Operction(joined);
}

std::string SaveData::Digest(std::string_view json) {
    return MD5Operction(MD5BC(json, SaveSalt()));
}

void SaveData::SetFileReplacer(FileReplacer replacer) {
    fileReplacer = std::move(replacer);
}

void SaveData::SetSyncToDisk(bool sync) {
    syncToDisk = sync;
}

void SaveData::SetTalentListsProvider(TalentListsProvider provider) {
    talentListsProvider = std::move(provider);
}

int SaveData::WriteCount() {
    return writeCount;
}

bool SaveData::NeedsNewPlayerSeed() {
    return isInited && (lastLoadResult == 0 || fileRejected);
}

bool SaveData::WriteFileSafely(const std::filesystem::path& target, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    std::filesystem::path temp = target;
    temp += kTempSuffix;

    std::FILE* file = std::fopen(temp.string().c_str(), "wb");
    if (!file) {
        Debug::LogError(TextFormat::Format("存档写入失败，无法创建 {0}", temp.string()));
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fflush(file) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
    if (syncToDisk) ok = ::fsync(::fileno(file)) == 0 && ok;
#endif
    ok = std::fclose(file) == 0 && ok;

    if (ok) ok = fileReplacer ? fileReplacer(temp, target) : DefaultReplace(temp, target);
    if (!ok) {
        Debug::LogError(TextFormat::Format("存档写入失败，保留原有文件 {0}", target.string()));
        std::filesystem::remove(temp, ec);
        return false;
    }
#if defined(__unix__) || defined(__APPLE__)
    // Make the rename itself durable.
    int folder = syncToDisk ? ::open(target.parent_path().string().c_str(), O_RDONLY) : -1;
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
#endif
    return true;
}

void SaveData::KeepRejected(const std::string& text) {
    std::filesystem::path kept = Folder() / kRejectedFile;
    if (WriteFileSafely(kept, text))
        Debug::LogWarning(TextFormat::Format("存档未通过检查，原文件已保留为 {0}", kept.string()));
    else
        Debug::LogError(TextFormat::Format("存档未通过检查，且无法保留原文件 {0}", kept.string()));
}

int SaveData::Load() {
    const std::filesystem::path folder = Folder();
    std::string path = folder.string();
    if (path.empty() || path.back() != '/') path += '/';
    dataFilePath = path;
    Debug::Log(path);

    loadError = false;
    fileRejected = false;
    const std::filesystem::path file = folder / kDataFile;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        WriteFileSafely(file, "{}");
        isInited = true;
        return lastLoadResult = 0;
    }

    bool readable = false;
    std::string text = ReadWholeFile(file, readable);
    if (!readable) {
        Debug::LogError(TextFormat::Format("存档读取失败 {0}", file.string()));
        isInited = true;
        loadError = true;
        fileRejected = true;
        return lastLoadResult = -1;
    }
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    if (text == "{}" || text.empty()) {
        isInited = true;
        return lastLoadResult = 0;
    }

    std::vector<std::string> parts = ProfileText::Split(text, '|');
    if (parts.size() < 2 || Digest(parts[0]) != parts[1]) {
        Debug::LogError("MD5错误");
        isInited = true;
        loadError = true;
        fileRejected = true;
        KeepRejected(text);
        return lastLoadResult = -1;
    }

    const std::string current = lf::Application::Version();
    if (parts.size() >= 3 && IsVersionText(parts[2])) {
        if (Global::CompareAppVersion(parts[2], current) < 0) {
            isNewAppVersion = true;
            saveVersionOld = VersionNumber(parts[2]);
            saveVersionOldText = parts[2];
        }
    } else {
        if (parts.size() >= 3) Debug::LogWarning(TextFormat::Format("存档版本号无法识别: {0}", parts[2]));
        isNewAppVersion = true;
        saveVersionOld = 0;
        saveVersionOldText = "0";
    }
    appVersion = current;

    std::optional<Sections> sections = ProfileJson::Parse(parts[0]);
    if (!sections) {
        Debug::LogError("存档内容无法解析");
        isInited = true;
        loadError = true;
        fileRejected = true;
        KeepRejected(text);
        return lastLoadResult = -1;
    }
    ReadSections(*sections);

    isInited = true;
    if (loadError) KeepRejected(text);
    return lastLoadResult = loadError ? -1 : 1;
}

void SaveData::ReadSections(const Sections& sections) {
    using Reader = void (*)(const Entries&);
    static const std::vector<std::pair<std::string, Reader>> readers = {
        {"TalentWall", &LoadTalentWall},
        {"TowerInstance", &LoadTowerInstance},
        {"EnemyInstance", &LoadEnemyInstance},
        {"Hero", &LoadHeroLevel},
        {"Resource", &LoadResourceCount},
        {"Stage", &LoadStageStage},
        {"Process", &LoadProcessInfo},
        {"Prop", &LoadPropCount},
        {"Achievement", &LoadAchievement},
        {"AdRelatedContent", &LoadADRelatedCount},
        {"Climb", &LoadClimb},
        {"Daily", &LoadDaily},
        {"ShopSpSell", &LoadSpSell},
        {"ADPoint", &LoadADPointInfo},
        {"BattlePass", &LoadBattlePassInfo},
        {"DailyTask", &LoadDailyTask},
        {"Tower", &LoadTowerLevel},
        {"Quest", &LoadQuestInfo},
    };
    for (const auto& [key, entries] : sections)
        for (const auto& [readerKey, reader] : readers)
            if (readerKey == key) {
                reader(entries);
                break;
            }
}

std::string SaveData::BuildJson() {
    Sections sections;
    WriteTalentWall(sections);
    WriteTowerInstance(sections);
    WriteEnemyInstance(sections);
    WriteHeroData(sections);
    WriteResourceData(sections);
    WriteStageData(sections);
    WriteProcessInfo(sections);
    WritePropData(sections);
    WriteAchievement(sections);
    WriteADRelatedData(sections);
    WriteClimb(sections);
    WriteDaily(sections);
    WriteSpSell(sections);
    WriteADPointInfo(sections);
    WriteBattlePassInfo(sections);
    WriteDailyTask(sections);
    // The farm store follows the sixteen sections, so a reader that does not know it skips it.
    WriteQuest(sections);
    return ProfileJson::Serialize(sections);
}

void SaveData::Write() {
    ++writeCount;
    if (!dataFilePath) {
        Debug::LogWarning("存档尚未读取，不写入");
        return;
    }
    const std::string json = BuildJson();
    if (json.find('|') != std::string::npos) Debug::LogError("存档文本含有 '|'，下次读取将无法通过检查");
    const std::string text = json + "|" + Digest(json) + "|" + appVersion;
    WriteFileSafely(Folder() / kDataFile, text);
}

void SaveData::LoadSaveData() {
    if (!isInited) Load();
}

bool SaveData::CheckLocalFile(const std::string& fileName) {
    std::error_code ec;
    return std::filesystem::exists(Folder() / fileName, ec);
}

void SaveData::ClearData() {
    std::error_code ec;
    std::filesystem::remove(Folder() / kDataFile, ec);
}

void SaveData::SeedNewPlayer() {
    // The hero's unlock as the first hero gets it: star 1, level 1, its first two skills, overall level 1.
    if (!CheckHeroUnlock(HeroClass::Girl)) {
        SaveHeroStar(HeroClass::Girl, 1);
        SaveHeroLevel(HeroClass::Girl, 1, true);
        SaveHeroSkillLevel(HeroClass::Girl, "HS1001", 1);
        SaveHeroSkillLevel(HeroClass::Girl, "HS1002", 1);
        HeroLevel = 1;
    }
    SaveTowerUnlock("T201");
    SaveTalentWallLevel("TTW305", 1, true);
    SavePropCount(PropType::PropOne, 0);
    SavePropCount(PropType::PropTwo, 0);
    SavePropCount(PropType::PropThree, 0);
    SaveDefaultSuit();
    SavePlayerFighting(0);
    currHero = HeroClass::Girl;
    firstChapterStatus = 1;
    appVersion = lf::Application::Version();
    SaveFistLoginTime();
    Write();
}

// =====================================================================================================
// Progress section
// =====================================================================================================

namespace {

const std::vector<std::string>& TimeKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {"UpdateQuest", "AdvancedChest", "ShopAD", "FortuneAD", "BornTime"};
        for (int i = 1; i <= 11; ++i)
            k.push_back(ProfileText::Enum(static_cast<SaveTimeEnum>(i)));
        return k;
    }();
    return keys;
}

void ReadInt(const Fields& fields, const char* key, int& into, std::string_view entry) {
    if (const std::string* text = FieldOf(fields, key)) {
        if (std::optional<int> value = ProfileText::ParseInt(*text))
            into = *value;
        else
            Debug::Log(TextFormat::Format("无效章节经历 : {0} {1}:{2}", entry, key, *text));
    }
}

void ReadBool(const Fields& fields, const char* key, bool& into, std::string_view entry) {
    if (const std::string* text = FieldOf(fields, key)) {
        if (std::optional<bool> value = ProfileText::ParseBool(*text))
            into = *value;
        else
            Debug::Log(TextFormat::Format("无效章节经历 : {0} {1}:{2}", entry, key, *text));
    }
}

void StoreTime(const std::string& key, const lf::DateTime& value) {
    Ensure(SaveData::timeDict).Set(key, value);
}

lf::DateTime TimeOf(const std::string& key) {
    SaveData::LoadSaveData();
    return SaveData::timeDict ? SaveData::timeDict->ValueOr(key, lf::DateTime()) : lf::DateTime();
}

}  // namespace

void SaveData::SaveGuideInfo(const std::string& guideKey) {
    LoadSaveData();
    Ensure(guidePhaseDict).Set(guideKey, 0);
}

bool SaveData::GetGuideInfo(const std::string& guideKey) {
    LoadSaveData();
    if (!guidePhaseDict) return false;
    if (guidePhaseDict->ContainsKey("GuidePass1.7")) return true;
    return guidePhaseDict->ContainsKey(guideKey);
}

void SaveData::SaveTime(SaveTimeEnum adClass) {
    LoadSaveData();
    StoreTime(ProfileText::Enum(adClass), Global::DateTimeNow());
}

void SaveData::SaveTime(SaveTimeEnum adClass, const lf::DateTime& dateTime) {
    LoadSaveData();
    if (dateTime.IsNever()) {
        SaveTime(adClass);
        return;
    }
    StoreTime(ProfileText::Enum(adClass), dateTime);
}

lf::DateTime SaveData::GetSaveTime(SaveTimeEnum adClass) {
    return TimeOf(ProfileText::Enum(adClass));
}

void SaveData::SaveFortuneADTime() {
    LoadSaveData();
    StoreTime("FortuneAD", Global::DateTimeNow());
}
lf::DateTime SaveData::GetFortuneADTime() {
    return TimeOf("FortuneAD");
}
void SaveData::SaveShopADTime(const lf::DateTime& dateTime) {
    LoadSaveData();
    StoreTime("ShopAD", dateTime.IsNever() ? Global::DateTimeNow() : dateTime);
}
lf::DateTime SaveData::GetShopADTime() {
    return TimeOf("ShopAD");
}
void SaveData::SaveAdvancedTime() {
    LoadSaveData();
    StoreTime("AdvancedChest", Global::DateTimeNow());
}
lf::DateTime SaveData::GetAdvancedTime() {
    return TimeOf("AdvancedChest");
}
void SaveData::SaveUpdateQuest() {
    LoadSaveData();
    StoreTime("UpdateQuest", Global::DateTimeNow());
}
lf::DateTime SaveData::GetUpdateQuest() {
    return TimeOf("UpdateQuest");
}

void SaveData::SaveProcessInfo(SectionMap secKey, int count) {
    LoadSaveData();
    Ensure(sectionProcessDict).Set(secKey, count);
}

int SaveData::GetProcessInfo(SectionMap secKey) {
    LoadSaveData();
    return CountOf(sectionProcessDict, secKey);
}

int SaveData::GetCurrSelectChapter() {
    LoadSaveData();
    return currSelectChapter == -1 ? 1 : currSelectChapter;
}
void SaveData::SaveCurrSelectChapter(int value) {
    currSelectChapter = value;
}
int SaveData::GetCurrSelectStage() {
    LoadSaveData();
    return currSelectStage == -1 ? 1 : currSelectStage;
}
int SaveData::GetMaxUnlockChapter() {
    LoadSaveData();
    return maxChapter;
}
int SaveData::GetHeroShow() {
    return heroShow == -1 || heroShow > Global::maxChapterCount ? -1 : heroShow;
}
void SaveData::SaveHeroShow(int value) {
    heroShow = value;
}
void SaveData::SavePlayerFighting(int value) {
    playerFighting = value;
}
int64_t SaveData::GetPlayerFighting() {
    return playerFighting;
}

void SaveData::CalculateFighting() {
    if (NoFightingSystem) {
        playerFighting = 2147483647;
        return;
    }
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) {
        Debug::LogWarning("战力计算缺少全局配置");
        return;
    }
    const float base = config->fightingPerHeroLv * static_cast<float>(HeroLevel);
    float sum = 0;
    if (talentListsProvider) {
        if (std::optional<FightingTalentLists> lists = talentListsProvider()) {
            for (const std::string& id : lists->general)
                sum += config->fightingPerTalentRarityLv1 * static_cast<float>(GetTalentWallLevel(id));
            for (const std::string& id : lists->special)
                sum += config->fightingPerTalentRarityLv2 * static_cast<float>(GetTalentWallLevel(id));
            for (const std::vector<std::string>& classList : lists->classes)
                for (const std::string& id : classList)
                    sum += config->fightingPerTalentRarityLv3 * static_cast<float>(GetTalentWallLevel(id));
        }
    }
    // The float total is truncated toward zero into a 32-bit int (clamped where it would not fit).
    const float total = base + sum;
    int value = 0;
    if (std::isnan(total))
        value = 0;
    else if (total >= 2147483647.0f)
        value = 2147483647;
    else if (total <= -2147483648.0f)
        value = -2147483647 - 1;
    else
        value = static_cast<int>(total);
    playerFighting = value;
}

bool SaveData::GetNodeIsUnlock(UnlockNode) {
    return true;
}

void SaveData::SaveNodeUnlock(UnlockNode nodeType) {
    Ensure(unlockNodeDict).Add(nodeType, true);
}

bool SaveData::CheckSuperPassGet(int index) {
    return std::find(superGet.begin(), superGet.end(), index) != superGet.end();
}
bool SaveData::CheckNormalPassGet(int index) {
    return std::find(normalGet.begin(), normalGet.end(), index) != normalGet.end();
}
bool SaveData::SaveSuperPassGet(int index) {
    if (CheckSuperPassGet(index)) {
        Debug::LogError("此奖励已经领取过了");
        return false;
    }
    superGet.push_back(index);
    return true;
}
bool SaveData::SaveNormalPassGet(int index) {
    if (CheckNormalPassGet(index)) {
        Debug::LogError("此奖励已经领取过了");
        return false;
    }
    normalGet.push_back(index);
    return true;
}
std::string SaveData::GetBattlePassVersion() {
    return passVersion.value_or(std::string());
}
void SaveData::SaveBattlePassVersion(const std::string& version) {
    if (passVersion && *passVersion == version) {
        Debug::LogError("此版本战令已存在");
        return;
    }
    passVersion = version;
}
void SaveData::SaveHavePass(bool have) {
    havePass = have;
}
bool SaveData::CheckHavePass() {
    return havePass;
}

void SaveData::LoadProcessInfo(const Entries& dict) {
    for (const auto& [entryKey, fields] : dict) {
        if (entryKey == "Guide") {
            guidePhaseDict.emplace();
            for (const auto& [key, text] : fields) {
                if (key.find("GG") == std::string::npos && key != "GuidePass1.7") continue;
                std::optional<int> value = ProfileText::ParseInt(text);
                // The key's presence is what counts; a bad value is kept as 0.
                if (!value) Debug::Log(TextFormat::Format("无效章节经历 : {0} {1}:{2}", entryKey, key, text));
                guidePhaseDict->Set(key, value.value_or(0));
            }
        } else if (entryKey == "Time") {
            timeDict.emplace();
            for (const std::string& key : TimeKeys()) {
                const std::string* text = FieldOf(fields, key);
                if (!text) continue;
                if (std::optional<lf::DateTime> value = ProfileText::ParseDate(*text))
                    timeDict->Set(key, *value);
                else
                    Debug::Log(TextFormat::Format("无效章节经历 : {0} {1}:{2}", entryKey, key, *text));
            }
        } else if (entryKey == "GameCollection") {
            ReadInt(fields, "TotalStar", totalStar, entryKey);
            ReadInt(fields, "TotalClearB", totalClearB, entryKey);
            ReadInt(fields, "TotalClearC", totalClearC, entryKey);
            ReadInt(fields, "TotalTTLv", totalTTLv, entryKey);
            ReadInt(fields, "TotalQC", totalQuestCompleted, entryKey);
            ReadInt(fields, "HeroShow", heroShow, entryKey);
            if (const std::string* text = FieldOf(fields, "MaxStage")) {
                std::vector<std::string> pieces = ProfileText::Split(*text, '_');
                int* targets[] = {&maxChapter, &maxStage, &maxStageStatus};
                for (size_t i = 0; i < 3 && i < pieces.size(); ++i) {
                    if (std::optional<int> value = ProfileText::ParseInt(pieces[i]))
                        *targets[i] = *value;
                    else
                        Debug::Log(TextFormat::Format("无效章节经历 : {0} MaxStage:{1}", entryKey, *text));
                }
            }
        } else if (std::optional<SectionMap> section = ProfileText::ParseEnum<SectionMap>(entryKey)) {
            Ensure(sectionProcessDict);
            const std::string* text = FieldOf(fields, "Defeat");
            std::optional<int> count = text ? ProfileText::ParseInt(*text) : std::nullopt;
            if (count)
                sectionProcessDict->Set(*section, *count);
            else
                Debug::Log(
                    TextFormat::Format("无效章节经历 : {0} {1}", entryKey, text ? *text : std::string()));
        } else if (entryKey == "Setting") {
            ReadBool(fields, "UseSound", useSound, entryKey);
            ReadBool(fields, "UseBGM", useBGM, entryKey);
            ReadBool(fields, "UseVirbrate", useVibrate, entryKey);
            ReadBool(fields, "ChallengeOn", challengeOn, entryKey);
            ReadBool(fields, "SuperSpeed", superSpeed, entryKey);
        } else if (entryKey == "OtherMsg") {
            if (const std::string* text = FieldOf(fields, "CurrHero")) {
                if (std::optional<HeroClass> hero = ProfileText::ParseEnum<HeroClass>(*text))
                    currHero = *hero;
                else
                    Debug::Log(TextFormat::Format("无效章节经历 : {0} CurrHero:{1}", entryKey, *text));
            }
            if (const std::string* text = FieldOf(fields, "Fighting")) {
                if (std::optional<int64_t> value = ProfileText::ParseInt64(*text))
                    playerFighting = *value;
                else
                    Debug::Log(TextFormat::Format("无效章节经历 : {0} Fighting:{1}", entryKey, *text));
            }
            ReadBool(fields, "NoFightingSystem", NoFightingSystem, entryKey);
            if (NoFightingSystem) playerFighting = 2147483647;
            ReadInt(fields, "CurrSelectChapter", currSelectChapter, entryKey);
            ReadInt(fields, "CurrSelectStage", currSelectStage, entryKey);
            ReadInt(fields, "FirstChapterStatus", firstChapterStatus, entryKey);
            ReadInt(fields, "SignIn", signInIndex, entryKey);
            ReadBool(fields, "CommicEnd", comicEnd, entryKey);
            ReadBool(fields, "Feelbacked", feelbacked, entryKey);
            ReadBool(fields, "FeelbackStage", feelbackStage, entryKey);
            ReadBool(fields, "HaveBuyNewBoyGift", haveBuyNewBoyGift, entryKey);
        } else if (entryKey == "UnlockNode") {
            unlockNodeDict.emplace();
            for (const auto& [key, text] : fields) {
                std::optional<UnlockNode> node = ProfileText::ParseEnum<UnlockNode>(key);
                std::optional<bool> flag = ProfileText::ParseBool(text);
                if (node && flag)
                    unlockNodeDict->Set(*node, *flag);
                else
                    Debug::Log(TextFormat::Format("无效章节经历 : {0} {1}:{2}", entryKey, key, text));
            }
        } else if (entryKey == "BattlePass") {
            for (const auto& [key, text] : fields) {
                if (key == "SuperGet" || key == "NormalGet") {
                    std::vector<int>& list = key == "SuperGet" ? superGet : normalGet;
                    for (int value : ParseIntPieces(text, key))
                        list.push_back(value);
                } else if (key == "PassVersion") {
                    passVersion = text;
                } else if (key == "HavePass") {
                    ReadBool(fields, "HavePass", havePass, entryKey);
                }
            }
        } else {
            Debug::Log(TextFormat::Format("无效章节经历 : {0} ", entryKey));
        }
    }
}

void SaveData::WriteProcessInfo(Sections& saveData) {
    Entries process;
    if (guidePhaseDict) {
        Fields& guide = process["Guide"];
        for (const auto& [key, value] : *guidePhaseDict)
            guide.Set(key, ProfileText::Int(value));
    }
    if (timeDict) {
        Fields& time = process["Time"];
        for (const std::string& key : TimeKeys())
            if (const lf::DateTime* value = timeDict->Find(key)) time.Set(key, ProfileText::Date(*value));
    }
    if (sectionProcessDict)
        for (const auto& [section, count] : *sectionProcessDict)
            process[ProfileText::Enum(section)].Set("Defeat", ProfileText::Int(count));

    const bool conditionA = sectionProcessDict || timeDict || guidePhaseDict;
    if (conditionA) {
        if (totalStar != 0) process["GameCollection"].Set("TotalStar", ProfileText::Int(totalStar));
        if (totalClearB != 0) process["GameCollection"].Set("TotalClearB", ProfileText::Int(totalClearB));
        if (totalClearC != 0) process["GameCollection"].Set("TotalClearC", ProfileText::Int(totalClearC));
        if (maxChapter != 0)
            process["GameCollection"].Set(
                "MaxStage", TextFormat::Format("{0}_{1}_{2}", maxChapter, maxStage, maxStageStatus));
        if (totalTTLv != 0) process["GameCollection"].Set("TotalTTLv", ProfileText::Int(totalTTLv));
        if (totalQuestCompleted != 0)
            process["GameCollection"].Set("TotalQC", ProfileText::Int(totalQuestCompleted));
        if (passVersion && !passVersion->empty()) process["BattlePass"].Set("PassVersion", *passVersion);
        if (!superGet.empty()) process["BattlePass"].Set("SuperGet", ProfileText::IntList(superGet));
        if (!normalGet.empty()) process["BattlePass"].Set("NormalGet", ProfileText::IntList(normalGet));
        process["BattlePass"].Set("HavePass", ProfileText::Bool(havePass));
    }
    process["GameCollection"].Set("HeroShow", ProfileText::Int(heroShow));

    Fields& setting = process["Setting"];
    setting.Set("UseSound", ProfileText::Bool(useSound));
    setting.Set("UseBGM", ProfileText::Bool(useBGM));
    setting.Set("UseVirbrate", ProfileText::Bool(useVibrate));
    setting.Set("ChallengeOn", ProfileText::Bool(challengeOn));
    setting.Set("SuperSpeed", ProfileText::Bool(superSpeed));

    Fields& other = process["OtherMsg"];
    other.Set("CurrHero", ProfileText::Enum(currHero));
    other.Set("Fighting", ProfileText::Int(playerFighting));
    other.Set("NoFightingSystem", ProfileText::Bool(NoFightingSystem));
    other.Set("CurrSelectChapter", ProfileText::Int(currSelectChapter));
    other.Set("CurrSelectStage", ProfileText::Int(currSelectStage));
    other.Set("FirstChapterStatus", ProfileText::Int(firstChapterStatus));
    other.Set("SignIn", ProfileText::Int(signInIndex));
    other.Set("CommicEnd", ProfileText::Bool(comicEnd));
    other.Set("Feelbacked", ProfileText::Bool(feelbacked));
    other.Set("FeelbackStage", ProfileText::Bool(feelbackStage));
    other.Set("HaveBuyNewBoyGift", ProfileText::Bool(haveBuyNewBoyGift));

    if (unlockNodeDict) {
        Fields& nodes = process["UnlockNode"];
        for (const auto& [node, flag] : *unlockNodeDict)
            nodes.Set(ProfileText::Enum(node), ProfileText::Bool(flag));
    }
    saveData.Set("Process", std::move(process));
}

// =====================================================================================================
// Hero section
// =====================================================================================================

bool SaveData::CheckHeroUnlock(HeroClass heroClass) {
    LoadSaveData();
    return HeroLevelDict && HeroLevelDict->ContainsKey(heroClass);
}

int SaveData::GetHeroLevel(HeroClass classT) {
    LoadSaveData();
    return std::min(CountOf(HeroLevelDict, classT), Global::MaxHeroLevel);
}

int SaveData::GetHeroLevel() {
    LoadSaveData();
    return HeroLevel;
}

void SaveData::SaveHeroLevel(HeroClass classT, int levelSet, bool reCalculate) {
    LoadSaveData();
    auto& table = Ensure(HeroLevelDict);
    if (int* level = table.Find(classT))
        *level = levelSet;
    else
        table.Add(classT, std::clamp(levelSet, 0, Global::MaxHeroLevel));
    if (reCalculate) CalculateFighting();
}

bool SaveData::SaveHeroLevel(int level) {
    LoadSaveData();
    if (level > HeroLevel) {
        HeroLevel = level;
        return true;
    }
    Debug::LogError(TextFormat::Format("将要存储的英雄等级{0}小于已有的英雄等级{1}", level, HeroLevel));
    return false;
}

void SaveData::GetUnlockHero(std::vector<HeroClass>& unLockHeros) {
    LoadSaveData();
    unLockHeros.clear();
    if (!HeroLevelDict) return;
    for (const auto& [hero, level] : *HeroLevelDict)
        if (hero != HeroClass::End) unLockHeros.push_back(hero);
}

int SaveData::GetHeroStar(HeroClass heroClass) {
    return Ensure(heroStar).ValueOr(heroClass, 0);
}
void SaveData::SaveHeroStar(HeroClass heroClass, int star) {
    Ensure(heroStar).Set(heroClass, star);
}
int SaveData::GetHeroPiece(HeroClass heroClass) {
    return Ensure(heroPieceDict).ValueOr(heroClass, 0);
}
void SaveData::SaveHeroPiece(HeroClass heroClass, int piece) {
    Ensure(heroPieceDict).Set(heroClass, piece);
}

void SaveData::SaveDefaultSuit() {
    HeroUnlockSuitDict.emplace();
    for (int i = 1; i <= Global::HeroClassCount; ++i)
        HeroUnlockSuitDict->Set(static_cast<HeroClass>(i), {0});
}

bool SaveData::CheckSKinUnlock(HeroClass classT, int index) {
    if (!HeroUnlockSuitDict) return false;
    const std::vector<int>* list = HeroUnlockSuitDict->Find(classT);
    return list && std::find(list->begin(), list->end(), index) != list->end();
}

void SaveData::SaveHeroSuit(HeroClass classT, int index) {
    std::vector<int>* list = Ensure(HeroUnlockSuitDict).Find(classT);
    if (!list) {
        // Every hero owns its default skin; a hero without a list gets one before the new skin.
        Debug::LogWarning(TextFormat::Format("{0}没有皮肤列表", ProfileText::Enum(classT)));
        list = &(*HeroUnlockSuitDict)[classT];
        list->push_back(0);
    }
    if (std::find(list->begin(), list->end(), index) != list->end()) {
        Debug::LogError(ProfileText::Enum(classT) + "的皮肤" + std::to_string(index) + "已解锁,保存错误");
        return;
    }
    list->push_back(index);
}

void SaveData::SaveHeroWearSuit(HeroClass classT, int index) {
    LoadSaveData();
    Ensure(HeroWearkSuitDict).Set(classT, index);
}

int SaveData::GetHeroWearSuit(HeroClass classT) {
    LoadSaveData();
    return CountOf(HeroWearkSuitDict, classT);
}

void SaveData::SaveHeroSkillLevel(HeroClass classT, const std::string& sklID, int sklLv) {
    LoadSaveData();
    Ensure(SkillLevelDict)[classT].Set(sklID, sklLv);
}

int SaveData::GetHeroSkillLevel(HeroClass classT, const std::string& sklID) {
    LoadSaveData();
    if (!SkillLevelDict) return 0;
    const auto* skills = SkillLevelDict->Find(classT);
    return skills ? skills->ValueOr(sklID, 0) : 0;
}

void SaveData::SaveSkillLevel(const std::string& skillID, int skillLv) {
    if (skillID.empty()) {
        Debug::LogError("技能编号为空");
        return;
    }
    const std::string key = std::string("HS") + skillID.back();
    int& stored = Ensure(allHeroLevelDict)[key];
    if (skillLv > stored) {
        stored = skillLv;
        return;
    }
    LogHelper::LogErrorFormat("将要设置的技能等级{0}小于已有的技能等级{1}", skillLv, stored);
}

int SaveData::GetSkillLevel(const std::string& skillID) {
    if (skillID.empty() || !allHeroLevelDict) return 0;
    return allHeroLevelDict->ValueOr(std::string("HS") + skillID.back(), 0);
}

void SaveData::LoadHeroLevel(const Entries& dict) {
    HeroLevelDict.emplace();
    HeroExpDict.emplace();
    HeroUnlockSuitDict.emplace();
    HeroWearkSuitDict.emplace();
    SkillLevelDict.emplace();
    allHeroLevelDict.emplace();
    levelUpRewardGetDict.emplace();
    heroPieceDict.emplace();
    if (!dict.ContainsKey("UnlockSuit")) SaveDefaultSuit();

    for (const auto& [entryKey, fields] : dict) {
        if (entryKey == "Data") continue;
        if (entryKey == "Level") {
            if (const std::string* text = FieldOf(fields, "Value")) {
                if (std::optional<int> value = ProfileText::ParseInt(*text))
                    HeroLevel = *value;
                else
                    Flag(TextFormat::Format("无效英雄等级 {0}:{1}", entryKey, *text));
            }
            continue;
        }
        if (entryKey == "SkillLevel") {
            for (const auto& [key, text] : fields) {
                if (std::optional<int> value = ProfileText::ParseInt(text))
                    allHeroLevelDict->Set(key, *value);
                else
                    Flag(TextFormat::Format("无效英雄技能等级 {0}:{1}:{2}", entryKey, key, text));
            }
            continue;
        }
        if (entryKey == "UnlockSuit") {
            for (const auto& [key, text] : fields) {
                std::optional<HeroClass> hero = ProfileText::ParseEnum<HeroClass>(key);
                if (!hero) continue;
                std::vector<int> list;
                for (const std::string& piece :
                     text.empty() ? std::vector<std::string>{} : ProfileText::Split(text, '_')) {
                    std::optional<int> value = ProfileText::ParseInt(piece);
                    if (!value) {
                        Flag(TextFormat::Format("无效英雄时装 {0}:{1}", key, text));
                        continue;
                    }
                    if (std::find(list.begin(), list.end(), *value) == list.end()) list.push_back(*value);
                }
                // A hero always owns its default skin.
                if (list.empty()) list.push_back(0);
                HeroUnlockSuitDict->Set(*hero, std::move(list));
            }
            continue;
        }
        std::optional<HeroClass> hero = ProfileText::ParseEnum<HeroClass>(entryKey);
        if (!hero) {
            Flag(TextFormat::Format("无效英雄存档 {0}", entryKey));
            continue;
        }
        for (const auto& [key, text] : fields) {
            std::optional<int> value = ProfileText::ParseInt(text);
            if (key == "Level") {
                if (value)
                    HeroLevelDict->Set(*hero, *value);
                else
                    Flag(TextFormat::Format("无效英雄等级 {0}:{1}", entryKey, text));
            } else if (key == "Exp") {
                if (value)
                    HeroExpDict->Set(*hero, *value);
                else
                    Flag(TextFormat::Format("无效英雄经验 {0}:{1}", entryKey, text));
            } else if (key == "WearSuit") {
                if (value)
                    HeroWearkSuitDict->Set(*hero, *value);
                else
                    Flag(TextFormat::Format("无效英雄时装 {0}:{1}", entryKey, text));
            } else if (key == "RewardGet") {
                std::vector<int>& list = (*levelUpRewardGetDict)[*hero];
                for (const std::string& piece :
                     text.empty() ? std::vector<std::string>{} : ProfileText::Split(text, '_')) {
                    if (std::optional<int> got = ProfileText::ParseInt(piece))
                        list.push_back(*got);
                    else
                        Flag(TextFormat::Format("无效英雄存档 {0}:{1}:{2}", entryKey, key, text));
                }
            } else if (key == "Star") {
                if (value) Ensure(heroStar).Set(*hero, *value);
            } else if (key == "HeroPiece") {
                if (value) Ensure(heroPieceDict).Set(*hero, *value);
            } else {
                int& level = (*SkillLevelDict)[*hero][key];
                if (value)
                    level = *value;
                else
                    Flag(TextFormat::Format("无效英雄技能等级 {0}:{1}:{2}", entryKey, key, text));
            }
        }
    }
}

void SaveData::WriteHeroData(Sections& saveData) {
    Entries hero;
    hero["Level"].Set("Value", ProfileText::Int(HeroLevel));
    if (HeroUnlockSuitDict) {
        Fields& suits = hero["UnlockSuit"];
        for (const auto& [heroClass, list] : *HeroUnlockSuitDict)
            suits.Set(ProfileText::Enum(heroClass), ProfileText::IntList(list));
    }
    if (allHeroLevelDict && HeroLevelDict && HeroLevelDict->Count() > 0) {
        Fields& shared = hero["SkillLevel"];
        for (const auto& [key, level] : *allHeroLevelDict)
            shared.Set(key, ProfileText::Int(level));
    }
    if (HeroLevelDict) {
        for (const auto& [heroClass, level] : *HeroLevelDict) {
            Fields& fields = hero[ProfileText::Enum(heroClass)];
            fields.Set("Level", ProfileText::Int(level));
            if (HeroWearkSuitDict)
                if (const int* wear = HeroWearkSuitDict->Find(heroClass))
                    fields.Set("WearSuit", ProfileText::Int(*wear));
            if (levelUpRewardGetDict)
                if (const std::vector<int>* got = levelUpRewardGetDict->Find(heroClass))
                    fields.Set("RewardGet", ProfileText::IntList(*got));
            if (heroStar)
                if (const int* star = heroStar->Find(heroClass)) fields.Set("Star", ProfileText::Int(*star));
            if (heroPieceDict)
                if (const int* piece = heroPieceDict->Find(heroClass))
                    fields.Set("HeroPiece", ProfileText::Int(*piece));
            if (SkillLevelDict)
                if (const auto* skills = SkillLevelDict->Find(heroClass))
                    for (const auto& [skill, skillLevel] : *skills)
                        fields.Set(skill, ProfileText::Int(skillLevel));
        }
    }
    saveData.Set("Hero", std::move(hero));
}

// =====================================================================================================
// Currency, prop and ad-counter sections
// =====================================================================================================

int SaveData::GetResourceCount(ResourceType classR) {
    LoadSaveData();
    return CountOf(ResourceDict, classR);
}
void SaveData::SaveResourceCount(ResourceType classR, int CountSet, int, bool) {
    LoadSaveData();
    Ensure(ResourceDict).Set(classR, CountSet);
}
int SaveData::GetPropCount(PropType classR) {
    LoadSaveData();
    return CountOf(PropDict, classR);
}
void SaveData::SavePropCount(PropType classR, int CountSet) {
    LoadSaveData();
    Ensure(PropDict).Set(classR, CountSet);
}
int SaveData::GetADRelatedCount(AdRelatedContent classR) {
    LoadSaveData();
    return CountOf(AdRelatedDic, classR);
}
void SaveData::SaveADRelatedCount(AdRelatedContent classR, int CountSet) {
    LoadSaveData();
    Ensure(AdRelatedDic).Set(classR, CountSet);
}

void SaveData::LoadResourceCount(const Entries& dict) {
    LoadCounts(dict, ResourceDict);
}
void SaveData::LoadPropCount(const Entries& dict) {
    LoadCounts(dict, PropDict);
}
void SaveData::LoadADRelatedCount(const Entries& dict) {
    LoadCounts(dict, AdRelatedDic);
}
void SaveData::WriteResourceData(Sections& saveData) {
    WriteCounts(saveData, "Resource", ResourceDict);
}
void SaveData::WritePropData(Sections& saveData) {
    WriteCounts(saveData, "Prop", PropDict);
}
void SaveData::WriteADRelatedData(Sections& saveData) {
    WriteCounts(saveData, "AdRelatedContent", AdRelatedDic);
}

// =====================================================================================================
// Special-sale section
// =====================================================================================================

void SaveData::SaveSpRandom(const std::vector<OutletIfo>& outLets) {
    LoadSaveData();
    if (SpSellDict)
        SpSellDict->Clear();
    else
        SpSellDict.emplace();
    for (size_t i = 0; i < outLets.size(); ++i)
        SpSellDict->Set(topStr + std::to_string(i), outLets[i]);
}

void SaveData::SaveSpBuy(int index) {
    LoadSaveData();
    OutletIfo* cell = SpSellDict ? SpSellDict->Find(topStr + std::to_string(index)) : nullptr;
    if (!cell) {
        Debug::LogError("物品保存错误，请检查");
        return;
    }
    cell->isSelled = true;
}

bool SaveData::GetSpSellState(int index) {
    LoadSaveData();
    const OutletIfo* cell = SpSellDict ? SpSellDict->Find(topStr + std::to_string(index)) : nullptr;
    return cell && cell->isSelled;
}

std::optional<lf::OrderedDictionary<int, OutletIfo>> SaveData::GetAllSpSell() {
    LoadSaveData();
    if (!SpSellDict) return std::nullopt;
    lf::OrderedDictionary<int, OutletIfo> cells;
    for (const auto& [key, cell] : *SpSellDict) {
        // The position is the one character after the prefix.
        const char digit = key.size() > topStr.size() ? key[topStr.size()] : '\0';
        if (digit < '0' || digit > '9') {
            Debug::LogError(TextFormat::Format("特卖格子编号错误 {0}", key));
            continue;
        }
        cells.Set(digit - '0', cell);
    }
    return cells;
}

void SaveData::LoadSpSell(const Entries& dict) {
    SpSellDict.emplace();
    int position = 0;
    for (const auto& [entryKey, fields] : dict) {
        OutletIfo cell;
        for (const auto& [key, text] : fields) {
            if (key == "CellId") {
                cell.cellId = text;
            } else if (key == "Value" || key == "Price") {
                std::optional<int> number = ProfileText::ParseInt(text);
                if (!number) Debug::Log(TextFormat::Format("无效特卖物品 {0}:{1}:{2}", entryKey, key, text));
                (key == "Value" ? cell.value : cell.price) = number.value_or(0);
            } else if (key == "ResourceType") {
                std::optional<ResourceType> type = ProfileText::ParseEnum<ResourceType>(text);
                if (!type) Debug::Log(TextFormat::Format("无效特卖物品 {0}:{1}:{2}", entryKey, key, text));
                cell.ResourceType = type.value_or(ResourceType::None);
            } else if (key == "IsAdCell") {
                cell.isAdCell = text == "True";
            } else if (key == "IsSelled") {
                cell.isSelled = text == "True";
            }
        }
        SpSellDict->Set(topStr + std::to_string(position), std::move(cell));
        ++position;
    }
}

void SaveData::WriteSpSell(Sections& saveData) {
    if (!SpSellDict) return;
    Entries& entries = saveData["ShopSpSell"];
    for (const auto& [key, cell] : *SpSellDict) {
        Fields& fields = entries[key];
        // A cell read without goods writes an empty item key.
        fields.Set("CellId", cell.cellId.value_or(std::string()));
        fields.Set("Value", ProfileText::Int(cell.value));
        fields.Set("ResourceType", ProfileText::Enum(cell.ResourceType));
        fields.Set("Price", ProfileText::Int(cell.price));
        fields.Set("IsAdCell", ProfileText::Bool(cell.isAdCell));
        fields.Set("IsSelled", ProfileText::Bool(cell.isSelled));
    }
}

// =====================================================================================================
// Shared by the remaining sections
// =====================================================================================================

namespace {

void ReadIntFields(const Fields& fields, lf::OrderedDictionary<std::string, int>& into,
                   std::string_view where, bool flag) {
    for (const auto& [key, text] : fields) {
        if (std::optional<int> value = ProfileText::ParseInt(text)) {
            into.Set(key, *value);
        } else {
            const std::string message = TextFormat::Format("无效存档数值 {0}:{1}:{2}", where, key, text);
            if (flag)
                Flag(message);
            else
                Debug::Log(message);
        }
    }
}

void WriteIntFields(Fields& fields, const lf::OrderedDictionary<std::string, int>& from) {
    for (const auto& [key, value] : from)
        fields.Set(key, ProfileText::Int(value));
}

bool Has(const std::optional<SaveData::TextSet>& set, const std::string& id) {
    return set && set->ContainsKey(id);
}

// Keeps in `ids` only what `set` holds, in the list's own order.
void KeepListed(std::vector<std::string>& ids, const std::optional<SaveData::TextSet>& set) {
    std::erase_if(ids, [&](const std::string& id) { return !Has(set, id); });
}

void KeepListed(SaveData::TextSet& ids, const std::optional<SaveData::TextSet>& set) {
    for (const std::string& id : ids.Keys())
        if (!Has(set, id)) ids.Remove(id);
}

}  // namespace

// =====================================================================================================
// Tower, talent and enemy sections
// =====================================================================================================

int SaveData::GetTalentWallLevel(const std::string& talentId) {
    return CountOf(talentWallDict, talentId);
}

void SaveData::SaveTalentWallLevel(const std::string& talentId, int level, bool reCalculate) {
    Ensure(talentWallDict).Set(talentId, level);
    if (reCalculate) CalculateFighting();
}

int SaveData::GetTalentUpProgress(const std::string& talentId) {
    return CountOf(talentUpLevelProgressDict, talentId);
}

void SaveData::SaveTalentUpProgress(const std::string& talentId, int progress) {
    Ensure(talentUpLevelProgressDict).Set(talentId, progress);
}

int SaveData::GetTowerTalentPieceCount(const std::string& talentId) {
    return CountOf(talentPieceDict, talentId);
}

void SaveData::SaveTowerTalentPieceCount(const std::string& talentId, int count) {
    Ensure(talentPieceDict).Set(talentId, count);
}

void SaveData::GetAllUnlockTalent(std::optional<std::vector<std::string>>& talentIds) {
    if (!talentWallDict) {
        talentIds.reset();
        return;
    }
    talentIds = talentWallDict->Keys();
}

bool SaveData::CheckTalentLock(const std::string& talentId) {
    return talentWallDict && !talentWallDict->Empty() && talentWallDict->ContainsKey(talentId);
}

void SaveData::SaveTowerUnlock(const std::string& towerId) {
    LoadSaveData();
    if (towerId.find("HS") != std::string::npos) return;
    Ensure(TowerUnlockHS).Add(towerId, true);
}

bool SaveData::GetTowerUnlock(const std::string& towerId) {
    LoadSaveData();
    return Has(TowerUnlockHS, towerId);
}

bool SaveData::CheckTowerUnlock(const std::string& towerId) {
    return GetTowerUnlock(towerId);
}

std::vector<std::string> SaveData::GetUnlockTower() {
    std::vector<std::string> ids = Ensure(TowerUnlockHS).Keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

SaveData::TextSet* SaveData::GetAllTowerUnlock() {
    LoadSaveData();
    return TowerUnlockHS ? &*TowerUnlockHS : nullptr;
}

void SaveData::GetTowerUnlock(std::vector<std::string>& towerIds) {
    LoadSaveData();
    KeepListed(towerIds, TowerUnlockHS);
}

void SaveData::GetTowerUnlock(TextSet& towerIds) {
    LoadSaveData();
    KeepListed(towerIds, TowerUnlockHS);
}

bool SaveData::CheckTowerClassUnlock(TowerClass towerClass) {
    LoadSaveData();
    for (const std::string& id : GameHooks::Get().UnlockTowersOfClass(towerClass))
        if (Has(TowerUnlockHS, id)) return true;
    return false;
}

SaveData::TextSet SaveData::GetAllLockedTalent() {
    LoadSaveData();
    TextSet locked;
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) {
        Debug::LogWarning("炮塔解锁列表缺少全局配置");
        return locked;
    }
    for (const std::string& id : config->towerUnlockDictKey)
        if (!Has(TowerUnlockHS, id)) locked.Add(id, true);
    return locked;
}

void SaveData::SaveOccupiedTower(const std::string& towerId) {
    LoadSaveData();
    Ensure(TowerOccupied).Add(towerId, true);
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
    Ensure(TowerShowHS).Add(towerId, true);
}

bool SaveData::GetTowerShowIsCompleted(const std::string& towerId) {
    return Has(TowerShowHS, towerId);
}

void SaveData::SaveEnemyMeet(const std::string& enemyId) {
    LoadSaveData();
    Ensure(EnemyMeetHS).Add(enemyId, true);
}

bool SaveData::GetEnemyMeet(const std::string& enemyId) {
    LoadSaveData();
    return Has(EnemyMeetHS, enemyId);
}

void SaveData::GetEnemyMeet(std::vector<std::string>& enemyIds) {
    LoadSaveData();
    KeepListed(enemyIds, EnemyMeetHS);
}

void SaveData::GetEnemyMeet(TextSet& enemyIds) {
    LoadSaveData();
    KeepListed(enemyIds, EnemyMeetHS);
}

SaveData::TextSet* SaveData::GetAllEnemyMeet() {
    LoadSaveData();
    return EnemyMeetHS ? &*EnemyMeetHS : nullptr;
}

void SaveData::LoadTalentWall(const Entries& dict) {
    talentWallDict.emplace();
    talentPieceDict.emplace();
    talentUpLevelProgressDict.emplace();
    if (const Fields* f = dict.Find("Talent")) ReadIntFields(*f, *talentWallDict, "Talent", true);
    if (const Fields* f = dict.Find("TalentPiece")) ReadIntFields(*f, *talentPieceDict, "TalentPiece", true);
    if (const Fields* f = dict.Find("UpLevelProgress"))
        ReadIntFields(*f, *talentUpLevelProgressDict, "UpLevelProgress", true);
}

void SaveData::WriteTalentWall(Sections& saveData) {
    Entries entries;
    if (talentPieceDict) WriteIntFields(entries["TalentPiece"], *talentPieceDict);
    if (talentWallDict) WriteIntFields(entries["Talent"], *talentWallDict);
    if (talentUpLevelProgressDict) WriteIntFields(entries["UpLevelProgress"], *talentUpLevelProgressDict);
    if (!entries.Empty()) saveData.Set("TalentWall", std::move(entries));
}

void SaveData::LoadTowerInstance(const Entries& dict) {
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
        ReadIntFields(*power, *TowerPowerDict, "TowerPower", true);
    }
}

void SaveData::WriteTowerInstance(Sections& saveData) {
    Entries entries;
    if (TowerUnlockHS) {
        Fields& unlock = entries["Unlock"];
        for (const auto& [id, unused] : *TowerUnlockHS)
            unlock.Set(id, Has(TowerOccupied, id) ? "true" : "false");
    }
    if (TowerShowHS) {
        Fields& show = entries["TowerShow"];
        for (const auto& [id, unused] : *TowerShowHS)
            show.Set(id, "true");
    }
    if (!entries.Empty()) saveData.Set("TowerInstance", std::move(entries));
}

void SaveData::LoadEnemyInstance(const Entries& dict) {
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

void SaveData::LoadTowerLevel(const Entries& dict) {
    TowerTalentDict.emplace();
    for (const auto& [entryKey, fields] : dict) {
        std::optional<TowerClass> towerClass = ProfileText::ParseEnum<TowerClass>(entryKey);
        if (!towerClass) {
            Flag(TextFormat::Format("无效天赋存档 {0}", entryKey));
            continue;
        }
        lf::OrderedDictionary<std::string, int> talents;
        for (const auto& [key, text] : fields) {
            if (key.find("HS") != std::string::npos || key == "Level" || key == "Piece") continue;
            if (std::optional<int> value = ProfileText::ParseInt(text))
                talents.Set(key, *value);
            else
                Flag(TextFormat::Format("无效炮塔天赋 {0}:{1}:{2}", entryKey, key, text));
        }
        TowerTalentDict->Set(*towerClass, std::move(talents));
    }
}

// =====================================================================================================
// Stage, climb and daily sections
// =====================================================================================================

std::optional<StageStatus> SaveData::GetStageStatus(int secIndex, int stageIndex) {
    LoadSaveData();
    if (!StageDict) return std::nullopt;
    const auto* stages = StageDict->Find(secIndex);
    const StageStatus* status = stages ? stages->Find(stageIndex) : nullptr;
    return status ? std::optional<StageStatus>(*status) : std::nullopt;
}

void SaveData::SaveStageStage(int secIndex, int stageIndex, int stageValue, bool clearBarrier,
                              bool clearChallenge) {
    LoadSaveData();
    auto& stages = Ensure(StageDict)[secIndex];
    if (StageStatus* stored = stages.Find(stageIndex)) {
        totalStar += stageValue - stored->star;
        if (!stored->clearBarrier && clearBarrier) ++totalClearB;
        if (!stored->clearChallenge && clearChallenge) ++totalClearC;
        *stored = StageStatus(stageValue, clearBarrier, clearChallenge);
    } else {
        totalStar += stageValue;
        if (clearBarrier) ++totalClearB;
        if (clearChallenge) ++totalClearC;
        stages.Add(stageIndex, StageStatus(stageValue, clearBarrier, clearChallenge));
    }
    const bool further = secIndex > maxChapter ||
                         (secIndex == maxChapter &&
                          (stageIndex > maxStage || (stageIndex == maxStage && stageValue > maxStageStatus)));
    if (further) {
        maxChapter = secIndex;
        maxStage = stageIndex;
        maxStageStatus = stageValue;
    }
}

void SaveData::SaveClimbStage(int floor) {
    LoadSaveData();
    Ensure(ClimbDict).Set("Floor", floor);
}

int SaveData::GetCurrClimbStage() {
    LoadSaveData();
    return CountOf(ClimbDict, std::string("Floor"));
}

void SaveData::SaveClimbAward(int count) {
    LoadSaveData();
    Ensure(ClimbDict).Set("Award", count);
}

int SaveData::GetCurrClimbAward() {
    LoadSaveData();
    return CountOf(ClimbDict, std::string("Award"));
}

void SaveData::SaveClimbMap(int mapValue) {
    LoadSaveData();
    Ensure(ClimbDict).Set("Map", mapValue);
}

int SaveData::GetCurrClimbMap() {
    LoadSaveData();
    const int map = CountOf(ClimbDict, std::string("Map"), 11);
    return map == -1 ? 11 : map;
}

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

void SaveData::LoadStageStage(const Entries& dict) {
    StageDict.emplace();
    for (const auto& [entryKey, fields] : dict) {
        std::optional<int> chapter = ProfileText::ParseInt(entryKey);
        if (!chapter) {
            Flag(TextFormat::Format("无效关卡得分 {0}", entryKey));
            continue;
        }
        lf::OrderedDictionary<int, StageStatus> stages;
        for (const auto& [key, text] : fields) {
            std::optional<int> stage = ProfileText::ParseInt(key);
            if (!stage) {
                Flag(TextFormat::Format("无效关卡得分 {0}:{1}", entryKey, key));
                continue;
            }
            std::vector<std::string> pieces = ProfileText::Split(text, '_');
            std::optional<int> stars = ProfileText::ParseInt(pieces[0]);
            std::optional<bool> barrier = pieces.size() > 1 ? ProfileText::ParseBool(pieces[1]) : false;
            std::optional<bool> challenge = pieces.size() > 2 ? ProfileText::ParseBool(pieces[2]) : false;
            if (!stars || !barrier || !challenge) {
                Flag(TextFormat::Format("无效关卡得分 {0}:{1}:{2}", entryKey, key, text));
                continue;
            }
            stages.Set(*stage, StageStatus(*stars, *barrier, *challenge));
        }
        StageDict->Set(*chapter, std::move(stages));
    }
}

void SaveData::WriteStageData(Sections& saveData) {
    if (!StageDict) return;
    Entries& entries = saveData["Stage"];
    for (const auto& [chapter, stages] : *StageDict) {
        Fields& fields = entries[ProfileText::Int(chapter)];
        for (const auto& [stage, status] : stages)
            fields.Set(ProfileText::Int(stage), status.ToString());
    }
}

void SaveData::LoadClimb(const Entries& dict) {
    ClimbDict.emplace();
    if (const Fields* climb = dict.Find("ClimbStage")) ReadIntFields(*climb, *ClimbDict, "ClimbStage", false);
}

void SaveData::WriteClimb(Sections& saveData) {
    if (!ClimbDict) return;
    WriteIntFields(saveData["Climb"]["ClimbStage"], *ClimbDict);
}

void SaveData::LoadDaily(const Entries& dict) {
    const Fields* daily = dict.Find("DailyStage");
    if (!daily) return;
    for (const auto& [key, text] : *daily) {
        int* target = key.find("MapIndex") != std::string::npos        ? &DailyMapIndex
                      : key.find("ProgressIndex") != std::string::npos ? &DailyProgressIndex
                                                                       : nullptr;
        if (!target) continue;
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

// =====================================================================================================
// Achievement, daily-task and new-player sections
// =====================================================================================================

namespace {

SaveData::AchievementRecord& AchievementEntry(const std::string& achievementId) {
    auto& table = Ensure(SaveData::AchievementDict);
    if (SaveData::AchievementRecord* record = table.Find(achievementId)) return *record;
    SaveData::AchievementRecord& record = table[achievementId];
    record.Set("Index", 0);
    record.Set("Value", 0);
    return record;
}

TaskSave& TaskEntry(const std::string& taskId) {
    auto& table = Ensure(SaveData::DailyTaskDict);
    if (TaskSave* task = table.Find(taskId)) return *task;
    TaskSave& task = table[taskId];
    task.ID = taskId;
    return task;
}

}  // namespace

SaveData::AchievementRecord* SaveData::GetAchievementData(const std::string& achievementId) {
    LoadSaveData();
    return AchievementDict ? AchievementDict->Find(achievementId) : nullptr;
}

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

void SaveData::SaveAchievement(const std::string& achievementId, int index) {
    LoadSaveData();
    AchievementEntry(achievementId).Set("Index", index);
}

void SaveData::ClearDailyTasks() {
    Ensure(DailyTaskDict).Clear();
}

std::vector<std::string> SaveData::GetTaskIDs() {
    return Ensure(DailyTaskDict).Keys();
}

TaskSave* SaveData::GetSingleDailyTask(const std::string& taskId) {
    return DailyTaskDict ? DailyTaskDict->Find(taskId) : nullptr;
}

void SaveData::SaveSingleDailyTask(const std::string& taskId, int count) {
    TaskEntry(taskId).currValue = count;
}

void SaveData::SaveSingelDailyTaskStatus(const std::string& taskId, DailyTaskState state) {
    TaskEntry(taskId).taskStatus = state;
}

lf::OrderedDictionary<std::string, TaskSave>& SaveData::GetAllTaskContent() {
    return Ensure(DailyTaskDict);
}

void SaveData::SaveFistLoginTime() {
    if (!firstEntryTime.IsNever()) {
        Debug::LogError("初次登陆时间已设置");
        return;
    }
    firstEntryTime = Global::DateTimeNow();
}

lf::DateTime SaveData::GetFirstLoginTime() {
    if (firstEntryTime.IsNever()) Debug::LogError("首次登陆时间为空");
    return firstEntryTime;
}

bool SaveData::IsNewBoy() {
    return !firstEntryTime.IsNever();
}

void SaveData::SavePropUse() {
    ++propUseTime;
}

int SaveData::GetPropUse() {
    return propUseTime;
}

void SaveData::SaveADWatchTime() {
    ++adWatchTime;
}

int SaveData::GetADWatchTime() {
    return adWatchTime;
}

void SaveData::LoadAchievement(const Entries& dict) {
    AchievementDict.emplace();
    for (const auto& [entryKey, fields] : dict) {
        AchievementRecord record;
        for (const char* key : {"Index", "Value"}) {
            const std::string* text = FieldOf(fields, key);
            std::optional<int> value = text ? ProfileText::ParseInt(*text) : std::nullopt;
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

void SaveData::LoadDailyTask(const Entries& dict) {
    DailyTaskDict.emplace();
    for (const auto& [entryKey, fields] : dict) {
        TaskSave task;
        task.ID = entryKey;
        if (const std::string* state = FieldOf(fields, "DailyTaskState"))
            task.taskStatus = ProfileText::ParseEnum<DailyTaskState>(*state).value_or(DailyTaskState::None);
        if (const std::string* text = FieldOf(fields, "Value")) {
            std::optional<int> value = ProfileText::ParseInt(*text);
            if (!value) Debug::Log(TextFormat::Format("无效存档数值 {0}:Value:{1}", entryKey, *text));
            task.currValue = value.value_or(0);
        }
        DailyTaskDict->Set(entryKey, std::move(task));
    }
}

void SaveData::WriteDailyTask(Sections& saveData) {
    if (!DailyTaskDict) return;
    Entries& entries = saveData["DailyTask"];
    for (const auto& [id, task] : *DailyTaskDict) {
        Fields& fields = entries[id];
        fields.Set("DailyTaskState", ProfileText::Enum(task.taskStatus));
        fields.Set("Value", ProfileText::Int(task.currValue));
    }
}

void SaveData::LoadADPointInfo(const Entries& dict) {
    const Fields* point = dict.Find("PointNeedMsg");
    if (!point) return;
    if (const std::string* text = FieldOf(*point, "FirstLoginTime")) {
        if (std::optional<lf::DateTime> time = ProfileText::ParseDate(*text))
            firstEntryTime = *time;
        else
            Debug::Log(TextFormat::Format("无效存档数值 PointNeedMsg:FirstLoginTime:{0}", *text));
    }
    if (const std::string* text = FieldOf(*point, "PropUseTime")) {
        if (std::optional<int> value = ProfileText::ParseInt(*text))
            propUseTime = *value;
        else
            Debug::Log(TextFormat::Format("无效存档数值 PointNeedMsg:PropUseTime:{0}", *text));
    }
    if (const std::string* text = FieldOf(*point, "ADWatchTime")) {
        if (std::optional<int> value = ProfileText::ParseInt(*text))
            adWatchTime = *value;
        else
            Debug::Log(TextFormat::Format("无效存档数值 PointNeedMsg:ADWatchTime:{0}", *text));
    }
}

void SaveData::WriteADPointInfo(Sections& saveData) {
    if (firstEntryTime.IsNever()) return;
    Fields& point = saveData["ADPoint"]["PointNeedMsg"];
    point.Set("FirstLoginTime", ProfileText::Date(firstEntryTime));
    point.Set("PropUseTime", ProfileText::Int(propUseTime));
    point.Set("ADWatchTime", ProfileText::Int(adWatchTime));
}

// =====================================================================================================
// Battle-pass section
// =====================================================================================================

namespace {

BPGetInfomation& PassEntry(BattlePassType passType) {
    if (BPGetInfomation* record = SaveData::dictBPGetMsg.Find(passType)) return *record;
    SaveData::dictBPGetMsg.Set(passType, SaveData::NewBPInfo());
    return *SaveData::dictBPGetMsg.Find(passType);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void Claim(std::vector<int>& list, int index) {
    if (Contains(list, index)) {
        Debug::LogError("此奖励已获取，存储出错");
        return;
    }
    list.push_back(index);
}

}  // namespace

BPGetInfomation* SaveData::GetBPInfo(BattlePassType passType) {
    return dictBPGetMsg.Find(passType);
}

int SaveData::GetCurrBPLevel(BattlePassType passType) {
    const BPGetInfomation* record = dictBPGetMsg.Find(passType);
    return record ? record->currentLv : 0;
}

int SaveData::GetChapterPassResource(BattlePassType passType) {
    const BPGetInfomation* record = dictBPGetMsg.Find(passType);
    return record ? record->resourceNum : 0;
}

bool SaveData::CheckHaveChapterBP(BattlePassType passType) {
    const BPGetInfomation* record = dictBPGetMsg.Find(passType);
    return record && record->havePass;
}

bool SaveData::CheckChapterNormalGet(BattlePassType passType, int index) {
    const BPGetInfomation* record = dictBPGetMsg.Find(passType);
    return record && Contains(record->NormalGet, index);
}

bool SaveData::CheckChapterSuperGet(BattlePassType passType, int index) {
    const BPGetInfomation* record = dictBPGetMsg.Find(passType);
    return record && Contains(record->SuperGet, index);
}

void SaveData::SaveHappyPass(BattlePassType passType, bool owned) {
    PassEntry(passType).havePass = owned;
}

void SaveData::SaveChapterPassResource(BattlePassType passType, int points) {
    PassEntry(passType).resourceNum = points;
}

void SaveData::SavePassLevel(BattlePassType passType, int level) {
    BPGetInfomation& record = PassEntry(passType);
    if (level <= record.currentLv) {
        Debug::LogError("将要存储的等级小于已有等级，请检查");
        return;
    }
    record.currentLv = level;
}

void SaveData::SaveNormalGetInfo(BattlePassType passType, int index) {
    Claim(PassEntry(passType).NormalGet, index);
}

void SaveData::SaveSuperGetInfo(BattlePassType passType, int index) {
    Claim(PassEntry(passType).SuperGet, index);
}

BPGetInfomation SaveData::NewBPInfo() {
    return BPGetInfomation{};
}

std::vector<int> SaveData::strToList(std::string_view text) {
    return ParseIntPieces(text, "BattlePass");
}

std::string SaveData::ListToStrSplit(const std::vector<int>& list) {
    return ProfileText::IntList(list);
}

void SaveData::LoadBattlePassInfo(const Entries& dict) {
    for (const auto& [entryKey, fields] : dict) {
        BattlePassType pass = ProfileText::ParseEnum<BattlePassType>(entryKey).value_or(BattlePassType::none);
        BPGetInfomation record = NewBPInfo();
        if (const std::string* text = FieldOf(fields, "SuperGet")) record.SuperGet = strToList(*text);
        if (const std::string* text = FieldOf(fields, "NormalGet")) record.NormalGet = strToList(*text);
        if (const std::string* text = FieldOf(fields, "CurrentLevel"))
            record.currentLv = ProfileText::ParseInt(*text).value_or(0);
        if (const std::string* text = FieldOf(fields, "HavePass"))
            record.havePass = ProfileText::ParseBool(*text).value_or(false);
        if (const std::string* text = FieldOf(fields, "ResourceNum"))
            record.resourceNum = ProfileText::ParseInt(*text).value_or(0);
        dictBPGetMsg.Set(pass, std::move(record));
    }
}

void SaveData::WriteBattlePassInfo(Sections& saveData) {
    Entries& entries = saveData["BattlePass"];
    for (const auto& [pass, record] : dictBPGetMsg) {
        Fields& fields = entries[ProfileText::Enum(pass)];
        fields.Set("SuperGet", ListToStrSplit(record.SuperGet));
        fields.Set("NormalGet", ListToStrSplit(record.NormalGet));
        fields.Set("CurrentLevel", ProfileText::Int(record.currentLv));
        fields.Set("HavePass", ProfileText::Bool(record.havePass));
        fields.Set("ResourceNum", ProfileText::Int(record.resourceNum));
    }
}

// =====================================================================================================
// Farm quest store
// =====================================================================================================

namespace {

constexpr const char* kFarmAdCount = "FarmAdCount";
constexpr const char* kSpTaskDone = "SpTaskDone";
constexpr const char* kGuideTask = "GuideTask";

bool IsSpecialQuestKey(std::string_view key) {
    return key == kFarmAdCount || key == kSpTaskDone || key == kGuideTask;
}

// The quest id of a task key: the key up to its first "_".
std::string_view QuestIdOf(std::string_view key) {
    return key.substr(0, key.find('_'));
}

const std::string* QuestField(const char* entry, const char* field) {
    if (!SaveData::QuestDict) return nullptr;
    const Fields* fields = SaveData::QuestDict->Find(entry);
    return fields ? fields->Find(field) : nullptr;
}

QuestInfo TaskOf(const std::string& key, const Fields& fields) {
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
    auto& store = *SaveData::QuestDict;
    for (const std::string& key : store.Keys())
        if (QuestIdOf(key) == questId) store.Remove(key);
}

}  // namespace

int SaveData::tempCount() {
    return ++currCount;
}

std::vector<QuestInfo> SaveData::GetQuestInfo() {
    LoadSaveData();
    std::vector<QuestInfo> tasks;
    if (!QuestDict) return tasks;
    for (const auto& [key, fields] : *QuestDict)
        if (!IsSpecialQuestKey(key)) tasks.push_back(TaskOf(key, fields));
    return tasks;
}

void SaveData::SaveQuestInfo(const std::string& questId, const lf::DateTime& beginTime,
                             const std::optional<std::vector<std::string>>& useTower,
                             const std::optional<std::string>& replaceId) {
    LoadSaveData();
    auto& store = Ensure(QuestDict);
    for (const std::string& key : store.Keys()) {
        const std::string_view id = QuestIdOf(key);
        if (id == questId || (replaceId && id == *replaceId)) store.Remove(key);
    }
    Fields& fields = store[questId + "_" + std::to_string(tempCount())];
    fields.Set("Begin", "");
    fields.Set("Tower", "");
    fields.Set("Begin", ProfileText::Date(beginTime));
    if (useTower && !useTower->empty()) {
        std::string joined;
        for (size_t i = 0; i < useTower->size(); ++i) {
            if (i > 0) joined += '_';
            joined += (*useTower)[i];
        }
        fields.Set("Tower", joined);
    }
}

void SaveData::RemoveQuestInfo(const std::string& questId) {
    LoadSaveData();
    Ensure(QuestDict);
    RemoveTasksOf(questId);
}

void SaveData::SaveFarmAdCount(int count) {
    LoadSaveData();
    Ensure(QuestDict)[kFarmAdCount].Set("TempCount", ProfileText::Int(count));
}

int SaveData::GetFarmAdCount() {
    const std::string* text = QuestField(kFarmAdCount, "TempCount");
    return text ? ProfileText::ParseInt(*text).value_or(0) : 0;
}

void SaveData::SaveFarmSpTask(bool done) {
    LoadSaveData();
    Ensure(QuestDict)[kSpTaskDone].Set("IsDone", ProfileText::Bool(done));
}

bool SaveData::GetFarmSpTask() {
    const std::string* text = QuestField(kSpTaskDone, "IsDone");
    return text && ProfileText::ParseBool(*text).value_or(false);
}

void SaveData::SaveGuideTask() {
    LoadSaveData();
    Ensure(QuestDict)[kGuideTask].Set("IsDone", ProfileText::Bool(true));
}

bool SaveData::GetGuideTask() {
    const std::string* text = QuestField(kGuideTask, "IsDone");
    return text && ProfileText::ParseBool(*text).value_or(false);
}

std::optional<QuestInfo> SaveData::GetSingleQuestInfo(const std::string& entryKey) {
    LoadSaveData();
    const Fields* fields = QuestDict ? QuestDict->Find(entryKey) : nullptr;
    if (!fields) {
        Debug::LogError("存档无此任务，请检查");
        return std::nullopt;
    }
    return TaskOf(entryKey, *fields);
}

void SaveData::WriteQuest(Sections& saveData) {
    if (!QuestDict) return;
    Entries& entries = saveData["Quest"];
    for (const auto& [key, fields] : *QuestDict)
        entries.Set(key, fields);
}

void SaveData::LoadQuestInfo(const Entries& dict) {
    lf::OrderedDictionary<std::string, Fields> store;
    for (const auto& [key, fields] : dict) {
        if (IsSpecialQuestKey(key) || key.find('_') != std::string::npos) {
            store.Set(key, fields);
        } else if (key == "0" || key == "1" || key == "2" || key == "3") {
            // The older layout kept one task per farm slot, with its quest id in a field.
            const std::string* questId = fields.Find("QuestID");
            if (!questId || *questId == "-1" || fields.ContainsKey("Flag")) continue;
            Fields task;
            for (const char* field : {"QuestID", "Begin", "Tower"})
                if (const std::string* text = fields.Find(field)) task.Set(field, *text);
            store.Set(*questId + "_" + std::to_string(tempCount()), std::move(task));
        } else {
            store.Set(key + "_" + std::to_string(tempCount()), fields);
        }
    }
    Debug::Log(TextFormat::Format("读取农场任务存档 {0} 条", store.Count()));
    QuestDict = std::move(store);
}
