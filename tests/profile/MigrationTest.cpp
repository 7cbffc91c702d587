// The migration of a profile from an older version: which steps run by the file's version, and each
// step with its edges (the talent levels halved, the hero level and skills derived, the passes, the
// roll-back of version 2.8), including the profiles and tables the steps meet short.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "foundation/events/GameHooks.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/startup/HeroState.h"
#include "tests/profile/ProfileTest.h"

namespace {

class MigrationTest : public lf::test::ProfileTest {
  protected:
    // A profile of the app at `version` ("" for a file without one) holding what the migration changes:
    // the special talent TTW301 at level 4 (to be halved), Girl at level 12 with the overall level 0
    // (to be derived from her), the single pass owned (to be carried over), the general talent TTW102
    // at level 3 (to be retired). Loaded again as a new run of the app at 2.8.
    void OldProfile(const std::string& version) {
        ASSERT_EQ(SaveData::Load(), 0);
        SaveData::SaveTalentWallLevel("TTW301", 4, false);
        SaveData::SaveTalentWallLevel("TTW102", 3, false);
        SaveData::SaveHeroLevel(HeroClass::Girl, 12, false);
        SaveData::HeroLevel = 0;
        SaveData::SaveHavePass(true);
        SaveData::SaveTime(SaveTimeEnum::FeelbackTag);  // the pass flag is written with the stamps
        SaveData::Write();
        std::string text = Read();
        text = text.substr(0, text.rfind('|'));  // json|digest
        Put(version.empty() ? text : text + "|" + version);
        Restart();
        SaveData::Load();
    }
    struct Ran {
        bool talents, heroLevel, passes, rollBack;
        bool operator==(const Ran&) const = default;
    };
    static Ran WhatRan() {
        return {SaveData::GetTalentWallLevel("TTW301") == 2, SaveData::HeroLevel == 12,
                SaveData::CheckHaveChapterBP(BattlePassType::bp05),
                SaveData::GetTalentWallLevel("TTW102") == 0};
    }
};

TEST_F(MigrationTest, TheFilesVersionChoosesTheSteps) {
    struct Case {
        const char* version;
        Ran ran;
    } cases[] = {
        {"1.1", {true, true, true, true}},     {"1.5", {false, true, true, true}},
        {"2.0", {false, false, true, true}},   {"2.5", {false, false, false, true}},
        {"2.8", {false, false, false, false}}, {"3.0", {false, false, false, false}},
        {"-1", {false, false, false, false}},  {"", {true, true, true, true}},
    };
    for (const Case& c : cases) {
        TearDown();
        std::filesystem::remove(File());
        SetUp();
        OldProfile(c.version);
        SaveData::ReWriteVersionToCurrVersion();
        const Ran ran = WhatRan();
        EXPECT_TRUE(ran == c.ran) << "version \"" << c.version << "\": " << ran.talents << ran.heroLevel
                                  << ran.passes << ran.rollBack;
    }
}

TEST_F(MigrationTest, TalentLevelsAreHalvedRoundingUpWithinTheWallsCapAndRecounted) {
    ASSERT_EQ(SaveData::Load(), 0);
    const int before[] = {0, 1, 2, 3, 4, 5, 12};
    const int after[] = {0, 1, 1, 2, 2, 3, 5};
    for (int i = 0; i < 7; ++i)
        SaveData::SaveTalentWallLevel("TTW" + std::to_string(900 + i), before[i], false);
    SaveData::totalTTLv = 40;
    SaveData::TalentLvUpdate();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(SaveData::GetTalentWallLevel("TTW" + std::to_string(900 + i)), after[i]) << before[i];
    EXPECT_TRUE(log.Contains("天赋等级刷新 TTW906 : 12 → 5"));
    // The forced recount stores the new total, also when it is lower.
    EXPECT_EQ(SaveData::totalTTLv, 14);
    int index = -1, value = -1;
    SaveData::GetAchievementData("A007", index, value);
    EXPECT_EQ(value, 14);
    EXPECT_EQ(index, 0) << "an achievement never saved gets a new record";
}

TEST_F(MigrationTest, AProfileWithoutATalentWallLeavesTheFirstStepNothingToHalve) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::talentWallDict.reset();
    SaveData::totalTTLv = 6;
    SaveData::TalentLvUpdate();
    EXPECT_TRUE(log.Contains("没有天赋墙存档"));
    EXPECT_FALSE(SaveData::talentWallDict) << "no table is made";
    EXPECT_EQ(SaveData::totalTTLv, 6) << "nothing recounted";
}

TEST_F(MigrationTest, TheRecountStoresWhenTheTotalGrewOrWhenForcedAndKeepsTheIndex) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveTalentWallLevel("TTW301", 3, false);
    SaveData::SaveTalentWallLevel("TTW302", 4, false);
    SaveData::SaveAchievement("A007", 2, 5);
    SaveData::totalTTLv = 7;
    SaveData::CheckTowerTalentAchievement(false);
    EXPECT_TRUE(log.Contains("追溯结果 : 不操作  7 - 7"));
    int index = 0, value = 0;
    SaveData::GetAchievementData("A007", index, value);
    EXPECT_EQ(value, 5) << "not stored";
    SaveData::CheckTowerTalentAchievement(true);
    EXPECT_TRUE(log.Contains("追溯结果 : 从7恢复至7"));
    SaveData::GetAchievementData("A007", index, value);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(value, 7);
    SaveData::SaveTalentWallLevel("TTW303", 1, false);
    SaveData::CheckTowerTalentAchievement(false);
    EXPECT_EQ(SaveData::totalTTLv, 8) << "a grown total is stored unforced";
}

TEST_F(MigrationTest, TheOverallHeroLevelIsTheHighestAndOnlyItsLevelsUnlockSkills) {
    auto config = std::make_shared<HeroDataCollection>();
    config->UpUnlockTypeList.assign(40, "1");
    config->UpUnlockValueList.assign(40, 0);
    config->UpUnlockTypeList[9] = "S02";  // level 10: skill 2 at 1
    config->UpUnlockValueList[9] = 1;
    config->UpUnlockTypeList[19] = "S02";  // level 20: skill 2 at 3, replacing
    config->UpUnlockValueList[19] = 3.9f;
    config->UpUnlockTypeList[29] = "S03";  // level 30: skill 3 at 2
    config->UpUnlockValueList[29] = 2;
    config->UpUnlockTypeList[30] = "S04";  // level 31: beyond the highest hero
    config->UpUnlockValueList[30] = 1;
    HeroState::Get().heroConfig = config;
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveHeroLevel(HeroClass::Girl, 12, false);
    SaveData::SaveHeroLevel(HeroClass::Hero2, 30, false);
    SaveData::SaveHeroLevel(HeroClass::Hero3, 7, false);
    SaveData::GetMaxHeroLevel();
    EXPECT_EQ(SaveData::HeroLevel, 30);
    EXPECT_EQ(SaveData::GetSkillLevel("HS2"), 3);
    EXPECT_EQ(SaveData::GetSkillLevel("HS3"), 2);
    EXPECT_EQ(SaveData::GetSkillLevel("HS4"), 0) << "level 31 is past the highest hero";
}

TEST_F(MigrationTest, HeroTablesShorterThanAHerosLevelAreReadClampedWithALogLine) {
    auto config = std::make_shared<HeroDataCollection>();
    config->UpUnlockTypeList = {"1", "S02", "1"};
    config->UpUnlockValueList = {0, 2, 0};
    config->LevelUpNeddStar = {1, 2, 3};
    HeroState::Get().heroConfig = config;
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveHeroLevel(HeroClass::Girl, 8, false);
    SaveData::GetMaxHeroLevel();
    EXPECT_EQ(SaveData::HeroLevel, 8);
    EXPECT_EQ(SaveData::GetSkillLevel("HS2"), 2) << "the levels the table has are read";
    EXPECT_TRUE(log.Contains("英雄配置的解锁表只有3级"));
    SaveData::RollBackHeroLevel();
    EXPECT_EQ(SaveData::GetHeroStar(HeroClass::Girl), 3) << "the last star entry for level 8";
    EXPECT_TRUE(log.Contains("英雄配置LevelUpNeddStar只有3级"));
}

TEST_F(MigrationTest, OnlyAnOwnedSinglePassBecomesTheFiveChapterPasses) {
    struct Case {
        bool single;
        bool chapters;  // every chapter pass owned after the step
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.single);
        TearDown();
        std::filesystem::remove(File());
        SetUp();
        ASSERT_EQ(SaveData::Load(), 0);
        SaveData::SaveHavePass(c.single);
        SaveData::SaveHappyPass(BattlePassType::bp03, true);  // one chapter pass bought on its own
        SaveData::CheckOldBP();
        for (int pass = 1; pass <= 5; ++pass) {
            const auto type = static_cast<BattlePassType>(pass);
            EXPECT_EQ(SaveData::CheckHaveChapterBP(type), c.chapters || type == BattlePassType::bp03)
                << "pass " << pass;
        }
    }
}

TEST_F(MigrationTest, TheRollBackRaisesUnlockedHeroesAndSetsEveryOnesStarsFromItsLevel) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveHeroLevel(HeroClass::Girl, 10, false);
    SaveData::SaveHeroLevel(HeroClass::Hero2, 40, false);
    SaveData::HeroLevel = 30;
    SaveData::RollBackHeroLevel();
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Girl), 30);
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Hero2), 40) << "a higher hero keeps its level";
    const HeroDataCollection* config = HeroState::HeroConfig();
    ASSERT_TRUE(config);
    EXPECT_EQ(SaveData::GetHeroStar(HeroClass::Girl), config->LevelUpNeddStar[29]);
    EXPECT_EQ(SaveData::GetHeroStar(HeroClass::Hero2), config->LevelUpNeddStar[39]);
    EXPECT_FALSE(SaveData::CheckHeroUnlock(HeroClass::Hero3)) << "a locked hero stays locked";
}

TEST_F(MigrationTest, TheRollBackRetiresClassAndGeneralTalentsAndGivesUnlockedTowersTheirSpecial) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveTalentWallLevel("TTW102", 3, false);  // general
    SaveData::SaveTalentWallLevel("TTW205", 2, false);  // class
    SaveData::SaveTalentWallLevel("TTW306", 4, false);  // T202's special, kept
    SaveData::SaveTowerUnlock("T101");
    SaveData::SaveTowerUnlock("T202");
    SaveData::AbandonNormlAndSuperTalent();
    SaveData::SaveTowerStar();
    EXPECT_EQ(SaveData::GetTalentWallLevel("TTW102"), 0);
    EXPECT_EQ(SaveData::GetTalentWallLevel("TTW205"), 0);
    EXPECT_EQ(SaveData::GetTalentWallLevel("TTW306"), 4) << "a special talent already owned keeps its level";
    EXPECT_EQ(SaveData::GetTalentWallLevel("TTW301"), 1) << "T101's special talent at level 1";
    EXPECT_EQ(SaveData::GetTalentWallLevel(""), 0);
}

TEST_F(MigrationTest, ATowerWithoutASpecialTalentPutsNoEmptyIdOnTheWall) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveTowerUnlock("T909");  // no pair in the catalogue
    SaveData::SaveTowerStar();
    std::optional<std::vector<std::string>> owned;
    SaveData::GetAllUnlockTalent(owned);
    EXPECT_TRUE(!owned || owned->empty());
    EXPECT_TRUE(log.Contains("炮塔T909没有专属天赋"));
}

TEST_F(MigrationTest, WithoutARollOfTheSpecialSaleItsCellsAndStampStay) {
    GameHooks::Get().SpSellGoods.Clear();
    ASSERT_EQ(SaveData::Load(), 0);
    OutletIfo cell;
    cell.cellId = "I01";
    cell.value = 2;
    SaveData::SaveSpRandom({cell});
    SaveData::FreshSpSell();
    EXPECT_TRUE(log.Contains("特卖商品无法重新生成"));
    EXPECT_EQ(SaveData::GetSaveTime(SaveTimeEnum::ShopSpSell), lf::DateTime());
}

}  // namespace

namespace lf::test {
namespace {

// The talent achievement is the content's asset "A007": its record is kept under the ID the asset
// carries, so content that renames the achievement moves the recount with it.
TEST_F(MigrationTest, TheRecountStoresUnderTheIdOfTheContentsA007) {
    TempDir assets;
    std::filesystem::create_directories(assets.Path() / "GameRes/ABConfig/Achievement");
    {
        std::ofstream out(assets.Path() / "GameRes/ABConfig/Achievement/A007.json");
        out << R"({"$type": "AchievementConfigHolder", "ID": "TalentLevels", "descr": "K",
                   "achievements": [{"goalValue": 5, "awaradType": "1", "awardValue": 100}]})";
    }
    AssetStore::SetAssetsDir(assets.Path());
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveTalentWallLevel("TTW301", 3, false);
    SaveData::CheckTowerTalentAchievement(true);
    int index = 0, value = 0;
    SaveData::GetAchievementData("TalentLevels", index, value);
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(SaveData::GetAchievementData("A007"));
    // Without the asset the total is still recounted, and no record is made.
    AssetStore::SetAssetsDir(assets.Path() / "none");
    SaveData::SaveTalentWallLevel("TTW302", 2, false);
    SaveData::CheckTowerTalentAchievement(true);
    EXPECT_EQ(SaveData::totalTTLv, 5);
    EXPECT_FALSE(SaveData::GetAchievementData("A007"));
}

}  // namespace
}  // namespace lf::test
