/*
 * Checks the tower, enemy and talent parts of the profile: which towers are unlocked or occupied,
 * which were shown, which enemies were met, and the talent levels. The tests drive static SaveData
 * state through its save calls or loaders and compare getters, container order and section JSON.
 * Occupied marks depend on two other pieces of state, the unlocked list and the farm tasks, so
 * those must be set up before a recount. Many containers are optional, and the tests keep an
 * absent one apart from an empty one because the two are written differently.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace {

using lf::DateTime;
using TowerSectionTest = lf::test::ProfileTest;
using TextSet = SaveData::TextSet;

// Flattens an absent set and an empty one to the same empty vector, so a test that must tell them
// apart checks the optional itself.
std::vector<std::string> Keys(const std::optional<TextSet>& set) {
    return set ? set->Keys() : std::vector<std::string>{};
}

// Returns the named section on its own, or an empty string when none of the three writers produced
// it.
std::string SectionJson(const char* name) {
    ProfileJson::Sections sections;
    SaveData::WriteTalentWall(sections);
    SaveData::WriteTowerInstance(sections);
    SaveData::WriteEnemyInstance(sections);
    const ProfileJson::Entries* entries = sections.Find(name);
    if (!entries) return "";
    ProfileJson::Sections only;
    only.Set(name, *entries);
    return ProfileJson::Serialize(only);
}

TEST_F(TowerSectionTest, OccupiedTowerRoundTrip) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveTowerUnlock("T201");
    SaveData::SaveTowerUnlock("T302");
    SaveData::SaveOccupiedTower("T302");
    // One Unlock entry carries both sets: the key says the tower is unlocked, and the value says
    // whether it is occupied. That is why loading it can rebuild TowerUnlockHS with two towers and
    // TowerOccupied with T302 alone.
    EXPECT_EQ(SectionJson("TowerInstance"), R"({"TowerInstance":{"Unlock":{"T201":"false","T302":"true"}}})");
    SaveData::Write();

    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_EQ(Keys(SaveData::TowerUnlockHS), (std::vector<std::string>{"T201", "T302"}));
    EXPECT_EQ(Keys(SaveData::TowerOccupied), std::vector<std::string>{"T302"});
    std::optional<std::vector<std::string>> occupied;
    SaveData::GetOccupiedTower(occupied);
    ASSERT_TRUE(occupied);
    EXPECT_EQ(*occupied, std::vector<std::string>{"T302"});
}

// The recount rebuilds the occupied marks from the tasks instead of adding to them, so marks saved
// by hand last only until the next CheckTowerOccupied.
TEST_F(TowerSectionTest, RecountFollowsTheFarmTasks) {
    ASSERT_EQ(SaveData::Load(), 0);
    for (const char* id : {"T302", "T201", "T101"})
        SaveData::SaveTowerUnlock(id);
    SaveData::SaveOccupiedTower("T101");
    SaveData::SaveOccupiedTower("T302");

    // No task in progress: every mark goes.
    SaveData::CheckTowerOccupied();
    EXPECT_TRUE(SaveData::TowerOccupied->Empty());

    // One task with T201 and an empty slot marks T201 only.
    SaveData::SaveOccupiedTower("T302");
    // The mark on T302 is there to be dropped: the task names only T201, and the empty string for
    // the free slot must not become a mark of its own.
    SaveData::SaveQuestInfo("12", DateTime::FromParts(2024, 5, 1, 8, 0, 0),
                            std::vector<std::string>{"T201", ""});
    SaveData::CheckTowerOccupied();
    EXPECT_EQ(Keys(SaveData::TowerOccupied), std::vector<std::string>{"T201"});

    // A task not started yet names no tower.
    SaveData::SaveQuestInfo("12", DateTime::MaxValue());
    SaveData::CheckTowerOccupied();
    EXPECT_TRUE(SaveData::TowerOccupied->Empty());
}

// With no tower unlocked the recount leaves the marks alone, even though there is no task to
// justify the one on T201.
TEST_F(TowerSectionTest, RecountWithoutUnlockedTowersChangesNothing) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveOccupiedTower("T201");
    SaveData::CheckTowerOccupied();
    EXPECT_EQ(Keys(SaveData::TowerOccupied), std::vector<std::string>{"T201"});
    // The recount's look at the unlocked list created the empty set.
    ASSERT_TRUE(SaveData::TowerUnlockHS);
    EXPECT_TRUE(SaveData::TowerUnlockHS->Empty());
}

TEST_F(TowerSectionTest, UnlockListIsSortedAndHeroFormsAreIgnored) {
    ASSERT_EQ(SaveData::Load(), 0);
    EXPECT_TRUE(SaveData::GetUnlockTower().empty());
    // Six saves leave three towers: the second T201 is a duplicate, and HS1001 and T2HS are
    // refused because they contain HS, wherever it stands in the id.
    for (const char* id : {"T302", "T201", "HS1001", "T101", "T201", "T2HS"})
        SaveData::SaveTowerUnlock(id);
    // GetUnlockTower returns a sorted copy, while the set underneath keeps the order of unlocking.
    // Code that needs a stable order should not read the set directly.
    EXPECT_EQ(SaveData::GetUnlockTower(), (std::vector<std::string>{"T101", "T201", "T302"}));
    EXPECT_EQ(SaveData::TowerUnlockHS->Keys(), (std::vector<std::string>{"T302", "T201", "T101"}));
    EXPECT_TRUE(SaveData::CheckTowerUnlock("T101"));
    EXPECT_FALSE(SaveData::GetTowerUnlock("HS1001"));

    // The list and set overloads filter their argument in place, dropping ids that are not
    // unlocked and keeping the order of the rest.
    std::vector<std::string> list = {"T999", "T201", "T101", "T102"};
    SaveData::GetTowerUnlock(list);
    EXPECT_EQ(list, (std::vector<std::string>{"T201", "T101"}));
    TextSet set{{"T302", true}, {"T303", true}};
    SaveData::GetTowerUnlock(set);
    EXPECT_EQ(set.Keys(), std::vector<std::string>{"T302"});
    ASSERT_NE(SaveData::GetAllTowerUnlock(), nullptr);
    EXPECT_EQ(SaveData::GetAllTowerUnlock()->Count(), 3);
}

// A class counts as unlocked only when a tower of that class is both in the config's list and in
// the unlocked set. T203 meets both conditions, T301 only the second.
TEST_F(TowerSectionTest, ClassAndLockedListsComeFromTheTuningAsset) {
    auto config = std::make_shared<GlobalConfig>();
    config->towerUnlockDictKey = {"T101", "T201", "T203", "T402", "X", "T5"};
    Global::SetGlobalConfig(config);
    ASSERT_EQ(SaveData::Load(), 0);
    EXPECT_FALSE(SaveData::CheckTowerClassUnlock(TowerClass::Vegetable));
    SaveData::SaveTowerUnlock("T203");
    EXPECT_TRUE(SaveData::CheckTowerClassUnlock(TowerClass::Vegetable));
    EXPECT_FALSE(SaveData::CheckTowerClassUnlock(TowerClass::Flower));
    SaveData::SaveTowerUnlock("T301");  // unlocked but not in the catalogue's list
    EXPECT_FALSE(SaveData::CheckTowerClassUnlock(TowerClass::Fruit));
    EXPECT_FALSE(SaveData::CheckTowerClassUnlock(TowerClass::Succulent));  // "T5" is listed, not unlocked
    // The locked list is the config's list, in its own order, minus the unlocked towers. T203 is
    // gone, T301 never enters, and odd ids such as X stay because they are not checked for form.
    EXPECT_EQ(SaveData::GetAllLockedTalent().Keys(),
              (std::vector<std::string>{"T101", "T201", "T402", "X", "T5"}));
}

TEST_F(TowerSectionTest, ShowAndEnemyTables) {
    ASSERT_EQ(SaveData::Load(), 0);
    EXPECT_FALSE(SaveData::GetTowerShowIsCompleted("T201"));
    // Before the first enemy is met there is no table at all, so callers of GetAllEnemyMeet must
    // be ready for a null pointer.
    EXPECT_EQ(SaveData::GetAllEnemyMeet(), nullptr);
    SaveData::SaveTowerShowCompleted("T201");
    SaveData::SaveTowerShowCompleted("T201");
    // Repeated saves are harmless: E1003 keeps its first place and appears once in the section.
    SaveData::SaveEnemyMeet("E1003");
    SaveData::SaveEnemyMeet("E1001");
    SaveData::SaveEnemyMeet("E1003");
    EXPECT_TRUE(SaveData::GetTowerShowIsCompleted("T201"));
    EXPECT_TRUE(SaveData::GetEnemyMeet("E1001"));
    EXPECT_FALSE(SaveData::GetEnemyMeet("E2000"));
    std::vector<std::string> enemies = {"E2000", "E1003"};
    SaveData::GetEnemyMeet(enemies);
    EXPECT_EQ(enemies, std::vector<std::string>{"E1003"});
    // Towers "true", enemies "True"; no unlock entry while no tower is unlocked.
    EXPECT_EQ(SectionJson("TowerInstance"), R"({"TowerInstance":{"TowerShow":{"T201":"true"}}})");
    EXPECT_EQ(SectionJson("EnemyInstance"), R"({"EnemyInstance":{"Meet":{"E1003":"True","E1001":"True"}}})");
}

// Each entry of the section loads independently. Without an Unlock entry both tower sets stay
// absent, while the shown towers and the power values, parsed from text to int, are still filled.
TEST_F(TowerSectionTest, ShownTowersWithoutAnUnlockEntry) {
    ProfileJson::Entries dict;
    dict["TowerShow"].Set("T302", "true");
    dict["TowerPower"].Set("T302", "40");
    SaveData::LoadTowerInstance(dict);
    EXPECT_FALSE(SaveData::TowerUnlockHS);
    EXPECT_FALSE(SaveData::TowerOccupied);
    EXPECT_TRUE(SaveData::GetTowerShowIsCompleted("T302"));
    EXPECT_EQ(SaveData::TowerPowerDict->ValueOr("T302", 0), 40);
    // An empty unlock entry leaves the sets as they were.
    SaveData::TowerUnlockHS.emplace();
    SaveData::TowerUnlockHS->Add("T101", true);
    ProfileJson::Entries empty;
    // Indexing is enough to create the entry, which gives an Unlock with no fields. Loading it
    // must not clear the T101 added above.
    empty["Unlock"];
    SaveData::LoadTowerInstance(empty);
    EXPECT_EQ(Keys(SaveData::TowerUnlockHS), std::vector<std::string>{"T101"});
}

TEST_F(TowerSectionTest, TalentWallAccessorsAndSection) {
    // The stale id proves that the getter resets its argument when there is no talent dictionary,
    // so a caller can't mistake old contents for a result.
    std::optional<std::vector<std::string>> ids = std::vector<std::string>{"stale"};
    SaveData::GetAllUnlockTalent(ids);
    EXPECT_FALSE(ids);
    EXPECT_FALSE(SaveData::CheckTalentLock("TTW101"));
    EXPECT_EQ(SectionJson("TalentWall"), "");

    SaveData::SaveTowerTalentPieceCount("TTW202", 7);
    SaveData::SaveTalentUpProgress("TTW202", 10);
    EXPECT_EQ(SectionJson("TalentWall"),
              R"({"TalentWall":{"TalentPiece":{"TTW202":"7"},"UpLevelProgress":{"TTW202":"10"}}})");
    SaveData::talentWallDict.emplace();
    // CheckTalentLock returns true for a talent that has a level entry, as TTW101 shows below.
    // Pieces and upgrade progress alone, as for TTW202, are not enough.
    EXPECT_FALSE(SaveData::CheckTalentLock("TTW202"));
    // Once the dictionary exists, even empty, the section gets a Talent entry with no fields;
    // while it was absent, the entry was missing.
    EXPECT_NE(SectionJson("TalentWall").find(R"("Talent":{})"), std::string::npos);
    SaveData::SaveTalentWallLevel("TTW305", 1, false);
    SaveData::SaveTalentWallLevel("TTW101", 3, false);
    SaveData::GetAllUnlockTalent(ids);
    ASSERT_TRUE(ids);
    EXPECT_EQ(*ids, (std::vector<std::string>{"TTW305", "TTW101"}));
    EXPECT_TRUE(SaveData::CheckTalentLock("TTW101"));
    EXPECT_EQ(SaveData::GetTalentWallLevel("TTW101"), 3);
    EXPECT_EQ(SaveData::GetTalentUpProgress("TTW101"), 0);
    EXPECT_EQ(SaveData::GetTowerTalentPieceCount("TTW202"), 7);
}

// Only talent levels are taken from a class table, so TTHS01, Level and Piece are left out. An
// unreadable level loses that talent but keeps its class with an empty table, while an unknown
// class such as Tree is dropped whole. That leaves two classes, Flower and Vegetable, and sets
// loadError.
TEST_F(TowerSectionTest, LegacyTowerSectionFilter) {
    ProfileJson::Entries dict;
    ProfileJson::Fields& flower = dict["Flower"];
    flower.Set("TTW101", "2");
    flower.Set("TTHS01", "1");
    flower.Set("Level", "3");
    flower.Set("Piece", "9");
    dict["Vegetable"].Set("TTW201", "x");
    dict["Tree"].Set("TTW301", "1");
    SaveData::LoadTowerLevel(dict);

    ASSERT_TRUE(SaveData::TowerTalentDict);
    const auto* flowers = SaveData::TowerTalentDict->Find(TowerClass::Flower);
    ASSERT_NE(flowers, nullptr);
    EXPECT_EQ(flowers->Keys(), std::vector<std::string>{"TTW101"});
    EXPECT_EQ(flowers->ValueOr("TTW101", 0), 2);
    EXPECT_TRUE(SaveData::TowerTalentDict->Find(TowerClass::Vegetable)->Empty());
    EXPECT_EQ(SaveData::TowerTalentDict->Count(), 2);
    EXPECT_EQ(log.Count("无效炮塔天赋 Vegetable:TTW201:x"), 1);
    EXPECT_EQ(log.Count("无效天赋存档 Tree"), 1);
    EXPECT_TRUE(SaveData::loadError);
}

// The old Tower section still fills TowerTalentDict on Load, but Write leaves it out, so after the
// first write the stored profile no longer holds these levels in that form.
TEST_F(TowerSectionTest, LegacyTowerSectionIsReadButNeverWritten) {
    Put(Signed(R"({"Tower":{"Flower":{"TTW101":"2"}},"Hero":{"Level":{"Value":"1"}}})"));
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_EQ(SaveData::TowerTalentDict->Find(TowerClass::Flower)->ValueOr("TTW101", 0), 2);
    SaveData::Write();
    EXPECT_EQ(Read().find("\"Tower\""), std::string::npos);
}

}  // namespace
