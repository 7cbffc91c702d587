// The section "TalentWall": talent levels, pieces and upgrade progress; and the older "Tower" section
// (per-class talents), still read, never written.
#include "profile/SaveData.h"

#include "engine/text/TextFormat.h"
#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

using lf::TextFormat;

int SaveData::GetTalentWallLevel(const std::string& talentId) {
    return SectionFields::CountOf(talentWallDict, talentId);
}

// The level is stored before CalculateFighting runs, so the recalculation can work on the new
// value. A caller saving several levels in a row can pass false for all but the last and pay for
// one recalculation.
void SaveData::SaveTalentWallLevel(const std::string& talentId, int level, bool reCalculate) {
    SectionFields::Ensure(talentWallDict).Set(talentId, level);
    if (reCalculate) CalculateFighting();
}

int SaveData::GetTalentUpProgress(const std::string& talentId) {
    return SectionFields::CountOf(talentUpLevelProgressDict, talentId);
}

void SaveData::SaveTalentUpProgress(const std::string& talentId, int progress) {
    SectionFields::Ensure(talentUpLevelProgressDict).Set(talentId, progress);
}

int SaveData::GetTowerTalentPieceCount(const std::string& talentId) {
    return SectionFields::CountOf(talentPieceDict, talentId);
}

void SaveData::SaveTowerTalentPieceCount(const std::string& talentId, int count) {
    SectionFields::Ensure(talentPieceDict).Set(talentId, count);
}

// Two cases stay apart for the caller: no dictionary at all resets the optional, while an existing
// one without talents gives an empty list.
void SaveData::GetAllUnlockTalent(std::optional<std::vector<std::string>>& talentIds) {
    if (!talentWallDict) {
        talentIds.reset();
        return;
    }
    talentIds = talentWallDict->Keys();
}

// The presence of the key decides, not the level: a talent stored at level 0 still yields true.
bool SaveData::CheckTalentLock(const std::string& talentId) {
    return talentWallDict && !talentWallDict->Empty() && talentWallDict->ContainsKey(talentId);
}

// Replaces all three dictionaries before reading, so earlier values do not mix with the loaded
// ones. An entry missing from the section leaves its dictionary empty but existing.
void SaveData::LoadTalentWall(const Entries& dict) {
    talentWallDict.emplace();
    talentPieceDict.emplace();
    talentUpLevelProgressDict.emplace();
    if (const Fields* f = dict.Find("Talent"))
        SectionFields::ReadIntFields(*f, *talentWallDict, "Talent", true);
    if (const Fields* f = dict.Find("TalentPiece"))
        SectionFields::ReadIntFields(*f, *talentPieceDict, "TalentPiece", true);
    if (const Fields* f = dict.Find("UpLevelProgress"))
        SectionFields::ReadIntFields(*f, *talentUpLevelProgressDict, "UpLevelProgress", true);
}

// A dictionary counts here when it exists, even if it holds nothing; the section is left out when
// none of the three exists.
void SaveData::WriteTalentWall(Sections& saveData) {
    Entries entries;
    if (talentPieceDict) SectionFields::WriteIntFields(entries["TalentPiece"], *talentPieceDict);
    if (talentWallDict) SectionFields::WriteIntFields(entries["Talent"], *talentWallDict);
    if (talentUpLevelProgressDict)
        SectionFields::WriteIntFields(entries["UpLevelProgress"], *talentUpLevelProgressDict);
    if (!entries.Empty()) saveData.Set("TalentWall", std::move(entries));
}

void SaveData::LoadTowerLevel(const Entries& dict) {
    TowerTalentDict.emplace();
    for (const auto& [entryKey, fields] : dict) {
        std::optional<TowerClass> towerClass =
            SectionFields::ReadEnum<TowerClass>(entryKey, "Tower", entryKey);
        // A key that names no TowerClass costs only its own entry; the classes after it still
        // load.
        if (!towerClass) {
            SectionFields::Flag(TextFormat::Format("无效天赋存档 {0}", entryKey));
            continue;
        }
        lf::OrderedDictionary<std::string, int> talents;
        for (const auto& [key, text] : fields) {
            // "HS" is skipped anywhere in a key and without a flag, but "Level" and "Piece" must
            // match in full: "Level2" would go on to the parse below.
            if (key.find("HS") != std::string::npos || key == "Level" || key == "Piece") continue;
            if (std::optional<int> value = ProfileText::ParseInt(text))
                talents.Set(key, *value);
            else
                SectionFields::Flag(TextFormat::Format("无效炮塔天赋 {0}:{1}:{2}", entryKey, key, text));
        }
        // A class whose fields were all skipped or unreadable still gets an entry, with an empty
        // dictionary.
        TowerTalentDict->Set(*towerClass, std::move(talents));
    }
}
