/*
 * Loads the profile from one file into the static state and writes it back as JSON followed by a
 * salted digest and the app version. Load checks the salt, the folder, the file's kind and size,
 * the digest and the JSON in that order before a section reader touches the state. It must run
 * before Write, which needs the path it records. A file that fails its check is copied aside
 * before it may be replaced; when the file cannot be read or copied, the run goes on in memory and
 * Write leaves the disk alone.
 */
#include "profile/SaveData.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/text/Numbers.h"
#include "engine/text/TextFormat.h"
#include "engine/text/Utf8.h"
#include "foundation/startup/Global.h"
#include "profile/ProfileText.h"

using lf::Debug;
using lf::TextFormat;

namespace {

// The salt the digest uses unless LANTERNFIELD_SAVE_SALT replaces it.
constexpr const char* kDefaultSalt = "Lf7#q";
constexpr const char* kSaltVariable = "LANTERNFIELD_SAVE_SALT";

// Being set is enough here, whatever the value; Reject asks this only to decide whether to mention
// the salt as a possible cause.
bool SaltFromEnvironment() {
    return std::getenv(kSaltVariable) != nullptr;
}

// The number of a kept copy's name: "Data.rejected" is 0, "Data.rejected.7" is 7; none for other names.
std::optional<int> KeptNumber(const std::string& name) {
    const std::string base = SaveData::kRejectedFile;
    if (name == base) return 0;
    // The length test demands at least one character after the dot, so "Data.rejected." is no
    // copy.
    if (name.size() <= base.size() + 1 || name.compare(0, base.size() + 1, base + ".") != 0)
        return std::nullopt;
    const std::string digits = name.substr(base.size() + 1);
    std::optional<int> number = lf::Numbers::ParseInt(digits);
    // Only the exact spelling KeptName would produce counts: "007" parses as 7 but would lead to
    // the file name ending in ".7". A written 0 is refused too, since number 0 has no suffix.
    if (!number || *number <= 0 || std::to_string(*number) != digits) return std::nullopt;
    return number;
}

std::string KeptName(int number) {
    return number == 0 ? std::string(SaveData::kRejectedFile)
                       : std::string(SaveData::kRejectedFile) + "." + std::to_string(number);
}

}  // namespace

// =====================================================================================================
// Profile store and save file
// =====================================================================================================

const std::vector<std::string>& SaveData::SectionOrder() {
    // The sixteen names follow the order of BuildJson's first sixteen writers; Quest and Store
    // come after them and are not listed.
    static const std::vector<std::string> order = {
        "TalentWall", "TowerInstance", "EnemyInstance",    "Hero",  "Resource", "Stage",      "Process",
        "Prop",       "Achievement",   "AdRelatedContent", "Climb", "Daily",    "ShopSpSell", "ADPoint",
        "BattlePass", "DailyTask",
    };
    return order;
}

std::filesystem::path SaveData::Folder() {
    const std::string& folder = lf::Application::PersistentDataPath();
    // Without a persistent path the profile lives in the current working directory.
    return folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
}

ProfileDisk SaveData::Disk() {
    // Built anew from the hooks on each call, so a hook that was replaced counts from the next
    // Disk() on.
    return ProfileDisk(hooks.fileFault, hooks.fileReplacer, hooks.syncToDisk);
}

std::string SaveData::SaveSalt() {
    const char* fromEnvironment = std::getenv(kSaltVariable);
    return fromEnvironment ? std::string(fromEnvironment) : std::string(kDefaultSalt);
}

// None means the salt can be used. The text returned becomes the start of the notice Load gives,
// so it tells the user what to change.
std::optional<std::string> SaveData::SaltProblem() {
    const char* fromEnvironment = std::getenv(kSaltVariable);
    if (!fromEnvironment) return std::nullopt;
    const std::string_view salt(fromEnvironment);
    // The built-in salt's length is the rule, counted in characters and not bytes, so a salt with
    // multi-byte letters is measured fairly.
    const int wanted = lf::Utf8::Length(kDefaultSalt);
    if (salt.empty())
        return TextFormat::Format(
            "{0} is set but empty; unset it to use the built-in salt, or give it {1} characters",
            kSaltVariable, wanted);
    if (!lf::Utf8::IsValid(salt))
        return TextFormat::Format("{0} is not UTF-8 text; the salt must be {1} characters", kSaltVariable,
                                  wanted);
    const int length = lf::Utf8::Length(salt);
    if (length != wanted)
        return TextFormat::Format("{0} has {1} characters; the salt must have {2}, as the built-in one has",
                                  kSaltVariable, length, wanted);
    return std::nullopt;
}

std::string SaveData::MD5Operction(std::string_view password) {
    // A hook, when set, replaces the engine's MD5 altogether. Failure is logged and becomes an
    // empty text, which TryDigest takes as "no digest".
    std::optional<std::string> text = hooks.md5 ? hooks.md5(password) : lf::Md5::TryShortHex(password);
    if (!text) Debug::LogError("MD5计算失败");
    return text.value_or(std::string());
}

std::string SaveData::MD5BC(std::string_view value, std::string_view tag) {
    std::string joined(value);
    joined += tag;
    return MD5Operction(joined);
}

// The JSON with the salt appended is hashed, then the text of that hash is hashed once more
// without the salt. Changing either step makes existing files fail their check.
std::optional<std::string> SaveData::TryDigest(std::string_view json) {
    // Both passes must succeed: an empty text is no digest.
    const std::string first = MD5BC(json, SaveSalt());
    if (first.empty()) return std::nullopt;
    std::string second = MD5Operction(first);
    if (second.empty()) return std::nullopt;
    return second;
}

std::string SaveData::Digest(std::string_view json) {
    return TryDigest(json).value_or(std::string());
}

// Cuts {"Hero":{}}|ab12|1.5 into the JSON, "ab12" and "1.5"; without the last bar the version is
// none. The views point into the given text, which must outlive them.
bool SaveData::SplitFileText(std::string_view text, std::string_view& json, std::string_view& digest,
                             std::optional<std::string_view>& version) {
    // Searched from the end, because a "|" or "}" may stand inside a saved text; the digest and
    // version after the last brace hold no brace.
    const size_t close = text.rfind('}');
    if (close == std::string_view::npos) return false;
    json = text.substr(0, close + 1);
    std::string_view tail = text.substr(close + 1);
    if (tail.empty() || tail.front() != '|') return false;
    tail.remove_prefix(1);
    const size_t bar = tail.find('|');
    digest = tail.substr(0, bar);
    // Cleared so that a value left in the caller's variable is not taken for this file's version.
    version.reset();
    if (bar == std::string_view::npos) return true;
    const std::string_view rest = tail.substr(bar + 1);
    // A third bar after the JSON fits no known form, so the whole text counts as unframed.
    if (rest.find('|') != std::string_view::npos) return false;
    version = rest;
    return true;
}

std::string SaveData::VersionText(float version) {
    return TextFormat::Format("{0}", version);
}

void SaveData::SetFileReplacer(FileReplacer replacer) {
    hooks.fileReplacer = std::move(replacer);
}

void SaveData::SetFileFault(ProfileDisk::Fault fault) {
    hooks.fileFault = std::move(fault);
}

void SaveData::SetMd5(SaveDataHooks::Md5Text md5) {
    hooks.md5 = std::move(md5);
}

void SaveData::SetSyncToDisk(bool sync) {
    hooks.syncToDisk = sync;
}

// Counts the calls of Write, including those that end without touching the file.
int SaveData::WriteCount() {
    return writeCount;
}

bool SaveData::NeedsNewPlayerSeed() {
    // True for a missing or empty profile and for a rejected file whose copy was made. A file that
    // could not be read, or not kept aside, is not seeded over, and one with some flagged entries
    // keeps the entries that were read.
    return isInited && (lastLoadResult == 0 || fileRejected);
}

bool SaveData::InMemoryOnly() {
    return inMemoryOnly;
}

const std::vector<std::string>& SaveData::Notices() {
    return notices;
}

void SaveData::KeepInMemory(const std::string& notice) {
    // From here on Write returns early; the next Load clears the flag and the notices.
    inMemoryOnly = true;
    notices.push_back(notice);
}

// Results are 1 for a profile read, 0 for a new one and -1 for trouble. isInited is set for
// failures as well, so LoadSaveData does not try again at each access.
int SaveData::Finish(int result) {
    isInited = true;
    return lastLoadResult = result;
}

// For trouble that says nothing about the file's content: no copy is made and fileRejected stays
// false, so no new player is seeded in its place.
int SaveData::Unreadable(const std::filesystem::path& file, const std::string& reason) {
    Debug::LogError(TextFormat::Format("存档读取失败 {0}: {1}", file.string(), reason));
    KeepInMemory(
        TextFormat::Format("cannot read the save file {0} ({1}); it is left as it is and this run "
                           "keeps its progress in memory only",
                           file.string(), reason));
    loadError = true;
    return Finish(-1);
}

int SaveData::Reject(const std::filesystem::path& file, bool digestMismatch) {
    loadError = true;
    std::optional<std::filesystem::path> kept = KeepAside(file);
    // Set only once a copy exists, since this flag lets the caller seed a new profile and so
    // replace the original. Without a copy, KeepAside has already switched the run to memory only.
    if (kept) fileRejected = true;
    if (digestMismatch && SaltFromEnvironment()) {
        Debug::LogWarning(TextFormat::Format("存档校验失败；{0} 已设置，盐值不同可能是原因", kSaltVariable));
        const std::string where = kept ? "; the file was kept as " + kept->string() : std::string();
        notices.push_back(
            TextFormat::Format("the save file {0} failed its digest check while {1} is set: a "
                               "different salt from the one it was written with may be the cause{2}",
                               file.string(), kSaltVariable, where));
    }
    return Finish(-1);
}

std::optional<std::filesystem::path> SaveData::KeepAside(const std::filesystem::path& file) {
    const ProfileDisk disk = Disk();
    const std::filesystem::path folder = file.parent_path();
    // The copies already kept, oldest (lowest number) first; only regular files count as copies.
    std::vector<int> kept;
    for (const std::string& name : disk.Names(folder)) {
        std::optional<int> number = KeptNumber(name);
        ProfileDisk::Entry entry;
        // Look returns an error code, so the negation means it succeeded.
        if (number && !disk.Look(folder / name, entry) && entry.kind == ProfileDisk::Kind::File)
            kept.push_back(*number);
    }
    std::sort(kept.begin(), kept.end());
    // Numbering goes on after the highest and does not fill gaps: copies 0, 3 and 4 are followed
    // by 5. That keeps the lowest number the oldest.
    const int next = kept.empty() ? 0 : kept.back() + 1;
    const std::filesystem::path target = folder / KeptName(next);
    // The original is copied, not moved, and before an old copy is deleted, so a failure here
    // loses neither.
    if (std::error_code error = disk.CopyNew(file, target)) {
        Debug::LogError(TextFormat::Format("存档未通过检查，且无法保留原文件 {0}: {1}", target.string(),
                                           error.message()));
        KeepInMemory(
            TextFormat::Format("the save file {0} failed its check but could not be kept aside as {1} "
                               "({2}); it is left as it is and this run keeps its progress in memory only",
                               file.string(), target.string(), error.message()));
        return std::nullopt;
    }
    Debug::LogWarning(TextFormat::Format("存档未通过检查，原文件已保留为 {0}", target.string()));
    kept.push_back(next);
    // Deletes from the oldest until the limit is met; were the limit 3, copies 0 to 4 would lose 0
    // and 1. Adding to i avoids subtracting from an unsigned size, which would wrap when there are
    // few copies. A failed deletion is only logged, as the new copy is already in place.
    for (size_t i = 0; i + kKeptRejected < kept.size(); ++i) {
        const std::filesystem::path oldest = folder / KeptName(kept[i]);
        if (std::error_code error = disk.Remove(oldest))
            Debug::LogWarning(
                TextFormat::Format("无法删除最早保留的存档 {0}: {1}", oldest.string(), error.message()));
        else
            Debug::Log(TextFormat::Format("删除最早保留的存档 {0}", oldest.string()));
    }
    return target;
}

int SaveData::Load() {
    const std::filesystem::path folder = Folder();
    std::string path = folder.string();
    if (path.empty() || path.back() != '/') path += '/';
    // Having a value here is what tells Write that a load has taken place.
    dataFilePath = path;
    Debug::Log(path);

    loadError = false;
    fileRejected = false;
    inMemoryOnly = false;
    notices.clear();
    // Set before the sections are read, so that an accessor a reader calls does not load again.
    isInited = true;
    const ProfileDisk disk = Disk();
    const std::filesystem::path file = folder / kDataFile;

    // A salt setting that is refused reads and writes nothing: a file hashed under it would be lost to
    // every later start with the right one.
    if (std::optional<std::string> problem = SaltProblem()) {
        Debug::LogError(TextFormat::Format("存档盐值设置无效 ({0})，本次不读取也不写入存档", kSaltVariable));
        KeepInMemory(*problem + "; the save file is neither read nor written");
        loadError = true;
        return Finish(-1);
    }
    // A folder that cannot be written does not end the load: the file may still be readable, and
    // then the player goes on from the saved progress, without new writes.
    if (std::error_code error = disk.ProbeFolder(folder)) {
        Debug::LogError(TextFormat::Format("存档目录无法写入 {0}: {1}", path, error.message()));
        KeepInMemory(TextFormat::Format(
            "the data folder {0} cannot be written ({1}); this run keeps its progress in memory only", path,
            error.message()));
    }

    ProfileDisk::Entry entry;
    if (std::error_code error = disk.Look(file, entry)) return Unreadable(file, error.message());
    if (entry.kind == ProfileDisk::Kind::Missing) {
        // The placeholder "{}" is recognised further down as a new profile. If it cannot be
        // written that is only logged, and the result is 0 all the same.
        if (!inMemoryOnly)
            if (std::error_code error = disk.Replace(file, "{}"))
                Debug::LogError(TextFormat::Format("存档写入失败 {0}: {1}", file.string(), error.message()));
        return Finish(0);
    }
    if (entry.kind == ProfileDisk::Kind::NotAFile)
        return Unreadable(file, std::string("it is not a file but ") + entry.what);
    if (entry.size > kMaxFileBytes) {
        // Far larger than any profile: neither read whole, split nor parsed, only copied aside.
        Debug::LogError(TextFormat::Format("存档过大 {0}: {1} 字节", file.string(), entry.size));
        return Reject(file, false);
    }

    std::string text;
    if (std::error_code error = disk.ReadAll(file, text)) return Unreadable(file, error.message());
    std::string_view body = text;
    // A leading UTF-8 byte order mark would become part of the JSON view and spoil its digest, so
    // it is dropped first.
    if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    // An empty file or the bare placeholder carries no digest and is a new profile, not a damaged
    // one.
    if (body == "{}" || body.empty()) return Finish(0);

    std::string_view json;
    std::string_view digest;
    std::optional<std::string_view> version;
    const bool framed = SplitFileText(body, json, digest, version);
    std::optional<std::string> expected;
    if (framed) {
        expected = TryDigest(json);
        // Our own failure to hash is no fault of the file: it is left alone, not rejected.
        if (!expected) return Unreadable(file, "its digest cannot be computed");
    }
    // expected has a value whenever the text was framed, so the order of the two tests guards the
    // dereference. The digests must match exactly, letter case included.
    if (!framed || *expected != digest) {
        Debug::LogError("MD5错误");
        return Reject(file, true);
    }

    // The digest matched, so text that still does not parse was sealed that way; the salt hint
    // would mislead, hence false below.
    std::optional<Sections> sections = ProfileJson::Parse(json);
    if (!sections) {
        Debug::LogError("存档内容无法解析");
        return Reject(file, false);
    }

    const float current = Global::GetAppVersion();
    if (version) {
        std::optional<float> saved = lf::Numbers::ParseFloat(*version);
        if (!saved) Debug::LogWarning(TextFormat::Format("存档版本号无法识别: {0}", *version));
        // A version that is not a number is taken as a file without one.
        if (!saved || *saved < current) {
            isNewAppVersion = true;
            saveVersionOld = saved.value_or(0);
        }
    } else {
        isNewAppVersion = true;
        saveVersionOld = 0;
    }
    // The next Write stamps the running version, so after it the file no longer counts as older.
    appVersion = current;

    // loadError is still false here, because each failure that sets it has returned by now; if it
    // is true afterwards, a section reader raised it.
    ReadSections(*sections);
    // A flagged entry is dropped by the next write, so the file as it was is kept aside first; when that
    // cannot be done, the file stays and this run writes nothing.
    if (loadError) KeepAside(file);
    // A result of -1 from here still leaves the sections that were read in memory.
    return Finish(loadError ? -1 : 1);
}

void SaveData::ReadSections(const Sections& sections) {
    using Reader = void (*)(const Entries&);
    // Three names stand here beyond those of SectionOrder: Tower, Quest and Store.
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
        {"Store", &LoadStore},
    };
    // Sections are read in the order they stand in the file, not in the table's order, so a reader
    // cannot count on another having run. A name without a reader is passed over silently.
    for (const auto& [key, entries] : sections)
        for (const auto& [readerKey, reader] : readers)
            if (readerKey == key) {
                reader(entries);
                break;
            }
}

std::string SaveData::BuildJson() {
    // Starts from nothing at each write: the JSON holds what the writers put in from memory, and
    // nothing is carried over from the file. As the container keeps its order, these calls also
    // fix the order of the sections.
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
    WriteStore(sections);
    return ProfileJson::Serialize(sections);
}

void SaveData::Write() {
    ++writeCount;
    // Before a load the memory holds no saved progress, and writing it would replace a file nobody
    // has read.
    if (!dataFilePath) {
        Debug::LogWarning("存档尚未读取，不写入");
        return;
    }
    if (inMemoryOnly) {
        Debug::LogWarning("存档仅保存在内存中，本次运行不写入");
        return;
    }
    const std::string json = BuildJson();
    // Hashes the very text that is written below; serialising again for either use could let the
    // two drift apart.
    const std::optional<std::string> digest = TryDigest(json);
    if (!digest) {
        Debug::LogError("MD5计算失败，不写入存档");
        return;
    }
    const std::string text = json + "|" + *digest + "|" + VersionText(appVersion);
    // What the next load would read back must be exactly this JSON and digest; otherwise the good file
    // on disk stays.
    std::string_view readJson;
    std::string_view readDigest;
    std::optional<std::string_view> readVersion;
    // Catches, for example, a digest from a hook that contains "|" or "}": the text would then be
    // cut at another place when read back.
    if (!SplitFileText(text, readJson, readDigest, readVersion) || readJson != json ||
        readDigest != *digest) {
        Debug::LogError("存档文本无法通过自身检查，不写入");
        return;
    }
    const std::filesystem::path file = Folder() / kDataFile;
    // A failure is logged but not returned, so the caller goes on with the progress in memory and
    // a later Write tries again.
    if (std::error_code error = Disk().Replace(file, text))
        Debug::LogError(
            TextFormat::Format("存档写入失败，保留原有文件 {0}: {1}", file.string(), error.message()));
}

void SaveData::LoadSaveData() {
    // Load sets isInited before it reads the sections, so a reader that reaches this call does not
    // start a second load.
    if (!isInited) Load();
}

bool SaveData::CheckLocalFile(const std::string& fileName) {
    // With an error code the test does not throw for a path that cannot be examined; such a file
    // counts as absent.
    std::error_code ec;
    return std::filesystem::exists(Folder() / fileName, ec);
}

void SaveData::ClearData() {
    std::error_code ec;
    // Removes the data file alone: the copies kept aside and the state in memory stay, so a later
    // Write can create the file again. The error code is ignored, and a missing file is no error.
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
    // From here on the values are set whether or not the hero was already unlocked; only the
    // hero's own start is guarded above.
    SaveTowerUnlock("T201");
    SaveTalentWallLevel("TTW305", 1, true);
    SavePropCount(PropType::PropOne, 0);
    SavePropCount(PropType::PropTwo, 0);
    SavePropCount(PropType::PropThree, 0);
    SaveDefaultSuit();
    SavePlayerFighting(0);
    currHero = HeroClass::Girl;
    firstChapterStatus = 1;
    // Load returns for a new or rejected file before it sets the version, so it is set here for
    // the stamp of the Write below.
    appVersion = Global::GetAppVersion();
    SaveFistLoginTime();
    // Comes last so that the first file already holds the whole starting profile.
    Write();
}
