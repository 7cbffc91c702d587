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
    using Table = std::optional<lf::OrderedDictionary<K, V>>;
    // A set of texts that keeps insertion order (the value is unused).
    using TextSet = lf::OrderedDictionary<std::string, bool>;

    // ---- Frame ----
    static bool isInited;
    static bool loadError;
    // The persistent data folder followed by "/"; set by Load.
    static std::optional<std::string> dataFilePath;
    // The app version text that Write stamps: "-1" until a file with a valid digest is loaded or a new
    // profile is seeded, then the running version.
    static std::string appVersion;
    // The version found in an older file: -1 none found, 0 a file without a version. The text form keeps
    // what the file said, for comparisons by component ("1.10" is newer than "1.9").
    static float saveVersionOld;
    static std::string saveVersionOldText;
    static bool isNewAppVersion;

    // ---- Tower, talent and enemy sections ----
    static Table<std::string, int> talentWallDict;
    static Table<std::string, int> talentPieceDict;
    static Table<std::string, int> talentUpLevelProgressDict;
    // Older per-class talents of the "Tower" section; read, never written, not used.
    static Table<TowerClass, lf::OrderedDictionary<std::string, int>> TowerTalentDict;
    static std::optional<TextSet> TowerUnlockHS;
    static std::optional<TextSet> TowerOccupied;
    static std::optional<TextSet> TowerShowHS;
    // Older tower powers of the "TowerInstance" section; read, never written, not used.
    static Table<std::string, int> TowerPowerDict;

    // ---- Hero section ----
    static Table<HeroClass, int> HeroLevelDict;
    static Table<HeroClass, int> HeroExpDict;
    static Table<HeroClass, std::vector<int>> HeroUnlockSuitDict;
    static Table<HeroClass, int> HeroWearkSuitDict;
    static Table<HeroClass, lf::OrderedDictionary<std::string, int>> SkillLevelDict;
    static Table<std::string, int> allHeroLevelDict;
    static Table<HeroClass, std::vector<int>> levelUpRewardGetDict;
    static Table<HeroClass, int> heroStar;
    static Table<HeroClass, int> heroPieceDict;
    static int HeroLevel;

    // ---- Currency, prop and ad-counter sections ----
    static Table<ResourceType, int> ResourceDict;
    static Table<PropType, int> PropDict;

    // ---- Special-sale section ----
    static Table<std::string, OutletIfo> SpSellDict;
    static inline const std::string topStr = "SpSell_";

    static std::optional<TextSet> EnemyMeetHS;
    static Table<AdRelatedContent, int> AdRelatedDic;

    // ---- Stage, climb and daily sections ----
    static Table<int, lf::OrderedDictionary<int, StageStatus>> StageDict;
    static Table<std::string, int> ClimbDict;
    static int DailyProgressIndex;
    static int DailyMapIndex;

    // ---- Farm quest store (saved as the section "Quest", after the sixteen others) ----
    // Entries "FarmAdCount" ("TempCount"), "SpTaskDone" ("IsDone"), "GuideTask" ("IsDone") and one entry
    // per task in progress, keyed quest id + "_" + running number, with "Begin" and "Tower".
    static Table<std::string, lf::OrderedDictionary<std::string, std::string>> QuestDict;
    // The running number of task keys; starts at 0 every launch (see tempCount).
    static int currCount;

    // ---- Achievement, daily-task and new-player sections ----
    static Table<std::string, TaskSave> DailyTaskDict;
    static Table<std::string, lf::OrderedDictionary<std::string, int>> AchievementDict;

    // ---- Progress section ----
    static Table<std::string, int> guidePhaseDict;
    static Table<std::string, lf::DateTime> timeDict;
    static Table<SectionMap, int> sectionProcessDict;
    static HeroClass currHero;
    static int64_t playerFighting;
    static int currSelectChapter;
    static int currSelectStage;
    static int firstChapterStatus;
    static bool NoFightingSystem;
    static int signInIndex;
    static bool feelbacked;
    static bool feelbackStage;
    static bool haveBuyNewBoyGift;
    static bool useSound;
    static bool useBGM;
    static bool useVibrate;
    static bool challengeOn;
    static bool superSpeed;
    // The language of the texts; Unknown (42) until start-up takes the system language. Never saved.
    static lf::SystemLanguage useLanguage;
    static bool comicEnd;
    static int maxChapter;
    static int maxStage;
    static int maxStageStatus;
    static int totalStar;
    static int totalClearB;
    static int totalClearC;
    static int totalTTLv;
    static int totalQuestCompleted;
    static int heroShow;
    static Table<UnlockNode, bool> unlockNodeDict;
    static std::vector<int> superGet;
    static std::vector<int> normalGet;
    static std::optional<std::string> passVersion;
    static bool havePass;

    static lf::DateTime firstEntryTime;
    static int propUseTime;
    static int adWatchTime;
    static lf::OrderedDictionary<BattlePassType, BPGetInfomation> dictBPGetMsg;

    // ================= Profile store and save file =================

    // Reads and checks the save file and fills the store: 0 no profile (no file, "{}" or empty text;
    // a missing file is created holding "{}"), 1 loaded, -1 rejected by the digest (nothing used) or
    // loaded with a bad entry that a section reader flagged (the rest used). A rejected file is first
    // kept beside the profile as "Data.rejected".
    static int Load();
    // Serialises the whole store and replaces "Data": the text goes to a temporary file in the same
    // folder, is flushed, and is then renamed over "Data", so a failed write keeps the last good profile.
    // Refused (with a warning) before the profile has been loaded, since it would replace the player's
    // file with an empty store.
    static void Write();
    static void LoadSaveData();
    static bool CheckLocalFile(const std::string& fileName);
    // Deletes the save file; the store in memory is unchanged.
    static void ClearData();
    // The short upper-case MD5 text of `password`; and the same of value + tag.
    static std::string MD5Operction(std::string_view password);
    static std::string MD5BC(std::string_view value, std::string_view tag);
    // The digest the file carries for a JSON text.
    static std::string Digest(std::string_view json);
    // The five-character salt of the digest: the environment variable LANTERNFIELD_SAVE_SALT when set,
    // otherwise the built-in default. A file written with one salt is rejected under another.
    static std::string SaveSalt();

    // True after a load that found no profile (result 0) or whose file was rejected as a whole (digest
    // mismatch, unreadable or not JSON): start-up then seeds a new player as on a first start.
    static bool NeedsNewPlayerSeed();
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

    // The file step that puts the flushed temporary file in place of the target. Tests replace it to
    // simulate a crash or a full disk before the rename; an empty function restores the default (rename).
    using FileReplacer =
        std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)>;
    static void SetFileReplacer(FileReplacer replacer);
    // Whether a write also asks the system to put the file on the disk before the rename (on by default).
    // Off, the rename still replaces "Data" only with a complete file, but a power loss may lose the
    // newest write; tests that write hundreds of files turn it off for speed.
    static void SetSyncToDisk(bool sync);

    // The talent catalogue's lists that the fighting power counts. The tower subsystem installs the
    // provider; without one, talents add nothing.
    using TalentListsProvider = std::function<std::optional<FightingTalentLists>()>;
    static void SetTalentListsProvider(TalentListsProvider provider);

    // Writes counted since the last engine reset (refused writes included).
    static int WriteCount();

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
    // Refuse (with an error) an index already claimed.
    static void SaveNormalGetInfo(BattlePassType passType, int index);
    static void SaveSuperGetInfo(BattlePassType passType, int index);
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

  private:
    static void Reset();
    static void ReadSections(const ProfileJson::Sections& sections);
    static void KeepRejected(const std::string& text);
    static bool WriteFileSafely(const std::filesystem::path& target, const std::string& text);
    static std::filesystem::path Folder();

    static int writeCount;
    static bool fileRejected;
    static int lastLoadResult;
    static FileReplacer fileReplacer;
    static bool syncToDisk;
    static TalentListsProvider talentListsProvider;
    static bool resetHooked;
};
