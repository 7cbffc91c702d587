#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/containers/OrderedDictionary.h"
#include "engine/text/DateTime.h"
#include "features/BattlePassType.h"
#include "monetisation/ResourceType.h"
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
#include "units/HeroClass.h"
#include "units/PropType.h"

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
    // Older per-class talents of the "Tower" section, by the tower class's member name; read only.
    static Table<std::string, lf::OrderedDictionary<std::string, int>> TowerTalentDict;
    static std::optional<TextSet> TowerUnlockHS;
    static std::optional<TextSet> TowerOccupied;
    static std::optional<TextSet> TowerShowHS;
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

    // ---- Farm quest store (memory only) ----
    static Table<std::string, lf::OrderedDictionary<std::string, std::string>> QuestDict;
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
    // The language code of the texts; 42 means none chosen. Never saved.
    static int useLanguage;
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

    // The section table: the sixteen written sections in write order.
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
    // Whether the free reward at `levelIndex` of the pass was claimed; false without an entry. Reads the
    // store as it stands.
    static bool CheckChapterNormalGet(BattlePassType pass, int levelIndex);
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

    // ================= Other sections (their accessors come with their own owners) =================
    static int GetTalentWallLevel(const std::string& talentId);
    static void SaveTalentWallLevel(const std::string& talentId, int level, bool reCalculate);
    static void SaveTowerUnlock(const std::string& towerId);
    static bool GetTowerUnlock(const std::string& towerId);
    static void SaveClimbStage(int floor);
    static int GetCurrClimbStage();
    static void SaveClimbMap(int mapValue);
    static int GetCurrClimbMap();
    static bool DailySystemIsUnlock();
    static void RefreshDaily(int mapIndex);
    static void SaveFistLoginTime();
    static lf::DateTime GetFirstLoginTime();
    static bool IsNewBoy();

    static void LoadTalentWall(const ProfileJson::Entries& dict);
    static void LoadTowerInstance(const ProfileJson::Entries& dict);
    static void LoadEnemyInstance(const ProfileJson::Entries& dict);
    static void LoadTowerLevel(const ProfileJson::Entries& dict);
    static void LoadStageStage(const ProfileJson::Entries& dict);
    static void LoadClimb(const ProfileJson::Entries& dict);
    static void LoadDaily(const ProfileJson::Entries& dict);
    static void LoadAchievement(const ProfileJson::Entries& dict);
    static void LoadDailyTask(const ProfileJson::Entries& dict);
    static void LoadADPointInfo(const ProfileJson::Entries& dict);
    static void LoadBattlePassInfo(const ProfileJson::Entries& dict);
    static void WriteTalentWall(ProfileJson::Sections& saveData);
    static void WriteTowerInstance(ProfileJson::Sections& saveData);
    static void WriteEnemyInstance(ProfileJson::Sections& saveData);
    static void WriteStageData(ProfileJson::Sections& saveData);
    static void WriteClimb(ProfileJson::Sections& saveData);
    static void WriteDaily(ProfileJson::Sections& saveData);
    static void WriteAchievement(ProfileJson::Sections& saveData);
    static void WriteADPointInfo(ProfileJson::Sections& saveData);
    static void WriteBattlePassInfo(ProfileJson::Sections& saveData);
    static void WriteDailyTask(ProfileJson::Sections& saveData);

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
