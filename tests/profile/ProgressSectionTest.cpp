/*
 * Checks the progress part of the save store: fighting power, the Process section in both
 * directions, time stamps, selections and the battle pass claims. State is set through setters or
 * directly in SaveData's static fields, then read back through getters or as JSON text. The reader
 * test feeds LoadProcessInfo a table in memory, while the defeat test goes through the real file.
 */
#include <memory>
#include <string>

#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace {

using lf::DateTime;
using ProgressSectionTest = lf::test::ProfileTest;

// Copies out the Process section alone, so that other sections cannot disturb the text searches.
// It dereferences Find, which relies on WriteProcessInfo creating that section even when there is
// little to write.
std::string ProcessJson() {
    ProfileJson::Sections sections;
    SaveData::WriteProcessInfo(sections);
    ProfileJson::Sections only;
    only.Set("Process", *sections.Find("Process"));
    return ProfileJson::Serialize(only);
}

// Power is the hero level times its rate plus the talent levels times the rate of their list: 3 *
// 10 + 2 * 2.5 = 35. TTW102 and TTW900 are listed but have no saved level, so they add nothing.
TEST_F(ProgressSectionTest, FightingPowerExample) {
    auto config = std::make_shared<GlobalConfig>();
    config->fightingPerHeroLv = 10;
    config->fightingPerTalentRarityLv1 = 2.5f;
    config->fightingPerTalentRarityLv2 = 100;
    config->fightingPerTalentRarityLv3 = 1000;
    Global::SetGlobalConfig(config);
    GameHooks::Get().TalentListsForFighting.Register([] {
        FightingTalentLists lists;
        lists.general = {"TTW101", "TTW102"};
        lists.special = {"TTW900"};
        lists.classes[2] = {"TTW301"};
        return std::optional<FightingTalentLists>(lists);
    });
    SaveData::HeroLevel = 3;
    SaveData::SaveTalentWallLevel("TTW101", 2, true);
    EXPECT_EQ(SaveData::GetPlayerFighting(), 35);

    // Special and class talents count at their own rates; the float sum is truncated.
    config->fightingPerTalentRarityLv1 = 2.25f;
    // The sum is now 30 + 2 * 2.25 + 1 * 1000 = 1034.5, cut to 1034. The rate changed above takes
    // effect because the test and Global share the same config object.
    SaveData::SaveTalentWallLevel("TTW301", 1, true);
    EXPECT_EQ(SaveData::GetPlayerFighting(), 30 + 4 + 1000);

    // With the system switched off the power is the largest int, whatever the levels are.
    SaveData::NoFightingSystem = true;
    SaveData::CalculateFighting();
    EXPECT_EQ(SaveData::GetPlayerFighting(), 2147483647);
}

// The fields hold values from the start, yet their rows stay out until one of the tables exists.
// Saving a single guide is enough to bring out the star total and the pass rows, with the same
// values as before.
TEST_F(ProgressSectionTest, ConditionARowsNeedATimeGuideOrDefeatTable) {
    SaveData::havePass = true;
    SaveData::totalStar = 5;
    SaveData::superGet = {1, 2};
    EXPECT_EQ(ProcessJson().find("BattlePass"), std::string::npos);
    EXPECT_EQ(ProcessJson().find("TotalStar"), std::string::npos);
    EXPECT_NE(ProcessJson().find(R"("GameCollection":{"HeroShow":"-1"})"), std::string::npos);

    SaveData::SaveGuideInfo("GG01");
    const std::string json = ProcessJson();
    EXPECT_NE(json.find(R"("Guide":{"GG01":"0"})"), std::string::npos);
    EXPECT_NE(json.find(R"("GameCollection":{"TotalStar":"5","MaxStage":"1_0_0","HeroShow":"-1"})"),
              std::string::npos);
    EXPECT_NE(json.find(R"("BattlePass":{"SuperGet":"1_2","HavePass":"True"})"), std::string::npos);
}

// A section with a name is written by name, the others by number, and both forms must lead back to
// the same key. A defeat count of 0 is kept as an entry, hence the count of 3.
TEST_F(ProgressSectionTest, DefeatEntriesRoundTripUnderTheirSectionNames) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveProcessInfo(SectionMap::Section01, 4);
    SaveData::SaveProcessInfo(static_cast<SectionMap>(2), 1);
    SaveData::SaveProcessInfo(static_cast<SectionMap>(3), 0);
    EXPECT_NE(ProcessJson().find(R"("Section01":{"Defeat":"4"},"2":{"Defeat":"1"},"3":{"Defeat":"0"})"),
              std::string::npos);
    SaveData::Write();
    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_EQ(SaveData::GetProcessInfo(SectionMap::Section01), 4);
    EXPECT_EQ(SaveData::GetProcessInfo(static_cast<SectionMap>(2)), 1);
    EXPECT_EQ(SaveData::sectionProcessDict->Count(), 3);
}

// Reading is lenient here: a bad defeat count or an unknown entry is logged and left out, but
// loadError stays false, unlike in the hero section. Booleans are read in any letter case, and
// NoFightingSystem wins over the stored power of 12.
TEST_F(ProgressSectionTest, ReaderRules) {
    ProfileJson::Entries dict;
    dict["OtherMsg"].Set("Fighting", "12");
    dict["OtherMsg"].Set("NoFightingSystem", "true");
    dict["OtherMsg"].Set("CurrHero", "Hero3");
    dict["Guide"].Set("GuidePass1.7", "0");
    dict["Guide"].Set("Intro", "0");
    dict["4"].Set("Defeat", "x");
    dict["Setting"].Set("UseSound", "fALSE");
    dict["Strange"].Set("a", "b");
    SaveData::LoadProcessInfo(dict);
    EXPECT_EQ(SaveData::GetPlayerFighting(), 2147483647);
    EXPECT_EQ(SaveData::currHero, HeroClass::Hero3);
    EXPECT_TRUE(SaveData::GetGuideInfo("GG17"));  // every guide counts as done
    EXPECT_FALSE(SaveData::guidePhaseDict->ContainsKey("Intro"));
    EXPECT_EQ(log.Count("无效章节经历 : 4 x"), 1);
    EXPECT_EQ(SaveData::sectionProcessDict->Count(), 0);
    EXPECT_FALSE(SaveData::useSound);
    EXPECT_EQ(log.Count("无效章节经历 : Strange "), 1);
    EXPECT_FALSE(SaveData::loadError);
}

TEST_F(ProgressSectionTest, TimeStampsAndSelections) {
    ASSERT_EQ(SaveData::Load(), 0);
    EXPECT_TRUE(SaveData::GetSaveTime(SaveTimeEnum::FeelbackTag).IsNever());
    // A default DateTime is still a saved stamp, so it must be told apart from a stamp that was
    // never saved.
    SaveData::SaveTime(SaveTimeEnum::SignIn, DateTime());
    EXPECT_FALSE(SaveData::GetSaveTime(SaveTimeEnum::SignIn).IsNever());
    EXPECT_EQ(SaveData::GetCurrSelectChapter(), 1);
    // A value above 5 is not handed out: 6 reads as -1, the value for no choice, while 5 passes.
    SaveData::heroShow = 6;
    EXPECT_EQ(SaveData::GetHeroShow(), -1);
    SaveData::heroShow = 5;
    EXPECT_EQ(SaveData::GetHeroShow(), 5);
}

TEST_F(ProgressSectionTest, GuardedPassSetters) {
    // Paid and free claims are kept in separate lists, so reward 3 can be taken once from each.
    // Only the repeated paid claim is refused, which gives the single log line.
    EXPECT_TRUE(SaveData::SaveSuperPassGet(3));
    EXPECT_FALSE(SaveData::SaveSuperPassGet(3));
    EXPECT_TRUE(SaveData::SaveNormalPassGet(3));
    EXPECT_EQ(log.Count("此奖励已经领取过了", lf::LogType::Error), 1);
    EXPECT_EQ(SaveData::superGet, std::vector<int>{3});
    SaveData::SaveBattlePassVersion("2");
    SaveData::SaveBattlePassVersion("2");
    EXPECT_EQ(log.Count("此版本战令已存在", lf::LogType::Error), 1);
    EXPECT_EQ(SaveData::GetBattlePassVersion(), "2");
}

}  // namespace
