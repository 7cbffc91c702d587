/*
 * Loads the older pass table and the five chapter tables, then tests their rows, the texts and the
 * sprites of the pass screens. Load keeps only the tables that loaded, keyed by name, and Check
 * turns each name back into a chapter number that selects the rules CheckRows applies. The
 * grantable rewards, text keys and sprite names are fixed lists here, so they have to be kept in
 * step with the code that grants or shows them.
 */
#include "tools/checker/BattlePassFamily.h"

#include <set>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/text/EnumNames.h"

namespace {

const std::string kBundle = BattlePassConfig::kBundle;
const std::string kAtlas = "ABAtlas/BattlePassAtlas";

// The zero is part of the literal, so the name has two digits only for chapters 1 to 9; Check
// relies on the last character being the whole chapter number.
std::string ChapterTable(int chapter) {
    return "BattlePassConfig0" + std::to_string(chapter);
}

// What the claim (PrizeHelper::GetBattlePassReward) can grant: the award's kind with an item key of it.
bool Grantable(const Award& award) {
    static const std::set<std::string> digits = {"1", "2", "3"};
    static const std::set<std::string> heroes = {"Girl", "Hero2", "Hero3", "Hero4", "Hero5"};
    const std::string& key = award.rewardThingType;
    switch (award.awardType) {
        // Currencies need no item, so their key is not looked at.
        case AwardType::Gold:
        case AwardType::Diamond:
            return true;
        case AwardType::Prop:
        case AwardType::Chest:
            return digits.count(key) > 0;
        case AwardType::NewTalent:
            // rfind from position 0 can match only at the start, which makes this a prefix test.
            return key.rfind("TTW", 0) == 0;
        case AwardType::Hero:
            return heroes.count(key) > 0;
        case AwardType::HeroPiece:
            return key == "HeroPiece00" || heroes.count(key) > 0;
        case AwardType::Skin:
            // The part before the first underscore must be a hero, and there must be an
            // underscore: "Girl_1" passes through "Girl". For a bare "Girl", find gives npos and
            // substr returns the whole key, so the second test is what rejects it.
            return heroes.count(key.substr(0, key.find('_'))) > 0 && key.find('_') != std::string::npos;
        default:
            return false;
    }
}

// The sprites the pass screens ask of the atlas: the carousel's backgrounds, the cells' frames, and each
// pass's art by its type text.
std::vector<std::string> NamedSprites() {
    std::vector<std::string> names;
    for (int chapter = 1; chapter <= 5; ++chapter)
        names.push_back("bp_5" + std::to_string(chapter));
    // Gives "bp_5501" to "bp_5506", apart from the backgrounds "bp_51" to "bp_55" above.
    for (int frame = 1; frame <= 6; ++frame)
        names.push_back("bp_550" + std::to_string(frame));
    for (int chapter = 1; chapter <= 5; ++chapter) {
        // The chapter number doubles as the enum value. A value without a name gives an empty
        // prefix, so the bare suffixes would be looked up in the atlas.
        const std::string type(lf::EnumNames::NameOf(static_cast<BattlePassType>(chapter)).value_or(""));
        for (const char* suffix :
             {"Bp", "Resource", "Collect", "CollectShow", "TopBg", "Free", "Bg_01", "Bg_02", "Des", "Des_01",
              "Des_02", "Line", "Teng", "Detail_Bg", "Detail_TopFg"})
            names.push_back(type + suffix);
    }
    return names;
}

}  // namespace

void BattlePassFamily::Load(ContentIndex& index, ContentProblems& problems) {
    std::vector<std::string> names = {BattlePassConfig::kOlderName};
    for (int chapter = 1; chapter <= 5; ++chapter)
        names.push_back(ChapterTable(chapter));
    for (const std::string& name : names) {
        // Only a table that loaded is stored, which is why Check can dereference every entry
        // without a null test.
        if (auto table = lf::AssetStore::Load<BattlePassConfig>(kBundle, name))
            tables_[name] = table;
        else
            problems.Add(kBundle + "/" + name, "", "the pass table is missing");
        index.ClaimAsset(kBundle, name + ".json");
    }
}

// Chapter 0 stands for the older table; 1 to 5 select the chapter rules. Problems do not stop the
// walk, so one row can give several lines.
void BattlePassFamily::CheckRows(const std::string& asset, const BattlePassConfig& table, int chapter,
                                 ContentProblems& problems) const {
    const int count = table.GetPassCount();
    if (count == 0) problems.Add(asset, "rewardList", "is empty: the pass has no levels");
    for (int i = 0; i < count; ++i) {
        const BattlePassReward& row = table.rewardList[static_cast<size_t>(i)];
        const std::string at = content::Index("rewardList", static_cast<size_t>(i));
        if (row.index != i)
            problems.Add(asset, at + ".index", "is not the row's position " + std::to_string(i));
        if (!Grantable(row.normalAward))
            problems.Add(asset, at + ".normalAward", "is no reward the claim grants");
        if (!Grantable(row.superAward))
            problems.Add(asset, at + ".superAward", "is no reward the claim grants");
        // Both awards share one line, reported against the row as a whole.
        if (row.normalAward.addValue < 1 || row.superAward.addValue < 1)
            problems.Add(asset, at, "a reward's amount is below 1");
        // Only the upper bound is tested: in a table of 30 rows, 29 passes and 30 is reported,
        // while a negative value passes as no preview.
        if (row.showIndex >= count) problems.Add(asset, at + ".showIndex", "names no row of the table");
        // In a chapter table each row's need stands alone and must be above 0. In the older table
        // it is compared with the row before, and an equal value counts as not rising; row 0 has
        // nothing to be compared with.
        if (chapter > 0) {
            if (static_cast<int>(row.bpr.resourceType) != chapter)
                problems.Add(asset, at + ".bpr.resourceType", "is not the chapter's pass");
            if (row.bpr.addValue <= 0) problems.Add(asset, at + ".bpr.addValue", "is not above 0");
            if (row.levelUpNeed <= 0) problems.Add(asset, at + ".levelUpNeed", "is not above 0");
        } else if (i > 0 && row.levelUpNeed <= table.rewardList[static_cast<size_t>(i - 1)].levelUpNeed) {
            problems.Add(asset, at + ".levelUpNeed", "does not rise above the row before");
        }
    }
}

void BattlePassFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    for (const auto& [name, table] : tables_) {
        // The last digit of the name is the chapter: "BattlePassConfig03" gives '3' - '0' = 3. The
        // older name has no digit at its end, so it is singled out first.
        const int chapter = name == BattlePassConfig::kOlderName ? 0 : name.back() - '0';
        CheckRows(kBundle + "/" + name, *table, chapter, problems);
    }
    for (const char* key : {"UIBattlePass_Name",
                            "UICommon_New",
                            "UIBattlePass_NeedsUnlock",
                            "UIBattlePass_Free",
                            "UIBattlePass_NextReward",
                            "UIBattlePass_BattlePass",
                            "UIBattlePass_StarReward",
                            "UIBattlePass_CurrentStar",
                            "UIBattlePass_CurrentStarDes",
                            "UIBPDetail_Privelege_0",
                            "UIBPDetail_Privelege_1",
                            "UIBPDetail_Privelege_2",
                            "UIBPDetail_GetBP",
                            "UIBPDetail_Describe",
                            "UIBattleBuyPass_GetPass",
                            "UIBattleBuyPass_GetPass_4Speed",
                            "UICommonShow_BattlePassUnlockCanGet",
                            "UICommonShow_StarCanGet",
                            "UI_UIGameText_ALREADYGET",
                            "UI_UIAchieveText_GET_PRIZE",
                            "UI_UICommonTipsText_DIAMOND_TITLE"})
        if (!index.HasTextKey(key))
            problems.Add("ABLanguage/Common/KEY", key, "the pass screens show this text");
    for (const std::string& sprite : NamedSprites())
        if (!index.HasSprite(kAtlas, sprite))
            problems.Add(kAtlas, sprite, "the pass screens name this sprite; the atlas does not list it");
}
