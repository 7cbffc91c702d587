#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/containers/OrderedDictionary.h"
#include "engine/core/Application.h"
#include "engine/text/DateTime.h"
#include "foundation/bridge/AdjustPoint.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/PropType.h"
#include "foundation/records/ResourceType.h"
#include "foundation/records/TowerClass.h"
#include "profile/AdRelatedContent.h"
#include "profile/BPGetInfomation.h"
#include "profile/OutletIfo.h"
#include "profile/ProfileDisk.h"
#include "profile/SaveTimeEnum.h"
#include "profile/SectionMap.h"
#include "profile/StageStatus.h"
#include "profile/TaskSave.h"
#include "profile/UnlockNode.h"

// What SaveData installs from outside: tests and the layers above the profile. A function has no
// equality of its own, so two sets of hooks compare by which hooks are installed.
struct SaveDataHooks {
    // The file step that puts the flushed temporary file in place of the target; empty: rename.
    using FileReplacer =
        std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)>;

    // The short MD5 text of some bytes, none when it cannot be computed; empty: lf::Md5::TryShortHex.
    using Md5Text = std::function<std::optional<std::string>(std::string_view bytes)>;

    FileReplacer fileReplacer;
    ProfileDisk::Fault fileFault;
    Md5Text md5;
    bool syncToDisk = true;

    bool operator==(const SaveDataHooks& other) const {
        return static_cast<bool>(fileReplacer) == static_cast<bool>(other.fileReplacer) &&
               static_cast<bool>(fileFault) == static_cast<bool>(other.fileFault) &&
               static_cast<bool>(md5) == static_cast<bool>(other.md5) && syncToDisk == other.syncToDisk;
    }
};

// The whole static state of SaveData: the store as the save file holds it, the frame of the file and
// the bookkeeping of this run. Every field starts at the value it holds before anything is loaded (a table
// that does not exist yet is an empty optional). lf::ModuleState renews it at every engine reset, so a
// new run in the same process starts from exactly these values.
struct SaveDataState {
    template <class K, class V>
    using Table = std::optional<lf::OrderedDictionary<K, V>>;
    // A set of texts that keeps insertion order (the value is unused).
    using TextSet = lf::OrderedDictionary<std::string, bool>;

    // ---- Frame ----
    bool isInited = false;
    bool loadError = false;
    // The persistent data folder followed by "/"; set by Load.
    std::optional<std::string> dataFilePath;
    // The app version that Write stamps, as a decimal number: -1 until a file with a valid digest is
    // loaded or a new profile is seeded, then the running version (Global::GetAppVersion).
    float appVersion = -1;
    // The version found in an older file: -1 none found, 0 a file without a version.
    float saveVersionOld = -1;
    bool isNewAppVersion = false;

    // ---- Tower, talent and enemy sections ----
    Table<std::string, int> talentWallDict;
    Table<std::string, int> talentPieceDict;
    Table<std::string, int> talentUpLevelProgressDict;
    // Older per-class talents of the "Tower" section; read, never written, not used.
    Table<TowerClass, lf::OrderedDictionary<std::string, int>> TowerTalentDict;
    std::optional<TextSet> TowerUnlockHS;
    std::optional<TextSet> TowerOccupied;
    std::optional<TextSet> TowerShowHS;
    // Older tower powers of the "TowerInstance" section; read, never written, not used.
    Table<std::string, int> TowerPowerDict;

    // ---- Hero section ----
    Table<HeroClass, int> HeroLevelDict;
    Table<HeroClass, int> HeroExpDict;
    Table<HeroClass, std::vector<int>> HeroUnlockSuitDict;
    Table<HeroClass, int> HeroWearkSuitDict;
    Table<HeroClass, lf::OrderedDictionary<std::string, int>> SkillLevelDict;
    Table<std::string, int> allHeroLevelDict;
    Table<HeroClass, std::vector<int>> levelUpRewardGetDict;
    Table<HeroClass, int> heroStar;
    Table<HeroClass, int> heroPieceDict;
    int HeroLevel = 0;

    // ---- Currency, prop and ad-counter sections ----
    Table<ResourceType, int> ResourceDict;
    Table<PropType, int> PropDict;

    // ---- Special-sale section ----
    Table<std::string, OutletIfo> SpSellDict;

    std::optional<TextSet> EnemyMeetHS;
    Table<AdRelatedContent, int> AdRelatedDic;

    // ---- Stage, climb and daily sections ----
    Table<int, lf::OrderedDictionary<int, StageStatus>> StageDict;
    Table<std::string, int> ClimbDict;
    int DailyProgressIndex = -1;
    int DailyMapIndex = 0;

    // ---- Farm quest store (saved as the section "Quest", after the sixteen others) ----
    // Entries "FarmAdCount" ("TempCount"), "SpTaskDone" ("IsDone"), "GuideTask" ("IsDone") and one entry
    // per task in progress, keyed quest id + "_" + running number, with "Begin" and "Tower".
    Table<std::string, lf::OrderedDictionary<std::string, std::string>> QuestDict;
    // The running number of task keys; starts at 0 every launch (see tempCount).
    int currCount = 0;

    // ---- Achievement, daily-task and new-player sections ----
    Table<std::string, TaskSave> DailyTaskDict;
    Table<std::string, lf::OrderedDictionary<std::string, int>> AchievementDict;

    // ---- Progress section ----
    Table<std::string, int> guidePhaseDict;
    Table<std::string, lf::DateTime> timeDict;
    Table<SectionMap, int> sectionProcessDict;
    HeroClass currHero = HeroClass::None;
    int64_t playerFighting = 0;
    int currSelectChapter = -1;
    int currSelectStage = -1;
    int firstChapterStatus = 1;
    bool NoFightingSystem = false;
    int signInIndex = 0;
    bool feelbacked = false;
    bool feelbackStage = false;
    bool haveBuyNewBoyGift = false;
    bool useSound = true;
    bool useBGM = true;
    bool useVibrate = true;
    bool challengeOn = false;
    bool superSpeed = false;
    // The language of the texts; Unknown (42) until start-up takes the system language. Never saved.
    lf::SystemLanguage useLanguage = lf::SystemLanguage::Unknown;
    bool comicEnd = false;
    int maxChapter = 1;
    int maxStage = 0;
    int maxStageStatus = 0;
    int totalStar = 0;
    int totalClearB = 0;
    int totalClearC = 0;
    int totalTTLv = 0;
    int totalQuestCompleted = 0;
    int heroShow = -1;
    Table<UnlockNode, bool> unlockNodeDict;
    std::vector<int> superGet;
    std::vector<int> normalGet;
    std::optional<std::string> passVersion;
    bool havePass = false;

    lf::DateTime firstEntryTime;
    int propUseTime = 0;
    int adWatchTime = 0;
    // The store transactions already granted, in grant order.
    std::vector<std::string> grantedTransactions;
    // The new player's milestones already sent, in the order they went out.
    std::vector<AdjustPoint> adPointSent;
    lf::OrderedDictionary<BattlePassType, BPGetInfomation> dictBPGetMsg;

    // ---- This run ----
    // Writes asked for since the last engine reset (refused writes included).
    int writeCount = 0;
    // The last load rejected the whole file (nothing of it is used).
    bool fileRejected = false;
    int lastLoadResult = 0;
    // This run keeps its profile in memory only and refuses every write: the file could not be read, a
    // rejected file could not be kept aside, the salt setting was refused, or the folder cannot be written.
    bool inMemoryOnly = false;
    // What the load found wrong, in plain English, for the error stream at start-up.
    std::vector<std::string> notices;
    SaveDataHooks hooks;

    bool operator==(const SaveDataState&) const = default;
};
