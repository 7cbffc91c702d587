// The section "Process": guide keys, time stamps, chapter defeat counts, totals, settings, the older single
// battle pass and the fighting power.
#include "profile/SaveData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/startup/Global.h"
#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

using lf::Debug;
using lf::TextFormat;

namespace {

// Lists the names under which times are saved: five fixed ones, then the names of SaveTimeEnum
// values 1 to 11. LoadProcessInfo and WriteProcessInfo both walk this list, so a stamp kept in
// timeDict under another key is neither written nor read back. The rest of the section works on
// shared SaveData fields and tables too: the loader fills them by entry name, savers and getters
// use them, and the writer builds the entries again.
const std::vector<std::string>& TimeKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {"UpdateQuest", "AdvancedChest", "ShopAD", "FortuneAD", "BornTime"};
        for (int i = 1; i <= 11; ++i)
            k.push_back(ProfileText::Enum(static_cast<SaveTimeEnum>(i)));
        return k;
    }();
    return keys;
}

// Leaves into untouched when the field is missing or unreadable, so the caller's current value
// acts as the default. Only unreadable text is logged.
void ReadInt(const SaveData::Fields& fields, const char* key, int& into, std::string_view entry) {
    if (const std::string* text = fields.Find(key)) {
        if (std::optional<int> value = ProfileText::ParseInt(*text))
            into = *value;
        else
            Debug::Log(TextFormat::Format("无效章节经历 : {0} {1}:{2}", entry, key, *text));
    }
}

void ReadBool(const SaveData::Fields& fields, const char* key, bool& into, std::string_view entry) {
    if (const std::string* text = fields.Find(key)) {
        if (std::optional<bool> value = ProfileText::ParseBool(*text))
            into = *value;
        else
            Debug::Log(TextFormat::Format("无效章节经历 : {0} {1}:{2}", entry, key, *text));
    }
}

// Does not load by itself: callers run LoadSaveData first, because a load with a Time entry
// replaces timeDict and would drop a stamp stored before it.
void StoreTime(const std::string& key, const lf::DateTime& value) {
    SectionFields::Ensure(SaveData::timeDict).Set(key, value);
}

// Loads first, then gives a default DateTime when the key or the whole table is missing.
lf::DateTime TimeOf(const std::string& key) {
    SaveData::LoadSaveData();
    return SaveData::timeDict ? SaveData::timeDict->ValueOr(key, lf::DateTime()) : lf::DateTime();
}

// Whether the pass reward `index` is among the claimed ones.
bool Claimed(const std::vector<int>& claimed, int index) {
    return std::find(claimed.begin(), claimed.end(), index) != claimed.end();
}

// Claims the pass reward `index` once: a second claim is refused with a log line.
bool Claim(std::vector<int>& claimed, int index) {
    if (Claimed(claimed, index)) {
        Debug::LogError("此奖励已经领取过了");
        return false;
    }
    claimed.push_back(index);
    return true;
}

}  // namespace

// The stored 0 carries no meaning; GetGuideInfo asks only whether the key is there.
void SaveData::SaveGuideInfo(const std::string& guideKey) {
    LoadSaveData();
    SectionFields::Ensure(guidePhaseDict).Set(guideKey, 0);
}

bool SaveData::GetGuideInfo(const std::string& guideKey) {
    LoadSaveData();
    if (!guidePhaseDict) return false;
    // This one key marks every guide as done, so it is tested before the requested key.
    if (guidePhaseDict->ContainsKey("GuidePass1.7")) return true;
    return guidePhaseDict->ContainsKey(guideKey);
}

void SaveData::SaveTime(SaveTimeEnum adClass) {
    LoadSaveData();
    StoreTime(ProfileText::Enum(adClass), Global::DateTimeNow());
}

void SaveData::SaveTime(SaveTimeEnum adClass, const lf::DateTime& dateTime) {
    LoadSaveData();
    // A date for which IsNever holds asks for the current time, so it is not stored as given.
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

// Replaces the chapter's count, which is saved as its Defeat field; it does not add to it.
void SaveData::SaveProcessInfo(SectionMap secKey, int count) {
    LoadSaveData();
    SectionFields::Ensure(sectionProcessDict).Set(secKey, count);
}

int SaveData::GetProcessInfo(SectionMap secKey) {
    LoadSaveData();
    return SectionFields::CountOf(sectionProcessDict, secKey);
}

int SaveData::GetCurrSelectChapter() {
    LoadSaveData();
    // A value of -1 means that nothing has been chosen yet and reads as 1.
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
    // Gives -1 for no choice and also for a number above Global::maxChapterCount. The stored
    // heroShow is not changed, so the writer still saves the original number.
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

// Works out the power as HeroLevel times a weight plus, for each listed talent, its level times
// the weight of its list. With example weights 10 and 2, hero level 5 and one general talent at
// level 3 give 50 + 6 = 56. The result is kept in playerFighting, so it goes stale when HeroLevel
// or a talent changes until this runs again.
void SaveData::CalculateFighting() {
    // With the system off the power is pinned to the largest 32-bit int and no configuration is
    // needed.
    if (NoFightingSystem) {
        playerFighting = 2147483647;
        return;
    }
    const GlobalConfig* config = Global::GetGlobalConfig();
    // Without the configuration the previous power stays in place.
    if (!config) {
        Debug::LogWarning("战力计算缺少全局配置");
        return;
    }
    const float base = config->fightingPerHeroLv * static_cast<float>(HeroLevel);
    // When no talent lists are available the sum stays 0 and the hero part still counts.
    float sum = 0;
    // The talent catalogue's lists, from the tower layer that registers them at start-up.
    if (std::optional<FightingTalentLists> lists = GameHooks::Get().TalentListsForFighting()) {
        for (const std::string& id : lists->general)
            sum += config->fightingPerTalentRarityLv1 * static_cast<float>(GetTalentWallLevel(id));
        for (const std::string& id : lists->special)
            sum += config->fightingPerTalentRarityLv2 * static_cast<float>(GetTalentWallLevel(id));
        for (const std::vector<std::string>& classList : lists->classes)
            for (const std::string& id : classList)
                sum += config->fightingPerTalentRarityLv3 * static_cast<float>(GetTalentWallLevel(id));
    }
    // The float total is truncated toward zero into a 32-bit int (clamped where it would not fit).
    const float total = base + sum;
    int value = 0;
    // NaN has to be caught first, as it fails both comparisons below and would reach the cast,
    // which is undefined for it. The literal 2147483647.0f rounds to 2147483648, so the next test
    // catches the first float that no longer fits an int; 2147483520, the float just below, still
    // does.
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
    SectionFields::Ensure(unlockNodeDict).Add(nodeType, true);
}

bool SaveData::CheckSuperPassGet(int index) {
    return Claimed(superGet, index);
}
bool SaveData::CheckNormalPassGet(int index) {
    return Claimed(normalGet, index);
}
// Super and normal rewards are kept in separate lists, so one index can be claimed once in each;
// false means it was claimed already.
bool SaveData::SaveSuperPassGet(int index) {
    return Claim(superGet, index);
}
bool SaveData::SaveNormalPassGet(int index) {
    return Claim(normalGet, index);
}
std::string SaveData::GetBattlePassVersion() {
    return passVersion.value_or(std::string());
}
// A repeated version is refused with an error, and a new one replaces the old. Neither the claimed
// lists nor havePass change here.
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
    // Entries are dispatched by name, in whatever order they come; an absent entry leaves its
    // fields and tables as they were.
    for (const auto& [entryKey, fields] : dict) {
        if (entryKey == "Guide") {
            guidePhaseDict.emplace();
            for (const auto& [key, text] : fields) {
                // A guide key survives a reload only if it contains GG or is exactly GuidePass1.7;
                // others are dropped without a log line.
                if (key.find("GG") == std::string::npos && key != "GuidePass1.7") continue;
                std::optional<int> value = ProfileText::ParseInt(text);
                // The key's presence is what counts; a bad value is kept as 0.
                if (!value) Debug::Log(TextFormat::Format("无效章节经历 : {0} {1}:{2}", entryKey, key, text));
                guidePhaseDict->Set(key, value.value_or(0));
            }
        } else if (entryKey == "Time") {
            timeDict.emplace();
            for (const std::string& key : TimeKeys()) {
                const std::string* text = fields.Find(key);
                if (!text) continue;
                if (std::optional<lf::DateTime> value = ProfileText::ParseDate(*text))
                    timeDict->Set(key, *value);
                else
                    Debug::Log(TextFormat::Format("无效章节经历 : {0} {1}:{2}", entryKey, key, *text));
            }
        } else if (entryKey == "GameCollection") {
            // A counter keeps its present value if its field is missing, which is a normal case
            // because the writer leaves out totals that are 0.
            ReadInt(fields, "TotalStar", totalStar, entryKey);
            ReadInt(fields, "TotalClearB", totalClearB, entryKey);
            ReadInt(fields, "TotalClearC", totalClearC, entryKey);
            ReadInt(fields, "TotalTTLv", totalTTLv, entryKey);
            ReadInt(fields, "TotalQC", totalQuestCompleted, entryKey);
            ReadInt(fields, "HeroShow", heroShow, entryKey);
            if (const std::string* text = fields.Find("MaxStage")) {
                std::vector<std::string> pieces = ProfileText::Split(*text, '_');
                // The pieces map by position: 3_5_1 gives maxChapter 3, maxStage 5 and
                // maxStageStatus 1. A shorter text such as 3_5 leaves the last one unchanged,
                // extra pieces are ignored, and a bad piece is logged without stopping the others.
                int* targets[] = {&maxChapter, &maxStage, &maxStageStatus};
                for (size_t i = 0; i < 3 && i < pieces.size(); ++i) {
                    if (std::optional<int> value = ProfileText::ParseInt(pieces[i]))
                        *targets[i] = *value;
                    else
                        Debug::Log(TextFormat::Format("无效章节经历 : {0} MaxStage:{1}", entryKey, *text));
                }
            }
        } else if (entryKey == "Section01" || ProfileText::ParseInt64(entryKey)) {
            // A chapter's defeat count; a chapter number outside SectionMap's table is logged and skipped.
            SectionFields::Ensure(sectionProcessDict);
            // The table exists by now even if this entry is skipped, and its existence alone lets
            // WriteProcessInfo write the totals.
            std::optional<SectionMap> section =
                SectionFields::ReadEnum<SectionMap>(entryKey, "Process", entryKey);
            if (!section) continue;
            // A missing Defeat field is logged like an unreadable one, with empty text, and stores
            // no count.
            const std::string* text = fields.Find("Defeat");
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
            if (const std::string* text = fields.Find("CurrHero")) {
                if (std::optional<HeroClass> hero =
                        SectionFields::ReadEnum<HeroClass>(*text, "Process", "OtherMsg/CurrHero"))
                    currHero = *hero;
                else
                    Debug::Log(TextFormat::Format("无效章节经历 : {0} CurrHero:{1}", entryKey, *text));
            }
            if (const std::string* text = fields.Find("Fighting")) {
                if (std::optional<int64_t> value = ProfileText::ParseInt64(*text))
                    playerFighting = *value;
                else
                    Debug::Log(TextFormat::Format("无效章节经历 : {0} Fighting:{1}", entryKey, *text));
            }
            ReadBool(fields, "NoFightingSystem", NoFightingSystem, entryKey);
            // Has to come after both the Fighting field and the flag are read, or the saved number
            // would replace the fixed maximum.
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
            // The table is replaced by what the save holds, and a pair is stored only when both
            // the node name and the flag can be read.
            unlockNodeDict.emplace();
            for (const auto& [key, text] : fields) {
                std::optional<UnlockNode> node =
                    SectionFields::ReadEnum<UnlockNode>(key, "Process", "UnlockNode/" + key);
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
                    for (int value : SectionFields::ParseIntPieces(text, key))
                        list.push_back(value);
                } else if (key == "PassVersion") {
                    passVersion = text;
                } else if (key == "HavePass") {
                    ReadBool(fields, "HavePass", havePass, entryKey);
                }
            }
        } else {
            // An entry name not handled above is only logged. Since the writer replaces the whole
            // section, such an entry is not carried into the next save.
            Debug::Log(TextFormat::Format("无效章节经历 : {0} ", entryKey));
        }
    }
}

void SaveData::WriteProcessInfo(Sections& saveData) {
    // Built as a separate set of entries and moved in at the end, so nothing of a Process section
    // already in saveData remains.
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

    // True when at least one of the three tables exists, even an empty one. Without them the
    // totals, MaxStage and the battle pass fields below are left out, while HeroShow, the settings
    // and OtherMsg are written regardless.
    const bool conditionA = sectionProcessDict || timeDict || guidePhaseDict;
    if (conditionA) {
        if (totalStar != 0) process["GameCollection"].Set("TotalStar", ProfileText::Int(totalStar));
        if (totalClearB != 0) process["GameCollection"].Set("TotalClearB", ProfileText::Int(totalClearB));
        if (totalClearC != 0) process["GameCollection"].Set("TotalClearC", ProfileText::Int(totalClearC));
        // The three numbers are joined in the order the loader expects, for example 3_5_1. While
        // maxChapter is 0 the stage and status are left out too.
        if (maxChapter != 0)
            process["GameCollection"].Set(
                "MaxStage", TextFormat::Format("{0}_{1}_{2}", maxChapter, maxStage, maxStageStatus));
        if (totalTTLv != 0) process["GameCollection"].Set("TotalTTLv", ProfileText::Int(totalTTLv));
        if (totalQuestCompleted != 0)
            process["GameCollection"].Set("TotalQC", ProfileText::Int(totalQuestCompleted));
        // An empty version and empty claim lists are left out, but havePass is stored as true or
        // false either way.
        if (passVersion && !passVersion->empty()) process["BattlePass"].Set("PassVersion", *passVersion);
        if (!superGet.empty()) process["BattlePass"].Set("SuperGet", ProfileText::IntList(superGet));
        if (!normalGet.empty()) process["BattlePass"].Set("NormalGet", ProfileText::IntList(normalGet));
        process["BattlePass"].Set("HavePass", ProfileText::Bool(havePass));
    }
    process["GameCollection"].Set("HeroShow", ProfileText::Int(heroShow));

    Fields& setting = process["Setting"];
    // Field names, odd spellings such as UseVirbrate and CommicEnd included, must match
    // LoadProcessInfo letter for letter, or the value is lost at the next load.
    setting.Set("UseSound", ProfileText::Bool(useSound));
    setting.Set("UseBGM", ProfileText::Bool(useBGM));
    setting.Set("UseVirbrate", ProfileText::Bool(useVibrate));
    setting.Set("ChallengeOn", ProfileText::Bool(challengeOn));
    setting.Set("SuperSpeed", ProfileText::Bool(superSpeed));

    Fields& other = process["OtherMsg"];
    other.Set("CurrHero", ProfileText::Enum(currHero));
    other.Set("Fighting", ProfileText::Int(playerFighting));
    other.Set("NoFightingSystem", ProfileText::Bool(NoFightingSystem));
    // Stored raw, so a -1 for nothing chosen comes back as -1 and the getters still turn it into
    // 1.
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
