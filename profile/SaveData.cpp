#include "profile/SaveData.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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
#include "foundation/Global.h"
#include "profile/ProfileText.h"

namespace {

using lf::Debug;
using lf::TextFormat;
using Entries = ProfileJson::Entries;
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
    hooks.fileReplacer = std::move(replacer);
}

void SaveData::SetSyncToDisk(bool sync) {
    hooks.syncToDisk = sync;
}

void SaveData::SetTalentListsProvider(TalentListsProvider provider) {
    hooks.talentListsProvider = std::move(provider);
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
    if (hooks.syncToDisk) ok = ::fsync(::fileno(file)) == 0 && ok;
#endif
    ok = std::fclose(file) == 0 && ok;

    if (ok) ok = hooks.fileReplacer ? hooks.fileReplacer(temp, target) : DefaultReplace(temp, target);
    if (!ok) {
        Debug::LogError(TextFormat::Format("存档写入失败，保留原有文件 {0}", target.string()));
        std::filesystem::remove(temp, ec);
        return false;
    }
#if defined(__unix__) || defined(__APPLE__)
    // Make the rename itself durable.
    int folder = hooks.syncToDisk ? ::open(target.parent_path().string().c_str(), O_RDONLY) : -1;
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
