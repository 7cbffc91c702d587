/*
 * Reads tower records from short JSON texts and looks up hero and enemy skill values by level. The
 * error log is checked beside the values, because a default must come silently while a lookup
 * without an entry gives 0 and logs an error.
 */
#include <memory>
#include <string>

#include "engine/json/JsonReader.h"
#include "foundation/records/EnemySkill.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/records/TowerData.h"
#include "tests/support/EngineTest.h"

namespace {

using CatalogueRecordsTest = lf::test::EngineTest;

// The text must be valid JSON, since the result is dereferenced at once.
lf::Json Parsed(const char* text) {
    return *lf::JsonReader::Parse(text, "test");
}

TEST_F(CatalogueRecordsTest, ATowerWithoutPricesBuildsForFiftyAndUpgradesForAHundredAndAHundredAndFifty) {
    const lf::Json j = Parsed(R"({"towerName": "UI_TowerText_T201_NAME"})");
    // Fields absent from the JSON keep the record's defaults, so each expected value below is such
    // a default.
    const TowerData d = TowerData::Read(lf::JsonReader(j, "ABPrefab/Tower/T201/Config"));
    EXPECT_EQ(d.cost1, 50);
    EXPECT_EQ(d.cost2, 100);
    EXPECT_EQ(d.cost3, 150);
    EXPECT_FLOAT_EQ(d.bulletFlySpeed, 50);
    EXPECT_FLOAT_EQ(d.attackReadyDuration, 0.1f);
    EXPECT_EQ(d.eBuffInstance.buffType, EnemyBuffType::None);
    EXPECT_TRUE(d.tBuffInstance.noEffect);
    EXPECT_EQ(log.Errors(), 0);  // lenient at run time: only the name is required
}

TEST_F(CatalogueRecordsTest, TowerBuffsAndMuzzlesAreReadByTheirAssetNames) {
    // Buff types are stored as numbers with a separate enum for each side: 5 is Dazed for enemies,
    // 1 is Atk for towers.
    const lf::Json j =
        Parsed(R"({"towerName": "n", "eBuffInstance": {"buffType": 5, "buffStrength": 0, "buffDuration": 1,
        "dazedKind": 1}, "tBuffInstance": {"buffType": 1, "buffStrength": 0.1, "buffDuration": 0, "noEffect": false,
        "layoutCount": 0}, "lvMiddleFirePositionLeftUp": [-0.2, 0.5, 0], "firePositionDown": [0, 0.3, 0]})");
    const TowerData d = TowerData::Read(lf::JsonReader(j, "t"));
    EXPECT_EQ(d.eBuffInstance.buffType, EnemyBuffType::Dazed);
    EXPECT_EQ(d.eBuffInstance.dazedKind, 1);
    EXPECT_EQ(d.tBuffInstance.buffType, TowerBuffType::Atk);
    EXPECT_FALSE(d.tBuffInstance.noEffect);
    EXPECT_FLOAT_EQ(d.lvMiddleFirePositionLeftUp.x, -0.2f);
    EXPECT_FLOAT_EQ(d.firePositionDown.y, 0.3f);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(CatalogueRecordsTest, HeroSkillListsClampTheLevelToTheirEnds) {
    HeroSkill skill;
    skill.Id = "HS1001";
    skill.value1List = {40, 55, 70, 90, 110};
    skill.CoolDownList = {20};
    struct Case {
        int index;
        float value1, coolDown;
    } cases[] = {{0, 40, 20}, {4, 110, 20}, {6, 110, 20}, {-1, 40, 20}};  // level 7 reads the fifth entry
    // The index counts from zero and is clamped to the list: 6 reads the last entry, 110, and -1
    // the first, 40. A list of one entry gives 20 for any level.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(skill.GetValue1(c.index), c.value1) << c.index;
        EXPECT_FLOAT_EQ(skill.GetCoolDown(c.index), c.coolDown) << c.index;
    }
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_FLOAT_EQ(skill.GetValue3(0), 0);  // an empty list has no entry: logged
    EXPECT_EQ(log.Count("value3List is empty", lf::LogType::Error), 1);
}

TEST_F(CatalogueRecordsTest, AnEnemySkillCoolsDownByLevel) {
    EnemySkill skill;
    skill.coolDownList = {8, 7, 6};
    // Unlike the hero's index, this level counts from one, and past the end it is not clamped:
    // level 4 of three gives 0 and an error.
    EXPECT_FLOAT_EQ(skill.GetCoolDown(1), 8);
    EXPECT_FLOAT_EQ(skill.GetCoolDown(3), 6);
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_FLOAT_EQ(skill.GetCoolDown(4), 0);  // a level the waves must not use
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
