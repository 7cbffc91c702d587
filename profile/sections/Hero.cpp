// The section "Hero": levels, stars, pieces, skins and skill levels of the heroes.
#include "profile/SaveData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "foundation/log/LogHelper.h"
#include "foundation/startup/Global.h"
#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

using lf::Debug;
using lf::TextFormat;

// Treats a hero as unlocked when HeroLevelDict has a key for it, whatever the level;
// GetUnlockHero, the loader and the writer rely on the same rule. Per-hero data lives in parallel
// tables keyed by HeroClass, while HeroLevel and allHeroLevelDict hold values shared between
// heroes. LoadHeroLevel sorts text entries into these tables, and WriteHeroData gathers them
// again, one entry per hero.
bool SaveData::CheckHeroUnlock(HeroClass heroClass) {
    LoadSaveData();
    return HeroLevelDict && HeroLevelDict->ContainsKey(heroClass);
}

int SaveData::GetHeroLevel(HeroClass classT) {
    LoadSaveData();
    // The cap is applied on reading, so a stored level above Global::MaxHeroLevel is reported as
    // the maximum; a hero without a level reads as 0.
    return std::min(SectionFields::CountOf(HeroLevelDict, classT), Global::MaxHeroLevel);
}

// This overload reads the common HeroLevel, which is separate from the per-hero table and is not
// capped.
int SaveData::GetHeroLevel() {
    LoadSaveData();
    return HeroLevel;
}

// Saving a level for a hero that has none also unlocks it, since the key is what CheckHeroUnlock
// tests.
void SaveData::SaveHeroLevel(HeroClass classT, int levelSet, bool reCalculate) {
    LoadSaveData();
    auto& table = SectionFields::Ensure(HeroLevelDict);
    if (int* level = table.Find(classT))
        *level = levelSet;
    else
        table.Add(classT, std::clamp(levelSet, 0, Global::MaxHeroLevel));
    if (reCalculate) CalculateFighting();
}

// Only a rise is accepted: at 10, saving 11 returns true, while 10 or 9 logs an error and returns
// false. The fighting power is not recalculated here, so it stays as it was until
// CalculateFighting runs.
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
    // End is filtered out, so a stored key of that value does not reach the caller.
    for (const auto& [hero, level] : *HeroLevelDict)
        if (hero != HeroClass::End) unLockHeros.push_back(hero);
}

int SaveData::GetHeroStar(HeroClass heroClass) {
    return SectionFields::Ensure(heroStar).ValueOr(heroClass, 0);
}
void SaveData::SaveHeroStar(HeroClass heroClass, int star) {
    SectionFields::Ensure(heroStar).Set(heroClass, star);
}
int SaveData::GetHeroPiece(HeroClass heroClass) {
    return SectionFields::Ensure(heroPieceDict).ValueOr(heroClass, 0);
}
void SaveData::SaveHeroPiece(HeroClass heroClass, int piece) {
    SectionFields::Ensure(heroPieceDict).Set(heroClass, piece);
}

// Resets the whole table to one list per hero holding just skin 0, so skins unlocked before are
// dropped. Heroes are numbered from 1 up to and including HeroClassCount.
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

// For a hero without a list, saving skin 3 gives {0, 3}. Saving 0 in that case ends in the
// already-unlocked error, because 0 has just been added. The list keeps each skin once.
void SaveData::SaveHeroSuit(HeroClass classT, int index) {
    std::vector<int>* list = SectionFields::Ensure(HeroUnlockSuitDict).Find(classT);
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
    SectionFields::Ensure(HeroWearkSuitDict).Set(classT, index);
}

int SaveData::GetHeroWearSuit(HeroClass classT) {
    LoadSaveData();
    return SectionFields::CountOf(HeroWearkSuitDict, classT);
}

// The inner table is created on first use, so a skill can be saved for a hero without a level.
// WriteHeroData takes skills only from heroes with a level, so the skill is not written until the
// hero has one.
void SaveData::SaveHeroSkillLevel(HeroClass classT, const std::string& sklID, int sklLv) {
    LoadSaveData();
    SectionFields::Ensure(SkillLevelDict)[classT].Set(sklID, sklLv);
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
    // Only the last character of the ID matters: an ID ending in 12 gives HS2, shared with other
    // IDs that end in 2. GetSkillLevel builds the key the same way, so both must change together.
    const std::string key = std::string("HS") + skillID.back();
    int& stored = SectionFields::Ensure(allHeroLevelDict)[key];
    // Levels only rise; an equal level also falls through to the error.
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
    // Without an UnlockSuit entry each hero starts with skin 0. With one, only the heroes it names
    // get a list, and SaveHeroSuit creates a list for another hero when it is needed.
    if (!dict.ContainsKey("UnlockSuit")) SaveDefaultSuit();

    for (const auto& [entryKey, fields] : dict) {
        // The fixed entry names are handled first, since whatever is left is read as a hero's
        // name.
        if (entryKey == "Data") continue;
        if (entryKey == "Level") {
            if (const std::string* text = fields.Find("Value")) {
                if (std::optional<int> value = ProfileText::ParseInt(*text))
                    HeroLevel = *value;
                else
                    SectionFields::Flag(TextFormat::Format("无效英雄等级 {0}:{1}", entryKey, *text));
            }
            continue;
        }
        if (entryKey == "SkillLevel") {
            for (const auto& [key, text] : fields) {
                if (std::optional<int> value = ProfileText::ParseInt(text))
                    allHeroLevelDict->Set(key, *value);
                else
                    SectionFields::Flag(
                        TextFormat::Format("无效英雄技能等级 {0}:{1}:{2}", entryKey, key, text));
            }
            continue;
        }
        if (entryKey == "UnlockSuit") {
            for (const auto& [key, text] : fields) {
                std::optional<HeroClass> hero =
                    SectionFields::ReadEnum<HeroClass>(key, "Hero", "UnlockSuit/" + key);
                if (!hero) continue;
                // The list is rebuilt without duplicates or unreadable pieces: 0_2_2 gives {0, 2},
                // and 0_x_3 is flagged and gives {0, 3}. Empty text counts as no pieces and is
                // kept away from Split.
                std::vector<int> list;
                for (const std::string& piece :
                     text.empty() ? std::vector<std::string>{} : ProfileText::Split(text, '_')) {
                    std::optional<int> value = ProfileText::ParseInt(piece);
                    if (!value) {
                        SectionFields::Flag(TextFormat::Format("无效英雄时装 {0}:{1}", key, text));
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
        std::optional<HeroClass> hero = SectionFields::ReadEnum<HeroClass>(entryKey, "Hero", entryKey);
        if (!hero) {
            SectionFields::Flag(TextFormat::Format("无效英雄存档 {0}", entryKey));
            continue;
        }
        for (const auto& [key, text] : fields) {
            // Parsed once for each field, though RewardGet holds a joined list and ignores the
            // result.
            std::optional<int> value = ProfileText::ParseInt(text);
            if (key == "Level") {
                // Storing a level is what unlocks the hero; an unreadable level is flagged and
                // adds no key.
                if (value)
                    HeroLevelDict->Set(*hero, *value);
                else
                    SectionFields::Flag(TextFormat::Format("无效英雄等级 {0}:{1}", entryKey, text));
            } else if (key == "Exp") {
                if (value)
                    HeroExpDict->Set(*hero, *value);
                else
                    SectionFields::Flag(TextFormat::Format("无效英雄经验 {0}:{1}", entryKey, text));
            } else if (key == "WearSuit") {
                if (value)
                    HeroWearkSuitDict->Set(*hero, *value);
                else
                    SectionFields::Flag(TextFormat::Format("无效英雄时装 {0}:{1}", entryKey, text));
            } else if (key == "RewardGet") {
                // The hero's list is created even when the text is empty, and a bad piece costs
                // only itself.
                std::vector<int>& list = (*levelUpRewardGetDict)[*hero];
                for (const std::string& piece :
                     text.empty() ? std::vector<std::string>{} : ProfileText::Split(text, '_')) {
                    if (std::optional<int> got = ProfileText::ParseInt(piece))
                        list.push_back(*got);
                    else
                        SectionFields::Flag(
                            TextFormat::Format("无效英雄存档 {0}:{1}:{2}", entryKey, key, text));
                }
            } else if (key == "Star") {
                if (value) SectionFields::Ensure(heroStar).Set(*hero, *value);
            } else if (key == "HeroPiece") {
                if (value) SectionFields::Ensure(heroPieceDict).Set(*hero, *value);
            } else {
                // A field name not matched above is taken as a skill ID. The entry is made before
                // the value is checked, so an unreadable level still leaves the skill listed.
                int& level = (*SkillLevelDict)[*hero][key];
                if (value)
                    level = *value;
                else
                    SectionFields::Flag(
                        TextFormat::Format("无效英雄技能等级 {0}:{1}:{2}", entryKey, key, text));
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
    // The shared skill levels are written only once at least one hero is unlocked.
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
            // Skill IDs share the entry with the fixed names, so a skill must not be called Level,
            // Exp, WearSuit, RewardGet, Star or HeroPiece, or the loader would read it as that
            // field.
            if (SkillLevelDict)
                if (const auto* skills = SkillLevelDict->Find(heroClass))
                    for (const auto& [skill, skillLevel] : *skills)
                        fields.Set(skill, ProfileText::Int(skillLevel));
        }
    }
    // Pieces of a hero not unlocked yet (from chests, the sale, the wheel) are kept in an entry of their
    // own: without a "Level" field it leaves the hero locked at the next load.
    if (heroPieceDict)
        for (const auto& [heroClass, piece] : *heroPieceDict)
            if (!HeroLevelDict || !HeroLevelDict->ContainsKey(heroClass))
                hero[ProfileText::Enum(heroClass)].Set("HeroPiece", ProfileText::Int(piece));
    // The section is built apart and then set as a whole.
    saveData.Set("Hero", std::move(hero));
}
