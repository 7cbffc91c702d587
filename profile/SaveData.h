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
#include "engine/core/ModuleState.h"
#include "engine/text/DateTime.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/PropType.h"
#include "foundation/records/QuestInfo.h"
#include "foundation/records/ResourceType.h"
#include "foundation/records/TowerClass.h"
#include "profile/AdRelatedContent.h"
#include "profile/BPGetInfomation.h"
#include "profile/FightingTalentLists.h"
#include "profile/OutletIfo.h"
#include "profile/ProfileJson.h"
#include "profile/SaveDataState.h"
#include "profile/SaveTimeEnum.h"
#include "profile/SectionMap.h"
#include "profile/StageStatus.h"
#include "profile/TaskSave.h"
#include "profile/UnlockNode.h"

// The player's whole profile: one static store, one save file "Data" in the persistent data folder.
//
// The file is "{json}|{digest}|{version}". The JSON holds sections of entries of text fields, written in
// a fixed section order with every table in its insertion order. The digest is the short upper-case
// MD5 text of (JSON + salt), hashed once more the same way. Only Write reaches the disk, and it always
// writes the whole store; callers write right after their own change.
//
// Tables that do not exist yet are empty optionals: accessors create them on their first write, readers
// and writers treat them as absent. Getters answer 0, false, an empty value or the default time for what
// is not there. Every field of the file is outside input: what does not parse is logged and skipped.
class SaveData {
  public:
    template <class K, class V>
    using Table = SaveDataState::Table<K, V>;
    // The levels of the profile JSON, as the section readers and writers take them.
    using Sections = ProfileJson::Sections;
    using Entries = ProfileJson::Entries;
    using Fields = ProfileJson::Fields;
    using TextSet = SaveDataState::TextSet;

    // The whole static state, renewed at every engine reset. The fields below are its members under the
    // store's own names.
    static SaveDataState& State() { return lf::ModuleState<SaveDataState>(); }

    // ---- Frame ----
    static inline bool& isInited = State().isInited;
    static inline bool& loadError = State().loadError;
    // The persistent data folder followed by "/"; set by Load.
    static inline std::optional<std::string>& dataFilePath = State().dataFilePath;
    // The app version text that Write stamps: "-1" until a file with a valid digest is loaded or a new
    // profile is seeded, then the running version.
    static inline float& appVersion = State().appVersion;
    // The version found in an older file: -1 none found, 0 a file without a version. The text form keeps
    // what the file said, for comparisons by component ("1.10" is newer than "1.9").
    static inline float& saveVersionOld = State().saveVersionOld;
    static inline bool& isNewAppVersion = State().isNewAppVersion;

    // ---- Tower, talent and enemy sections ----
    static inline Table<std::string, int>& talentWallDict = State().talentWallDict;
    static inline Table<std::string, int>& talentPieceDict = State().talentPieceDict;
    static inline Table<std::string, int>& talentUpLevelProgressDict = State().talentUpLevelProgressDict;
    // Older per-class talents of the "Tower" section; read, never written, not used.
    static inline Table<TowerClass, lf::OrderedDictionary<std::string, int>>& TowerTalentDict =
        State().TowerTalentDict;
    static inline std::optional<TextSet>& TowerUnlockHS = State().TowerUnlockHS;
    static inline std::optional<TextSet>& TowerOccupied = State().TowerOccupied;
    static inline std::optional<TextSet>& TowerShowHS = State().TowerShowHS;
    // Older tower powers of the "TowerInstance" section; read, never written, not used.
    static inline Table<std::string, int>& TowerPowerDict = State().TowerPowerDict;

    // ---- Hero section ----
    static inline Table<HeroClass, int>& HeroLevelDict = State().HeroLevelDict;
    static inline Table<HeroClass, int>& HeroExpDict = State().HeroExpDict;
    static inline Table<HeroClass, std::vector<int>>& HeroUnlockSuitDict = State().HeroUnlockSuitDict;
    static inline Table<HeroClass, int>& HeroWearkSuitDict = State().HeroWearkSuitDict;
    static inline Table<HeroClass, lf::OrderedDictionary<std::string, int>>& SkillLevelDict =
        State().SkillLevelDict;
    static inline Table<std::string, int>& allHeroLevelDict = State().allHeroLevelDict;
    static inline Table<HeroClass, std::vector<int>>& levelUpRewardGetDict = State().levelUpRewardGetDict;
    static inline Table<HeroClass, int>& heroStar = State().heroStar;
    static inline Table<HeroClass, int>& heroPieceDict = State().heroPieceDict;
    static inline int& HeroLevel = State().HeroLevel;

    // ---- Currency, prop and ad-counter sections ----
    static inline Table<ResourceType, int>& ResourceDict = State().ResourceDict;
    static inline Table<PropType, int>& PropDict = State().PropDict;

    // ---- Special-sale section ----
    static inline Table<std::string, OutletIfo>& SpSellDict = State().SpSellDict;
    static inline const std::string topStr = "SpSell_";

    static inline std::optional<TextSet>& EnemyMeetHS = State().EnemyMeetHS;
    static inline Table<AdRelatedContent, int>& AdRelatedDic = State().AdRelatedDic;

    // ---- Stage, climb and daily sections ----
    static inline Table<int, lf::OrderedDictionary<int, StageStatus>>& StageDict = State().StageDict;
    static inline Table<std::string, int>& ClimbDict = State().ClimbDict;
    static inline int& DailyProgressIndex = State().DailyProgressIndex;
    static inline int& DailyMapIndex = State().DailyMapIndex;

    // ---- Farm quest store (saved as the section "Quest", after the sixteen others) ----
    // Entries "FarmAdCount" ("TempCount"), "SpTaskDone" ("IsDone"), "GuideTask" ("IsDone") and one entry
    // per task in progress, keyed quest id + "_" + running number, with "Begin" and "Tower".
    static inline Table<std::string, lf::OrderedDictionary<std::string, std::string>>& QuestDict =
        State().QuestDict;
    // The running number of task keys; starts at 0 every launch (see tempCount).
    static inline int& currCount = State().currCount;

    // ---- Achievement, daily-task and new-player sections ----
    static inline Table<std::string, TaskSave>& DailyTaskDict = State().DailyTaskDict;
    static inline Table<std::string, lf::OrderedDictionary<std::string, int>>& AchievementDict =
        State().AchievementDict;

    // ---- Progress section ----
    static inline Table<std::string, int>& guidePhaseDict = State().guidePhaseDict;
    static inline Table<std::string, lf::DateTime>& timeDict = State().timeDict;
    static inline Table<SectionMap, int>& sectionProcessDict = State().sectionProcessDict;
    static inline HeroClass& currHero = State().currHero;
    static inline int64_t& playerFighting = State().playerFighting;
    static inline int& currSelectChapter = State().currSelectChapter;
    static inline int& currSelectStage = State().currSelectStage;
    static inline int& firstChapterStatus = State().firstChapterStatus;
    static inline bool& NoFightingSystem = State().NoFightingSystem;
    static inline int& signInIndex = State().signInIndex;
    static inline bool& feelbacked = State().feelbacked;
    static inline bool& feelbackStage = State().feelbackStage;
    static inline bool& haveBuyNewBoyGift = State().haveBuyNewBoyGift;
    static inline bool& useSound = State().useSound;
    static inline bool& useBGM = State().useBGM;
    static inline bool& useVibrate = State().useVibrate;
    static inline bool& challengeOn = State().challengeOn;
    static inline bool& superSpeed = State().superSpeed;
    // The language of the texts; Unknown (42) until start-up takes the system language. Never saved.
    static inline lf::SystemLanguage& useLanguage = State().useLanguage;
    static inline bool& comicEnd = State().comicEnd;
    static inline int& maxChapter = State().maxChapter;
    static inline int& maxStage = State().maxStage;
    static inline int& maxStageStatus = State().maxStageStatus;
    static inline int& totalStar = State().totalStar;
    static inline int& totalClearB = State().totalClearB;
    static inline int& totalClearC = State().totalClearC;
    static inline int& totalTTLv = State().totalTTLv;
    static inline int& totalQuestCompleted = State().totalQuestCompleted;
    static inline int& heroShow = State().heroShow;
    static inline Table<UnlockNode, bool>& unlockNodeDict = State().unlockNodeDict;
    static inline std::vector<int>& superGet = State().superGet;
    static inline std::vector<int>& normalGet = State().normalGet;
    static inline std::optional<std::string>& passVersion = State().passVersion;
    static inline bool& havePass = State().havePass;

    static inline lf::DateTime& firstEntryTime = State().firstEntryTime;
    static inline int& propUseTime = State().propUseTime;
    static inline int& adWatchTime = State().adWatchTime;
    static inline lf::OrderedDictionary<BattlePassType, BPGetInfomation>& dictBPGetMsg = State().dictBPGetMsg;

    // ================= Profile store and save file =================

    // Files beside the profile in the persistent data folder.
    static constexpr const char* kDataFile = "Data";
    static constexpr const char* kRejectedFile = "Data.rejected";
    // A save file larger than this is no profile: it is rejected unread (kept aside, never parsed).
    static constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;
    // Rejected files kept aside at most: "Data.rejected", then "Data.rejected.1", ".2" and so on; the
    // oldest goes once there are more.
    static constexpr int kKeptRejected = 10;

    // Reads and checks the save file and fills the store. Results:
    //    0  no profile: no file (created holding "{}" when the folder can be written), "{}" or empty;
    //    1  loaded;
    //   -1  rejected as a whole, loaded with a bad entry that a section reader flagged (the rest is used),
    //       or not read at all.
    // A file is rejected only when it was read and failed its digest or its JSON, or is far larger than any
    // profile; it is first copied aside under a new name ("Data.rejected", then "Data.rejected.1", ...,
    // never replacing one), and only then does NeedsNewPlayerSeed answer true. A file that cannot be read
    // (permissions, an I/O error, a folder or a pipe in its place; never waited on), a rejected or flagged
    // file that cannot be copied aside, a folder that cannot be written and a refused salt setting all
    // leave the file untouched and make this run keep its profile in memory only (InMemoryOnly), with a
    // plain-English line in Notices. Never throws.
    static int Load();
    // Serialises the whole store and replaces "Data": the text goes to "Data.tmp" in the same folder, is
    // flushed and synced, and is then renamed over "Data", so a failed write keeps the last good profile
    // and leaves no temporary file. Refused with a warning before the profile has been loaded, in a run
    // that keeps its profile in memory only, when the digest cannot be computed, and when the text would
    // not pass its own check on the next load.
    static void Write();
    static void LoadSaveData();
    static bool CheckLocalFile(const std::string& fileName);
    // Deletes the save file; the store in memory is unchanged.
    static void ClearData();
    // The short upper-case MD5 text of `password`; and the same of value + tag. The empty text when the
    // digest cannot be computed (logged); the file's own steps use TryDigest.
    static std::string MD5Operction(std::string_view password);
    static std::string MD5BC(std::string_view value, std::string_view tag);
    // The digest the file carries for a JSON text; none when MD5 fails.
    static std::optional<std::string> TryDigest(std::string_view json);
    static std::string Digest(std::string_view json);
    // The five-character salt of the digest: the environment variable LANTERNFIELD_SAVE_SALT when set,
    // otherwise the built-in default. A file written with one salt is rejected under another.
    static std::string SaveSalt();
    // Why the salt setting is refused, in plain English (never naming the salt): set but empty, not UTF-8
    // text, or of another length than the built-in salt. None when unset or usable. The desktop program
    // refuses to start on it; Load keeps the run in memory on it.
    static std::optional<std::string> SaltProblem();

    // True after a load that found no profile (result 0) or whose file was rejected as a whole and kept
    // aside: start-up then seeds a new player as on a first start. Nothing else is a reason to seed.
    static bool NeedsNewPlayerSeed();
    // Whether this run keeps its profile in memory only (see Load); every Write is then refused.
    static bool InMemoryOnly();
    // What the last load found wrong with the file or the folder, in plain English, for start-up to put
    // on the error stream once.
    static const std::vector<std::string>& Notices();
    // Seeds the new player's profile and writes it: hero Girl unlocked (star 1, level 1, skills HS1001
    // and HS1002 at 1, overall hero level 1), tower T201 unlocked, talent TTW305 at wall level 1, the three
    // props at 0, the default skins, fighting power 0, current hero Girl, first-chapter status 1, the
    // running app version and the first-login time.
    static void SeedNewPlayer();

    // The section table: the sixteen sections that every write holds, in write order. The farm store's
    // section "Quest" follows them whenever the store exists.
    static const std::vector<std::string>& SectionOrder();
    // The store as the file's JSON text (what Write hashes and writes).
    static std::string BuildJson();
    // The file text's parts: the JSON is everything up to its last closing brace, then "|" and the digest,
    // then, when present, "|" and the version (neither holds "|" or "}"). False for any other shape.
    static bool SplitFileText(std::string_view text, std::string_view& json, std::string_view& digest,
                              std::optional<std::string_view>& version);
    // The version as the file writes it: the shortest decimal text ("2.8", "-1").
    static std::string VersionText(float version);

    // The file step that puts the flushed temporary file in place of the target. Tests replace it to
    // simulate a crash or a full disk before the rename; an empty function restores the default (rename).
    using FileReplacer = SaveDataHooks::FileReplacer;
    static void SetFileReplacer(FileReplacer replacer);
    // Tests only: a fault planted in the file steps (see ProfileDisk); empty for none.
    static void SetFileFault(ProfileDisk::Fault fault);
    // Tests only: the MD5 routine the digest uses; empty for lf::Md5.
    static void SetMd5(SaveDataHooks::Md5Text md5);
    // Whether a write also asks the system to put the file on the disk before the rename (on by default).
    // Off, the rename still replaces "Data" only with a complete file, but a power loss may lose the
    // newest write; tests that write hundreds of files turn it off for speed.
    static void SetSyncToDisk(bool sync);

    // Writes counted since the last engine reset (refused writes included).
    static int WriteCount();

    // ================= Migration of older profiles (SaveDataMigration.cpp) =================
    // Start-up runs it once, between Load and the Write that stamps the running version, when the file is
    // of an older version (isNewAppVersion): each step below applies to files older than its version.
    static void ReWriteVersionToCurrVersion();
    // Below 1.2: every talent-wall level halved (rounded up, at most the wall's cap), then the recount.
    static void TalentLvUpdate();
    // The total of the talent-wall levels, stored as totalTTLv and as achievement A007's value when it
    // grew or with `force`.
    static void CheckTowerTalentAchievement(bool force);
    // Below 1.7: the overall hero level from the per-hero levels, and the shared skill levels they unlock.
    static void GetMaxHeroLevel();
    // Below 2.3: an owned single pass becomes the five chapter passes.
    static void CheckOldBP();
    // Below 2.8: RollBackHeroLevel, AbandonNormlAndSuperTalent, SaveTowerStar, FreshSpSell.
    static void RollBackLevel();
    static void RollBackHeroLevel();
    static void AbandonNormlAndSuperTalent();
    static void SaveTowerStar();
    static void FreshSpSell();

    // ================= Progress section =================
    static void SaveGuideInfo(const std::string& guideKey);
    static bool GetGuideInfo(const std::string& guideKey);

    static void SaveTime(SaveTimeEnum adClass);
    static void SaveTime(SaveTimeEnum adClass, const lf::DateTime& dateTime);
    static lf::DateTime GetSaveTime(SaveTimeEnum adClass);
    static void SaveFortuneADTime();
    static lf::DateTime GetFortuneADTime();
    static void SaveShopADTime(const lf::DateTime& dateTime);
    static lf::DateTime GetShopADTime();
    static void SaveAdvancedTime();
    static lf::DateTime GetAdvancedTime();
    static void SaveUpdateQuest();
    static lf::DateTime GetUpdateQuest();

    static void SaveProcessInfo(SectionMap secKey, int count);
    // The chapter's count, 0 when the table or the key is missing.
    static int GetProcessInfo(SectionMap secKey);

    static int GetCurrSelectChapter();
    static void SaveCurrSelectChapter(int value);
    static int GetCurrSelectStage();
    static int GetMaxUnlockChapter();
    static int GetHeroShow();
    static void SaveHeroShow(int value);
    static void SavePlayerFighting(int value);
    static int64_t GetPlayerFighting();
    static void CalculateFighting();

    static bool GetNodeIsUnlock(UnlockNode nodeType);
    static void SaveNodeUnlock(UnlockNode nodeType);

    static bool CheckSuperPassGet(int index);
    static bool CheckNormalPassGet(int index);
    static bool SaveSuperPassGet(int index);
    static bool SaveNormalPassGet(int index);
    static std::string GetBattlePassVersion();
    static void SaveBattlePassVersion(const std::string& version);
    static void SaveHavePass(bool have);
    static bool CheckHavePass();

    static void LoadProcessInfo(const ProfileJson::Entries& dict);
    static void WriteProcessInfo(ProfileJson::Sections& saveData);

    // ================= Hero section =================
    static bool CheckHeroUnlock(HeroClass heroClass);
    // The stored level capped at 50; 0 when missing.
    static int GetHeroLevel(HeroClass classT);
    static int GetHeroLevel();
    static void SaveHeroLevel(HeroClass classT, int levelSet, bool reCalculate);
    static bool SaveHeroLevel(int level);
    static void GetUnlockHero(std::vector<HeroClass>& unLockHeros);
    static int GetHeroStar(HeroClass heroClass);
    static void SaveHeroStar(HeroClass heroClass, int star);
    static int GetHeroPiece(HeroClass heroClass);
    static void SaveHeroPiece(HeroClass heroClass, int piece);
    static void SaveDefaultSuit();
    static bool CheckSKinUnlock(HeroClass classT, int index);
    static void SaveHeroSuit(HeroClass classT, int index);
    static void SaveHeroWearSuit(HeroClass classT, int index);
    static int GetHeroWearSuit(HeroClass classT);
    static void SaveHeroSkillLevel(HeroClass classT, const std::string& sklID, int sklLv);
    static int GetHeroSkillLevel(HeroClass classT, const std::string& sklID);
    static void SaveSkillLevel(const std::string& skillID, int skillLv);
    static int GetSkillLevel(const std::string& skillID);

    static void LoadHeroLevel(const ProfileJson::Entries& dict);
    static void WriteHeroData(ProfileJson::Sections& saveData);

    // ================= Currency, prop and ad-counter sections =================
    static int GetResourceCount(ResourceType classR);
    // Stores CountSet; the change and the flag are the caller's own bookkeeping.
    static void SaveResourceCount(ResourceType classR, int CountSet, int changeValue, bool buildCost);
    static int GetPropCount(PropType classR);
    static void SavePropCount(PropType classR, int CountSet);
    static int GetADRelatedCount(AdRelatedContent classR);
    static void SaveADRelatedCount(AdRelatedContent classR, int CountSet);

    static void LoadResourceCount(const ProfileJson::Entries& dict);
    static void LoadPropCount(const ProfileJson::Entries& dict);
    static void LoadADRelatedCount(const ProfileJson::Entries& dict);
    static void WriteResourceData(ProfileJson::Sections& saveData);
    static void WritePropData(ProfileJson::Sections& saveData);
    static void WriteADRelatedData(ProfileJson::Sections& saveData);

    // ================= Special-sale section =================
    static void SaveSpRandom(const std::vector<OutletIfo>& outLets);
    static void SaveSpBuy(int index);
    static bool GetSpSellState(int index);
    // Every cell by its position; none while there is no sale.
    static std::optional<lf::OrderedDictionary<int, OutletIfo>> GetAllSpSell();

    static void LoadSpSell(const ProfileJson::Entries& dict);
    static void WriteSpSell(ProfileJson::Sections& saveData);

    // ================= Tower, talent and enemy sections =================
    // Talent wall: these read and write the tables as they stand (no load first).
    static int GetTalentWallLevel(const std::string& talentId);
    // Sets the level (adding the talent when new); with reCalculate, recomputes the fighting power.
    static void SaveTalentWallLevel(const std::string& talentId, int level, bool reCalculate);
    static int GetTalentUpProgress(const std::string& talentId);
    static void SaveTalentUpProgress(const std::string& talentId, int progress);
    static int GetTowerTalentPieceCount(const std::string& talentId);
    static void SaveTowerTalentPieceCount(const std::string& talentId, int count);
    // The ids that have a wall level, in table order; none when the table is missing.
    static void GetAllUnlockTalent(std::optional<std::vector<std::string>>& talentIds);
    // True when the wall table is not empty and holds the id.
    static bool CheckTalentLock(const std::string& talentId);

    // Towers. Those that load first: every one below except GetUnlockTower and the tower-show pair.
    // Adds an unlocked tower; an id containing "HS" (a hero's tower form) is ignored.
    static void SaveTowerUnlock(const std::string& towerId);
    static bool GetTowerUnlock(const std::string& towerId);
    static bool CheckTowerUnlock(const std::string& towerId);
    // A copy of the unlocked towers in ascending text order; creates the empty set when missing.
    static std::vector<std::string> GetUnlockTower();
    // The unlocked set itself; null when missing. Valid until the set next changes.
    static TextSet* GetAllTowerUnlock();
    // Removes from the list, in place, every id that is not unlocked.
    static void GetTowerUnlock(std::vector<std::string>& towerIds);
    // Keeps in the set only the unlocked ids.
    static void GetTowerUnlock(TextSet& towerIds);
    // True when some tower of the class (the catalogue's unlockable towers of that class) is unlocked.
    static bool CheckTowerClassUnlock(TowerClass towerClass);
    // The tuning asset's unlockable tower ids, in its order, without the unlocked ones.
    static TextSet GetAllLockedTalent();
    static void SaveOccupiedTower(const std::string& towerId);
    static void RemoveOccupiedTower(const std::string& towerId);
    // A copy of the towers away on farm tasks; none when the set is missing.
    static void GetOccupiedTower(std::optional<std::vector<std::string>>& towerIds);
    // Marks each unlocked tower named by a farm task in progress as occupied and clears the mark of every
    // other unlocked tower; with no unlocked tower, nothing changes.
    static void CheckTowerOccupied();
    static void SaveTowerShowCompleted(const std::string& towerId);
    static bool GetTowerShowIsCompleted(const std::string& towerId);

    // Enemies (all load first).
    static void SaveEnemyMeet(const std::string& enemyId);
    static bool GetEnemyMeet(const std::string& enemyId);
    static void GetEnemyMeet(std::vector<std::string>& enemyIds);
    static void GetEnemyMeet(TextSet& enemyIds);
    // The met set itself; null when missing. Valid until the set next changes.
    static TextSet* GetAllEnemyMeet();

    static void LoadTalentWall(const ProfileJson::Entries& dict);
    static void LoadTowerInstance(const ProfileJson::Entries& dict);
    static void LoadEnemyInstance(const ProfileJson::Entries& dict);
    // The older "Tower" section: per tower class, talent id -> level.
    static void LoadTowerLevel(const ProfileJson::Entries& dict);
    static void WriteTalentWall(ProfileJson::Sections& saveData);
    static void WriteTowerInstance(ProfileJson::Sections& saveData);
    static void WriteEnemyInstance(ProfileJson::Sections& saveData);

    // ================= Stage, climb and daily sections =================
    // The stored result of a stage; none when the chapter or the stage has none.
    static std::optional<StageStatus> GetStageStatus(int secIndex, int stageIndex);
    // Stores the result as given (the caller passes the better of old and new), keeps the star, barrier and
    // challenge totals, and moves the furthest mark forward.
    static void SaveStageStage(int secIndex, int stageIndex, int stageValue, bool clearBarrier,
                               bool clearChallenge);
    static void SaveClimbStage(int floor);
    // The floor reached; 0 while the climb mode was never opened.
    static int GetCurrClimbStage();
    static void SaveClimbAward(int count);
    static int GetCurrClimbAward();
    static void SaveClimbMap(int mapValue);
    // The next climb map; 11 when missing or -1.
    static int GetCurrClimbMap();
    // The daily values as they stand (no load first).
    static bool DailySystemIsUnlock();
    static void RefreshDaily(int mapIndex);
    static void SaveDailyStatus(int index, int mapIndex);
    static void GetDailyStatus(int& index, int& mapIndex);

    static void LoadStageStage(const ProfileJson::Entries& dict);
    static void LoadClimb(const ProfileJson::Entries& dict);
    static void LoadDaily(const ProfileJson::Entries& dict);
    static void WriteStageData(ProfileJson::Sections& saveData);
    static void WriteClimb(ProfileJson::Sections& saveData);
    static void WriteDaily(ProfileJson::Sections& saveData);

    // ================= Achievement, daily-task and new-player sections =================
    using AchievementRecord = lf::OrderedDictionary<std::string, int>;
    // The achievement's "Index" and "Value" map itself; null when absent. Valid until the table changes.
    static AchievementRecord* GetAchievementData(const std::string& achievementId);
    // The stored numbers; 0 for a missing key, 0 and 0 when the achievement is absent.
    static void GetAchievementData(const std::string& achievementId, int& index, int& value);
    static void SaveAchievement(const std::string& achievementId, int index, int value);
    // Sets "Index" only (a new entry starts with "Value" 0).
    static void SaveAchievement(const std::string& achievementId, int index);

    // Daily tasks: the store as it stands (no load first).
    static void ClearDailyTasks();
    // The stored task ids in their order; creates the empty store when missing.
    static std::vector<std::string> GetTaskIDs();
    // The stored record itself; null when absent. Valid until the store changes.
    static TaskSave* GetSingleDailyTask(const std::string& taskId);
    static void SaveSingleDailyTask(const std::string& taskId, int count);
    static void SaveSingelDailyTaskStatus(const std::string& taskId, DailyTaskState state);
    // The store itself (created when missing).
    static lf::OrderedDictionary<std::string, TaskSave>& GetAllTaskContent();

    // New-player values (no load first). The first-login time is set once; the counters only grow and
    // are saved only together with the time.
    static void SaveFistLoginTime();
    static lf::DateTime GetFirstLoginTime();
    static bool IsNewBoy();
    static void SavePropUse();
    static int GetPropUse();
    static void SaveADWatchTime();
    static int GetADWatchTime();
    // The milestones already sent (the entry "PointSent" of the section "ADPoint", absent in older files:
    // none sent). Saving one does not write the file.
    static bool IsADPointSent(AdjustPoint point);
    static void SaveADPointSent(AdjustPoint point);

    static void LoadAchievement(const ProfileJson::Entries& dict);
    static void LoadDailyTask(const ProfileJson::Entries& dict);
    static void LoadADPointInfo(const ProfileJson::Entries& dict);
    static void WriteAchievement(ProfileJson::Sections& saveData);
    static void WriteDailyTask(ProfileJson::Sections& saveData);
    static void WriteADPointInfo(ProfileJson::Sections& saveData);

    // ================= Battle-pass section (no load first) =================
    // The stored record itself; null when the pass has no entry. Valid until the table changes.
    static BPGetInfomation* GetBPInfo(BattlePassType passType);
    static int GetCurrBPLevel(BattlePassType passType);
    static int GetChapterPassResource(BattlePassType passType);
    static bool CheckHaveChapterBP(BattlePassType passType);
    static bool CheckChapterNormalGet(BattlePassType passType, int index);
    static bool CheckChapterSuperGet(BattlePassType passType, int index);
    // The setters create the pass's record when it has none.
    static void SaveHappyPass(BattlePassType passType, bool owned);
    static void SaveChapterPassResource(BattlePassType passType, int points);
    // Refuses (with an error) a level that is not higher than the stored one.
    static void SavePassLevel(BattlePassType passType, int level);
    // Refuse (with an error) an index already claimed; true when the claim was stored.
    static bool SaveNormalGetInfo(BattlePassType passType, int index);
    static bool SaveSuperGetInfo(BattlePassType passType, int index);
    static BPGetInfomation NewBPInfo();
    // "_" list texts: an empty text is an empty list; a piece that is not an integer is logged and skipped.
    static std::vector<int> strToList(std::string_view text);
    static std::string ListToStrSplit(const std::vector<int>& list);

    static void LoadBattlePassInfo(const ProfileJson::Entries& dict);
    static void WriteBattlePassInfo(ProfileJson::Sections& saveData);

    // ================= Farm quest store =================
    // The running number for a new task key: adds 1 to currCount and returns it.
    static int tempCount();
    // The tasks in progress in the store's order (the farm shows task i in its row i).
    static std::vector<QuestInfo> GetQuestInfo();
    // Removes the entries of the quest and of the quest it replaces, then adds the task under
    // questId + "_" + tempCount() with its begin time and the towers joined by "_" (empty for none). The new
    // entry takes the place freed last, so a task stored in exchange for another takes its row.
    static void SaveQuestInfo(const std::string& questId, const lf::DateTime& beginTime,
                              const std::optional<std::vector<std::string>>& useTower = std::nullopt,
                              const std::optional<std::string>& replaceId = std::nullopt);
    static void RemoveQuestInfo(const std::string& questId);
    static void SaveFarmAdCount(int count);
    static int GetFarmAdCount();
    static void SaveFarmSpTask(bool done);
    static bool GetFarmSpTask();
    static void SaveGuideTask();
    static bool GetGuideTask();
    // The task of the entry with exactly that key; none (with an error) when there is none.
    static std::optional<QuestInfo> GetSingleQuestInfo(const std::string& entryKey);
    // Adds the store as the section "Quest" when it exists; Write calls it after the sixteen sections.
    static void WriteQuest(ProfileJson::Sections& saveData);
    // Rebuilds the store from a "Quest" section, in the section's order. Task and flag entries are
    // copied as they are; the older slot-numbered layout ("0" to "3") is turned into task entries.
    static void LoadQuestInfo(const ProfileJson::Entries& dict);

    // ================= Store transactions (the section "Store", after the farm store) =================
    // The store transactions already granted, so a repeated answer of one is only consumed. Saving one
    // does not write the file; the grant's own write keeps it.
    static bool IsTransactionGranted(const std::string& transactionId);
    static void SaveTransactionGranted(const std::string& transactionId);
    static void WriteStore(ProfileJson::Sections& saveData);
    static void LoadStore(const ProfileJson::Entries& dict);

  private:
    static void ReadSections(const ProfileJson::Sections& sections);
    static std::filesystem::path Folder();
    static ProfileDisk Disk();
    // The load's ways out; each sets isInited and the result.
    static int Finish(int result);
    static int Unreadable(const std::filesystem::path& file, const std::string& reason);
    static int Reject(const std::filesystem::path& file, bool digestMismatch);
    // Copies the read file aside under the next free kept name; none (and the run in memory) when it
    // cannot.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file);
    static void KeepInMemory(const std::string& notice);

    static inline int& writeCount = State().writeCount;
    static inline bool& fileRejected = State().fileRejected;
    static inline int& lastLoadResult = State().lastLoadResult;
    static inline bool& inMemoryOnly = State().inMemoryOnly;
    static inline std::vector<std::string>& notices = State().notices;
    static inline SaveDataHooks& hooks = State().hooks;
};
