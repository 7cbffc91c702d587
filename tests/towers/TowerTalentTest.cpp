// The talent base: values by wall level, their texts and descriptions, the labels over a tower; the
// catalogue's queries; the cost table.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/TowerTalentCostCollection.h"
#include "foundation/text/RVLocalization.h"
#include "profile/SaveData.h"
#include "tests/foundation/ContentFolder.h"
#include "tests/support/EngineTest.h"
#include "towers/talents/TowerTalent.h"
#include "towers/talents/TowerTalent2011.h"
#include "towers/talents/TowerTalentCollection.h"

namespace {

using lf::test::ContentFolder;

// Checks talents first as plain objects filled by hand, then as assets loaded from JSON, then
// through the catalogue that lists them, and last the table that prices their upgrades. The
// fixture gives each test a content folder and loaded save data; tests write tables and assets
// into the folder, and the code under test reads them back by name. The catalogue fixture further
// down builds on this set-up and adds a small catalogue with a cost table. Wall levels, unlocks
// and piece counts go through SaveData, so the catalogue's answers depend on what a test saved
// before asking.
class TowerTalentTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content.emplace();
        // A fatal failure here keeps the test body from running, as the catalogue tests have no
        // meaning without save data.
        ASSERT_EQ(SaveData::Load(), 0);
    }
    // A text table in English with these keys and texts.
    void Texts(const std::vector<std::pair<std::string, std::string>>& texts) {
        // Two parallel columns: the text in row n of EN belongs to the key in row n of KEY, so
        // both lists must grow together.
        std::vector<std::string> keys, values;
        for (const auto& [key, text] : texts) {
            keys.push_back(key);
            values.push_back(text);
        }
        content->Table("ABLanguage/Common/KEY", "KEY", keys);
        content->Table("ABLanguage/Common/EN", "EN", values);
        // Chosen last, when both tables are there to be read.
        RVLocalization::ManualSetLanguage(lf::SystemLanguage::English);
    }
    // The id is only the file name; the JSON does not repeat it, and a loaded talent takes its id
    // from here.
    void Asset(const std::string& id, const std::string& json) const {
        content->Write("GameRes/ABPrefab/TowerTalent/Common/" + id + ".json", json);
    }
    // Optional so that the folder is created in SetUp, after the engine's own set-up, and not with
    // the fixture object.
    std::optional<ContentFolder> content;
};

TEST_F(TowerTalentTest, ValuesAreReadAtTheLevelsIndexTheLastEntryServingEveryLevelPastTheEnd) {
    TowerTalent talent;
    talent.value1List = {0.3f};
    talent.value2List = {1, 2, 3};
    talent.costList = {100, 200};
    for (int index = 0; index < 5; ++index) {
        EXPECT_FLOAT_EQ(talent.GetValue1(index), 0.3f) << "one entry serves all five levels";
        // The index counts from 0 and is held to the last entry: indexes 0, 1, 2 read 1, 2, 3, and
        // indexes 3 and 4 read 3 again.
        EXPECT_FLOAT_EQ(talent.GetValue2(index), index < 3 ? index + 1.0f : 3.0f) << index;
    }
    EXPECT_EQ(talent.GetCost(0), 100);
    // Costs follow the same rule: index 4 in a list of two reads the second entry.
    EXPECT_EQ(talent.GetCost(4), 200);
    EXPECT_FLOAT_EQ(talent.GetValue3(2), 0) << "an empty list reads as 0, never past its end";
}

TEST_F(TowerTalentTest, PercentTextsDropATrailingPointZero) {
    // The format p1 means a percent with one decimal, so 0.15 becomes 15.0% and is shortened to
    // 15%, while 15.5% keeps its decimal. An empty format gives the plain number.
    struct Case {
        float value;
        const char* format;
        const char* text;
    } cases[] = {
        {0.15f, "p1", "15%"}, {0.155f, "p1", "15.5%"}, {1.0f, "p1", "100%"},
        {0.15f, "", "0.15"},  {2.5f, "", "2.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TowerTalent::SubString(c.value, c.format), c.text) << c.value << " " << c.format;
    TowerTalent talent;
    talent.value1List = {0.2f};
    EXPECT_EQ(talent.GetValue1(0, "p1", true), "20%");
    // The last argument decides: when false, the p1 passed along is ignored.
    EXPECT_EQ(talent.GetValue1(0, "p1", false), "0.2") << "not a percent: the plain number";
}

TEST_F(TowerTalentTest, TheDescriptionFillsTheLevelsValuesAndLevelZeroReadsAsLevelOne) {
    Texts({{"DES", "Attack +{0}, {1} s, x{2}\\nnext line"}});
    TowerTalent talent;
    talent.descr = "DES";
    talent.value1List = {0.1f, 0.155f};
    talent.value2List = {3, 4};
    talent.value3List = {2};
    // Level 2 reads index 1: 0.155 and 4. The third list has one entry, so its 2 is used again.
    // The percent flag covers all three values, hence 400% and 200%.
    EXPECT_EQ(talent.GetMainDescr(2, 5, true), "Attack +15.5%, 400% s, x200%\nnext line");
    // Level 0 is a talent not yet owned. Taking it as level 1 keeps the index from becoming -1.
    EXPECT_EQ(talent.GetMainDescr(0, 5, true), talent.GetMainDescr(1, 5, true));
    EXPECT_EQ(talent.GetMainDescr(1, 5, false), "Attack +0.1, 3 s, x2\nnext line");
}

TEST_F(TowerTalentTest, TheStackingDescriptionShowsEachValueAndTheNextLevelsBetweenTheEnds) {
    Texts({{"DES", "{0} per stack, {1} stacks, {2}"}});
    TowerTalent2011 talent;
    talent.descr = "DES";
    talent.value1List = {0.02f, 0.03f, 0.04f};
    talent.value2List = {3, 3.7f, 4};
    talent.value3List = {0.5f};
    // Level 2 of 3 shows index 1 and index 2 of each list. The second value stays a plain number
    // even with the percent flag, and a list with one entry shows the same value on both sides of
    // the arrow.
    EXPECT_EQ(talent.GetMainDescr(2, 3, true), "3%->4% per stack, 3.7->4 stacks, 50%->50%");
    EXPECT_EQ(talent.GetMainDescr(3, 3, true), "4% per stack, 4 stacks, 50%") << "the last level alone";
    // Level 0 shows the values of level 1 alone, with no arrow to a next level.
    EXPECT_EQ(talent.GetMainDescr(0, 3, true), "2% per stack, 3 stacks, 50%");
}

TEST_F(TowerTalentTest, ALabelShowsForEveryRarityButLowWhereOnlyFiveNamedIdsShow) {
    Texts({{"NAME", "Thorns"}});
    struct Case {
        const char* id;
        TowerTalentRarity rarity;
        bool show;
        // Three outcomes: no value means nothing is listed, Out means the label is listed while
        // the talent is not shown as active, and any other value is the talent's own rarity.
        std::optional<TowerTalentRarity> label;
    } cases[] = {
        {"TTW107", TowerTalentRarity::lv1, true, TowerTalentRarity::lv1},
        {"TTW112", TowerTalentRarity::lv1, true, TowerTalentRarity::lv1},
        {"TTW108", TowerTalentRarity::lv1, true, std::nullopt},
        {"TTW108", TowerTalentRarity::lv2, true, TowerTalentRarity::lv2},
        {"TTW301", TowerTalentRarity::lv3, true, TowerTalentRarity::lv3},
        {"TTW108", TowerTalentRarity::lv1, false, TowerTalentRarity::Out},
    };
    for (const Case& c : cases) {
        TowerTalent talent;
        talent.id = c.id;
        talent.talentName = "NAME";
        talent.talentRarity = c.rarity;
        talent.talentLv = 3;
        std::vector<std::string> labels;
        std::vector<TowerTalentRarity> rarities;
        // Both lists are filled in step: the rarity at a position belongs to the label at the same
        // position. With show false the filter on low rarity does not apply, so TTW108 is listed
        // after all, as Out.
        talent.InitFocusShow(c.show, labels, rarities);
        if (!c.label) {
            EXPECT_TRUE(labels.empty()) << c.id;
            continue;
        }
        // The label is the translated name, a space and the talent's level.
        EXPECT_EQ(labels, std::vector<std::string>{"Thorns 3"}) << c.id;
        EXPECT_EQ(rarities, std::vector<TowerTalentRarity>{*c.label}) << c.id;
    }
    TowerTalent idle;
    // The highest rarity would pass the rarity rule, so the empty result cannot come from that
    // rule.
    idle.talentRarity = TowerTalentRarity::lv3;
    std::vector<std::string> labels;
    std::vector<TowerTalentRarity> rarities;
    idle.InitFocusShow(true, labels, rarities);
    EXPECT_TRUE(labels.empty()) << "a talent not attached shows nothing";
}

// The className in the JSON chooses the C++ type that is created. A name with no type behind it
// still loads, with the base behaviour, instead of failing.
TEST_F(TowerTalentTest, AnAssetLoadsAsItsKindWithItsOwnFieldsAndAnUnknownKindAsTheBase) {
    Asset("TTW700", R"({"className": "TowerTalent2011", "value1List": [0.1]})");
    Asset("TTW701", R"({"className": "TowerTalent2004", "buffNoEffect": false, "value1List": [0.1]})");
    Asset("TTW702", R"({"className": "TowerTalent9999", "value1List": [0.1]})");
    EXPECT_TRUE(std::dynamic_pointer_cast<TowerTalent2011>(TowerTalentCollection::GetAssetFormID("TTW700")));
    // A field that belongs to this kind alone must not get in the way of loading it.
    auto caster = TowerTalentCollection::GetAssetFormID("TTW701");
    ASSERT_TRUE(caster);
    EXPECT_EQ(caster->id, "TTW701");
    auto unknown = TowerTalentCollection::GetAssetFormID("TTW702");
    ASSERT_TRUE(unknown);
    // Compares the exact type, since a cast to the base would also succeed for any derived talent.
    EXPECT_EQ(typeid(*unknown), typeid(TowerTalent));
    // The name comes from the asset's text, not from the C++ type, so it survives the fallback to
    // the base.
    EXPECT_EQ(unknown->GetScrName(), "TowerTalent9999") << "the icon is the kind's class name";
}

// ---- The catalogue ----

class TalentCatalogueQueryTest : public TowerTalentTest {
  protected:
    void SetUp() override {
        TowerTalentTest::SetUp();
        // Key and value lists pair up by position: T201 belongs to TTW902. T101 stands in both the
        // change list and the special list with different values, so a test can tell which is
        // searched first. A collection left out of the JSON reads as an empty list.
        content->Write("GameRes/ABPrefab/TowerTalent/Common/Collection.json", R"({
            "changeKeyList": ["T101", "TT9"], "changeValueList": ["TTW900", "TTW901"],
            "generalList": ["TTW1", "TTW2", "TTW3"],
            "collection1List": ["TTW11"], "collection3List": ["TTW31", "TTW32"],
            "spTalentKeyList": ["T101", "T201", "T301"], "spTalentValueList": ["TTW901", "TTW902", "TTW903"]})");
        // Rarity 2 is the middle one, which ties these talents to the MidLevelCost rows below.
        for (const char* id : {"TTW1", "TTW3", "TTW11", "TTW31", "TTW32", "TTW901", "TTW902", "TTW903"})
            Asset(id, R"({"className": "TowerTalent1001", "talentRarity": 2, "value1List": [0.1]})");
        // TTW2 is there only from stage 10 on.
        Asset("TTW2", R"({"className": "TowerTalent1001", "targetStageCount": 10, "value1List": [0.1]})");
        catalogue = TowerTalentCollection::TCol();
        ASSERT_TRUE(catalogue);
        // Rows are found by position: the first prices the step to level 1 (5 pieces), the second
        // the step to level 2 (9 pieces). The other two lists stay empty.
        content->Write("GameRes/ABPrefab/TowerTalent/Common/TowerTalentCost.json", R"({
            "HighLevelCost": [], "LowLevelCost": [],
            "MidLevelCost": [{"upStarCostPiece": 5, "upStarCostType": 1, "upStarCostNum": 100,
                              "upLevelCostType": 1, "upLevelCostNum": 10},
                             {"upStarCostPiece": 9, "upStarCostType": 2, "upStarCostNum": 50,
                              "upLevelCostType": 1, "upLevelCostNum": 10}]})");
    }
    std::shared_ptr<const TowerTalentCollection> catalogue;
};

TEST_F(TalentCatalogueQueryTest, KindCodesTowerIdsAndOldIdsAreLookedUp) {
    // The answer is a code for the list an id stands in, though it is spelled like a talent id:
    // TTW3 for the general list, TTW2 for the special one, TTW1 for a collection. So the general
    // talent TTW2 gives TTW3.
    EXPECT_EQ(catalogue->CheckTalentType("TTW2"), "TTW3");
    EXPECT_EQ(catalogue->CheckTalentType("TTW902"), "TTW2");
    EXPECT_EQ(catalogue->CheckTalentType("TTW11"), "TTW1");
    EXPECT_EQ(catalogue->CheckTalentType("TTW555"), "TTW1") << "an id in no list";
    EXPECT_EQ(catalogue->GetSpTalentID("T201"), "TTW902");
    EXPECT_EQ(catalogue->GetSpTalentID("T999"), "");
    // The reverse of GetSpTalentID; a talent that belongs to no tower gives an empty string, not
    // an error.
    EXPECT_EQ(catalogue->GetTowerID("TTW903"), "T301");
    EXPECT_EQ(catalogue->GetTowerID("TTW1"), "");
    EXPECT_EQ(catalogue->GetIdFormTTToTTW("T101"), "TTW900") << "the change list before the tower pairs";
    EXPECT_EQ(catalogue->GetIdFormTTToTTW("T301"), "TTW903");
    EXPECT_EQ(catalogue->GetIdFormTTToTTW("TT9"), "TTW901");
    // An id in neither list comes back unchanged, so ids already in the new form can be passed
    // through.
    EXPECT_EQ(catalogue->GetIdFormTTToTTW("TTW5"), "TTW5");
}

TEST_F(TalentCatalogueQueryTest, ListsComeInCatalogueOrder) {
    using Ids = std::vector<std::string>;
    EXPECT_EQ(catalogue->GetALLLevelOneTalent(), (Ids{"TTW11", "TTW31", "TTW32"}));
    // The collections come before the general list here, and the special talents are left out; the
    // total list below starts with the general ones and ends with the special ones.
    EXPECT_EQ(catalogue->GetUnUsedTalentID(), (Ids{"TTW11", "TTW31", "TTW32", "TTW1", "TTW2", "TTW3"}));
    EXPECT_EQ(catalogue->GetTotalTalentID(),
              (Ids{"TTW1", "TTW2", "TTW3", "TTW11", "TTW31", "TTW32", "TTW901", "TTW902", "TTW903"}));
    EXPECT_EQ(catalogue->GetAllTalentNum(), 3);
    EXPECT_EQ(*catalogue->GetClassTalentListID(TowerClass::None), (Ids{"TTW1", "TTW2", "TTW3"}));
    EXPECT_TRUE(catalogue->GetClassTalentListID(TowerClass::Vegetable)->empty());
    // A class outside the enum gives a null pointer, unlike a known class without talents, which
    // gives an empty list. Callers have to test the pointer before reading it.
    EXPECT_EQ(catalogue->GetClassTalentListID(static_cast<TowerClass>(9)), nullptr);
    // Unlocked in reverse on purpose: the result follows the catalogue, not the order of
    // unlocking.
    SaveData::SaveTowerUnlock("T301");
    SaveData::SaveTowerUnlock("T101");
    EXPECT_EQ(catalogue->GetAllUnLockedSpTalent(), (Ids{"TTW901", "TTW903"}));
}

TEST_F(TalentCatalogueQueryTest, AnUnavailableOrMissingIdLeavesBothOutListsSoLevelsStayWithTheirAssets) {
    SaveData::SaveTalentWallLevel("TTW1", 1, false);
    SaveData::SaveTalentWallLevel("TTW2", 2, false);
    SaveData::SaveTalentWallLevel("TTW3", 3, false);
    TowerTalentCollection::Assets assets;
    std::vector<int> levels;
    // TTW2 needs stage 10 and drops out at 5. Its level 2 has to drop out with it, or TTW3 at
    // position 1 would be paired with level 2 instead of 3.
    catalogue->GetGeneralTalentListAsset(assets, levels, 5);
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0]->id, "TTW1");
    EXPECT_EQ(assets[1]->id, "TTW3");
    EXPECT_EQ(levels, (std::vector<int>{1, 3}));
    // The same two lists are passed again and end with three entries, so a call replaces their
    // contents and does not append.
    catalogue->GetGeneralTalentListAsset(assets, levels, 10);
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3})) << "available from its stage count on";
    catalogue->GetClassTalentListAsset(TowerClass::Fruit, assets, levels, 0);
    EXPECT_EQ(assets.size(), 2u);
    // An unknown class has to empty the lists too; otherwise the entries of the previous call
    // would be taken for its answer.
    catalogue->GetClassTalentListAsset(static_cast<TowerClass>(9), assets, levels, 0);
    EXPECT_TRUE(assets.empty() && levels.empty());
    std::shared_ptr<TowerTalent> special;
    // Level and availability start at values the call must overwrite, which shows that it sets
    // every output even when it finds nothing.
    int level = -1;
    bool available = true;
    catalogue->GetSpTalentAsset("T999", 0, special, level, available);
    EXPECT_FALSE(special);
    EXPECT_EQ(level, 0);
    EXPECT_FALSE(available) << "a tower without a special talent attaches none";
}

TEST_F(TalentCatalogueQueryTest, LockedTalentsAreTheSpecialOnesOffTheWallAndAskingChangesNothing) {
    using Ids = std::vector<std::string>;
    EXPECT_EQ(catalogue->GetAllLockedTalentID(), (Ids{"TTW901", "TTW902", "TTW903"})) << "an empty wall";
    Ids drawn = catalogue->GetLevelThreeTalent();
    drawn.clear();  // a reward roll takes entries out of its own copy
    // Any saved level puts the talent on the wall, which takes it off the locked list.
    SaveData::SaveTalentWallLevel("TTW902", 1, false);
    EXPECT_EQ(catalogue->GetAllLockedTalentID(), (Ids{"TTW901", "TTW903"}));
    // Asked a second time to show that the query filters a copy; taking entries out of the
    // catalogue's own list would change later answers.
    EXPECT_EQ(catalogue->GetAllLockedTalentID(), (Ids{"TTW901", "TTW903"}));
    EXPECT_EQ(catalogue->GetGeneralTalentListID(), (Ids{"TTW1", "TTW2", "TTW3"}));
    EXPECT_EQ(catalogue->GetSpTalentID("T201"), "TTW902");
}

TEST_F(TalentCatalogueQueryTest, TheWallsFoldersSortOwnedUpgradableCollectedAndMissingTalents) {
    SaveData::SaveTalentWallLevel("TTW901", 1, false);      // owned, no pieces
    SaveData::SaveTowerTalentPieceCount("TTW902", 5);       // unowned, pieces for its level-1 step (5)
    SaveData::SaveTowerTalentPieceCount("TTW903", 4);       // unowned, too few
    std::vector<std::string> collected, someButLocked, missing;
    // Enough pieces for the next step count as collected even before the talent is owned: TTW902
    // has 5 of 5, while TTW903 with 4 of 5 goes to the middle group.
    catalogue->GetAllCollectTalent(collected, someButLocked, missing);
    EXPECT_EQ(collected, (std::vector<std::string>{"TTW901", "TTW902"}));
    EXPECT_EQ(someButLocked, std::vector<std::string>{"TTW903"});
    EXPECT_TRUE(missing.empty());
    // Without a single piece the talent moves from the middle group to the missing one.
    SaveData::SaveTowerTalentPieceCount("TTW903", 0);
    catalogue->GetAllCollectTalent(collected, someButLocked, missing);
    EXPECT_EQ(missing, std::vector<std::string>{"TTW903"});
}

TEST_F(TalentCatalogueQueryTest, AStepTheCostTableCannotPriceIsRefusedNeverFree) {
    // The middle list has rows for levels 1 and 2 only; TTW901 is of the middle rarity.
    SaveData::SaveTowerTalentPieceCount("TTW901", 100);
    // Both balances and the 100 pieces lie far above any price in the table, so a refusal can only
    // come from the missing row.
    SaveData::SaveResourceCount(ResourceType::Gold, 100000, 100000, false);
    SaveData::SaveResourceCount(ResourceType::Diamond, 100000, 100000, false);
    EXPECT_TRUE(TowerTalentCollection::CheckTalentPieceAndResource("TTW901")) << "level 1: its row";
    // The saved level is the one already reached; the next query prices the level after it.
    SaveData::SaveTalentWallLevel("TTW901", 1, false);
    EXPECT_TRUE(TowerTalentCollection::CheckTalentPieceAndResource("TTW901")) << "level 2: its row";
    SaveData::SaveTalentWallLevel("TTW901", 2, false);
    // Cleared so that the message found below comes from the refused step.
    log.Clear();
    EXPECT_FALSE(TowerTalentCollection::CheckTalentPieceAndResource("TTW901")) << "no row for level 3";
    EXPECT_FALSE(TowerTalentCollection::CheckTalentOnlyPieceUp("TTW901"));
    // The message says that the upgrade cost table lacks level 3, so a gap in the data is reported
    // and not just refused.
    EXPECT_TRUE(log.Contains("天赋升级消耗表缺少等级3"));
    SaveData::SaveTalentWallLevel("TTW901", 5, false);
    EXPECT_FALSE(TowerTalentCollection::CheckTalentOnlyPieceUp("TTW901")) << "at the wall's cap";
}

// ---- The cost table ----

TEST(TalentCostTableTest, ARarityAndLevelChooseTheRowOrTheAllZeroRecord) {
    TowerTalentCostCollection table;
    for (int n = 1; n <= 5; ++n) {
        // The piece count tells the list and the level apart: n for low, 10 + n for middle, 20 + n
        // for high. A result of 12 can only be the middle list at level 2.
        table.AddItem(1, TalentUpCost{n, ResourceType::Gold, 100 * n, ResourceType::Gold, 10 * n});
        table.AddItem(2, TalentUpCost{10 + n, ResourceType::Gold, 200 * n, ResourceType::Gold, 20 * n});
        // Odd n is added as 3 and even n as 0, so the high list is complete and in order only if
        // both land in it.
        table.AddItem(n % 2 ? 3 : 0, TalentUpCost{20 + n, ResourceType::Diamond, 30 * n, ResourceType::Gold, 5});
    }
    struct Case {
        TowerTalentRarity rarity;
        int level;
        int pieces;  // 0: the all-zero record
    } cases[] = {
        {TowerTalentRarity::lv3, 5, 25}, {TowerTalentRarity::lv3, 1, 21}, {TowerTalentRarity::lv3, 6, 0},
        {TowerTalentRarity::lv2, 2, 12}, {TowerTalentRarity::lv1, 4, 4},  {TowerTalentRarity::Out, 1, 0},
        {TowerTalentRarity::All, 1, 0},
    };
    for (const Case& c : cases) {
        // Levels count from 1. Level 6 of five rows gives the all-zero record; unlike a talent's
        // values, the last row does not serve the levels beyond it.
        const TalentUpCost row = table.GetCostMsg(c.rarity, c.level);
        EXPECT_EQ(row.upStarCostPiece, c.pieces) << static_cast<int>(c.rarity) << " " << c.level;
        if (c.pieces == 0) {
            // Zero in every field means that there is no price, not that the step is free; callers
            // have to tell the two apart.
            EXPECT_EQ(row, TalentUpCost{}) << "every field 0";
        }
    }
    EXPECT_EQ(table.HighLevelCost.size(), 5u) << "floors 0 and 3 both go to the high list";
}

}  // namespace
