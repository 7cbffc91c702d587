// The section "BattlePass": the chapter battle passes.
#include "profile/SaveData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

using lf::Debug;

namespace {

// Finds or creates the record of one pass in dictBPGetMsg. The savers below go through it, so
// saving to an unknown pass starts from the NewBPInfo defaults, while the getters use Find and
// report null, 0 or false without adding anything. LoadBattlePassInfo fills the same table from
// text, and WriteBattlePassInfo writes it back field by field.
BPGetInfomation& PassEntry(BattlePassType passType) {
    if (BPGetInfomation* record = SaveData::dictBPGetMsg.Find(passType)) return *record;
    SaveData::dictBPGetMsg.Set(passType, SaveData::NewBPInfo());
    // Looks the element up again, because the value passed to Set was a temporary and cannot be
    // referred to afterwards.
    return *SaveData::dictBPGetMsg.Find(passType);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Each reward index may enter the list once. With {1, 2}, claiming 3 gives {1, 2, 3} and true;
// claiming 2 again logs an error, returns false and leaves the list alone.
bool Claim(std::vector<int>& list, int index) {
    if (Contains(list, index)) {
        Debug::LogError("此奖励已获取，存储出错");
        return false;
    }
    list.push_back(index);
    return true;
}

}  // namespace

// Points into the live table, so changes made through it are what the next write stores; null when
// the pass has no record.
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

// A level can only rise: at level 4, saving 5 is stored, while 4 or 3 is logged and ignored.
// PassEntry runs first, so even a refused call leaves a record behind.
void SaveData::SavePassLevel(BattlePassType passType, int level) {
    BPGetInfomation& record = PassEntry(passType);
    if (level <= record.currentLv) {
        Debug::LogError("将要存储的等级小于已有等级，请检查");
        return;
    }
    record.currentLv = level;
}

// NormalGet and SuperGet are separate lists, so the same index can be claimed once in each.
bool SaveData::SaveNormalGetInfo(BattlePassType passType, int index) {
    return Claim(PassEntry(passType).NormalGet, index);
}

bool SaveData::SaveSuperGetInfo(BattlePassType passType, int index) {
    return Claim(PassEntry(passType).SuperGet, index);
}

BPGetInfomation SaveData::NewBPInfo() {
    return BPGetInfomation{};
}

std::vector<int> SaveData::strToList(std::string_view text) {
    return SectionFields::ParseIntPieces(text, "BattlePass");
}

std::string SaveData::ListToStrSplit(const std::vector<int>& list) {
    return ProfileText::IntList(list);
}

// Records are replaced pass by pass; passes absent from dict keep what the table already holds.
void SaveData::LoadBattlePassInfo(const Entries& dict) {
    for (const auto& [entryKey, fields] : dict) {
        // A name that cannot be read as a BattlePassType is filed under none.
        BattlePassType pass = SectionFields::ReadEnum<BattlePassType>(entryKey, "BattlePass", entryKey)
                                  .value_or(BattlePassType::none);
        // A field missing from the entry keeps its NewBPInfo default.
        BPGetInfomation record = NewBPInfo();
        if (const std::string* text = fields.Find("SuperGet")) record.SuperGet = strToList(*text);
        if (const std::string* text = fields.Find("NormalGet")) record.NormalGet = strToList(*text);
        if (const std::string* text = fields.Find("CurrentLevel")) {
            // A level indexes the pass's rows: one below the first reads as none reached.
            record.currentLv = ProfileText::ParseInt(*text).value_or(0);
            // Text such as -3 parses as a number and gets past value_or, so the range needs its
            // own test; unreadable text has already become 0.
            if (record.currentLv < 0) {
                Debug::LogWarning("BattlePass " + entryKey + ": CurrentLevel " + *text + " read as 0");
                record.currentLv = 0;
            }
        }
        if (const std::string* text = fields.Find("HavePass"))
            record.havePass = ProfileText::ParseBool(*text).value_or(false);
        if (const std::string* text = fields.Find("ResourceNum"))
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
