/*
 * Checks how the hero part of the save store is read, written and guarded. Some tests hand
 * LoadHeroLevel a table built in memory and look at the getters or at the JSON that WriteHeroData
 * produces; others go through Load and the setters, and one continues through the file with Write,
 * Restart and a second Load. SaveData and its tables are static, so the steps inside a test build
 * on each other until Restart.
 */
#include <string>
#include <vector>

#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace {

using HeroSectionTest = lf::test::ProfileTest;

ProfileJson::Entries HeroEntry(const std::string& entry, const std::string& field, const std::string& text) {
    ProfileJson::Entries dict;
    dict[entry].Set(field, text);
    return dict;
}

// Bad input falls into three groups. A malformed level, experience, suit or skill is logged with
// its text and sets loadError; a malformed star or piece count is dropped silently; an unknown
// hero name refuses the whole entry, even with a valid level 3. Names match by exact case, so girl
// is unknown, while Data is passed over without a log.
TEST_F(HeroSectionTest, BadFieldTable) {
    struct Case {
        const char* entry;
        const char* field;
        const char* text;
        const char* line;  // nullptr: skipped without a log
        bool flags;
    } cases[] = {
        {"Girl", "Level", "x", "无效英雄等级 Girl:x", true},
        {"Girl", "Exp", "1.5", "无效英雄经验 Girl:1.5", true},
        {"Girl", "WearSuit", "", "无效英雄时装 Girl:", true},
        {"Hero2", "HS2001", "?", "无效英雄技能等级 Hero2:HS2001:?", true},
        {"Girl", "Star", "x", nullptr, false},
        {"Girl", "HeroPiece", "many", nullptr, false},
        {"Hero9", "Level", "3", "无效英雄存档 Hero9", true},
        {"girl", "Level", "3", "无效英雄存档 girl", true},
        {"Data", "Level", "x", nullptr, false},
    };
    for (const Case& c : cases) {
        // loadError and the hero tables are static, so a flag raised by an earlier row could fail
        // the later rows that expect false.
        Restart();
        log.Clear();
        SaveData::LoadHeroLevel(HeroEntry(c.entry, c.field, c.text));
        EXPECT_EQ(SaveData::loadError, c.flags) << c.entry << "." << c.field;
        if (c.line)
            EXPECT_EQ(log.Count(c.line), 1) << c.line;
        else
            EXPECT_EQ(log.Lines().size(), 0u) << c.entry << "." << c.field;
        EXPECT_FALSE(SaveData::CheckHeroUnlock(HeroClass::Girl));
    }
    // A bad skill stays at 0.
    EXPECT_EQ(SaveData::GetHeroSkillLevel(HeroClass::Hero2, "HS2001"), 0);
}

// One bad field does not stop the others of the same hero: the level leaves no key in
// HeroLevelDict, which is what keeps the hero locked, while the stars are still stored.
TEST_F(HeroSectionTest, BadLevelKeepsTheHeroLockedButKeepsItsStars) {
    ProfileJson::Entries dict;
    dict["Girl"].Set("Level", "x");
    dict["Girl"].Set("Star", "2");
    SaveData::LoadHeroLevel(dict);
    EXPECT_TRUE(SaveData::loadError);
    EXPECT_FALSE(SaveData::HeroLevelDict->ContainsKey(HeroClass::Girl));
    EXPECT_EQ(SaveData::GetHeroStar(HeroClass::Girl), 2);
}

TEST_F(HeroSectionTest, MissingUnlockSuitGivesEveryHeroTheDefaultSkin) {
    SaveData::LoadHeroLevel(HeroEntry("Level", "Value", "1"));
    ProfileJson::Sections sections;
    SaveData::WriteHeroData(sections);
    EXPECT_EQ(
        ProfileJson::Serialize(sections),
        R"({"Hero":{"Level":{"Value":"1"},"UnlockSuit":{"Girl":"0","Hero2":"0","Hero3":"0","Hero4":"0","Hero5":"0"}}})");
}

// The writer has its own field order, whatever the order of the input. The suit list 0_1_1 comes
// back as 0_1 because a suit is held once, but the reward list 5_5 keeps its repeat. The overall
// level, absent from the input, is written as 0.
TEST_F(HeroSectionTest, WriterRowsAndExpIsDropped) {
    ProfileJson::Entries dict;
    dict["UnlockSuit"].Set("Girl", "0_1_1");
    dict["SkillLevel"].Set("HS1", "2");
    dict["Girl"].Set("Exp", "40");
    dict["Girl"].Set("HS1002", "1");
    dict["Girl"].Set("Level", "12");
    dict["Girl"].Set("Star", "3");
    dict["Girl"].Set("WearSuit", "1");
    dict["Girl"].Set("HeroPiece", "4");
    dict["Girl"].Set("RewardGet", "5_5");
    SaveData::LoadHeroLevel(dict);
    ASSERT_FALSE(SaveData::loadError);
    ProfileJson::Sections sections;
    SaveData::WriteHeroData(sections);
    EXPECT_EQ(
        ProfileJson::Serialize(sections),
        R"({"Hero":{"Level":{"Value":"0"},"UnlockSuit":{"Girl":"0_1"},"SkillLevel":{"HS1":"2"},)"
        R"("Girl":{"Level":"12","WearSuit":"1","RewardGet":"5_5","Star":"3","HeroPiece":"4","HS1002":"1"}}})");

    // No unlocked hero: the shared skill levels are not written.
    SaveData::HeroLevelDict->Clear();
    // The writer fills the container it is given, so rows of the first write must not be left to
    // be found.
    sections.Clear();
    SaveData::WriteHeroData(sections);
    EXPECT_EQ(ProfileJson::Serialize(sections).find("SkillLevel"), std::string::npos);
}

// A hero can own pieces before it is unlocked. Its entry is then written without a level, and
// reading that entry back must not count as unlocking it.
TEST_F(HeroSectionTest, PiecesOfALockedHeroSurviveAWriteAndLeaveItLocked) {
    ProfileJson::Entries dict;
    dict["Girl"].Set("Level", "3");
    SaveData::LoadHeroLevel(dict);
    SaveData::SaveHeroPiece(HeroClass::Hero3, 7);
    ProfileJson::Sections sections;
    SaveData::WriteHeroData(sections);

    // Emptying both tables makes sure that the values checked below come from the written section
    // and not from the earlier state.
    SaveData::HeroLevelDict->Clear();
    SaveData::heroPieceDict.reset();
    SaveData::LoadHeroLevel(sections["Hero"]);
    ASSERT_FALSE(SaveData::loadError);
    EXPECT_EQ(SaveData::GetHeroPiece(HeroClass::Hero3), 7);
    EXPECT_FALSE(SaveData::CheckHeroUnlock(HeroClass::Hero3));
    EXPECT_TRUE(SaveData::CheckHeroUnlock(HeroClass::Girl));
}

TEST_F(HeroSectionTest, EmptyRewardListReadsBackAndAHeroNumberOutsideTheClassesIsRefused) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveHeroLevel(HeroClass::Girl, 3, false);
    SaveData::SaveHeroLevel(static_cast<HeroClass>(7), 1, false);  // no member: written as "7"
    // The reward table is optional and must exist before Set. An empty list is a state of its own,
    // different from a hero without a key, and the file has to preserve that.
    SaveData::levelUpRewardGetDict.emplace();
    SaveData::levelUpRewardGetDict->Set(HeroClass::Girl, {});
    SaveData::appVersion = 2.8f;
    SaveData::Write();
    EXPECT_NE(Read().find(R"("7":{"Level":"1"})"), std::string::npos);
    Restart();
    // 7 is no value of HeroClass's table: the entry is logged and flagged, the rest is read.
    EXPECT_EQ(SaveData::Load(), -1);
    EXPECT_EQ(log.Count("无效英雄存档 7"), 1);
    // Find gives a pointer, so this line needs the key to have survived the file. The result -1
    // above does not discard the entries that could be read.
    EXPECT_TRUE(SaveData::levelUpRewardGetDict->Find(HeroClass::Girl)->empty());
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Girl), 3);
    EXPECT_FALSE(SaveData::CheckHeroUnlock(static_cast<HeroClass>(7)));
}

TEST_F(HeroSectionTest, GuardedSettersRefuseWithTheirLines) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveDefaultSuit();
    // SaveDefaultSuit has already given Girl suit 0, so this call is refused and the list keeps a
    // single 0.
    SaveData::SaveHeroSuit(HeroClass::Girl, 0);
    EXPECT_EQ(log.Count("Girl的皮肤0已解锁,保存错误", lf::LogType::Error), 1);
    EXPECT_EQ(*SaveData::HeroUnlockSuitDict->Find(HeroClass::Girl), std::vector<int>{0});
    SaveData::SaveHeroSuit(HeroClass::Girl, 1);
    SaveData::SaveHeroSuit(HeroClass::Girl, 1);
    EXPECT_EQ(log.Count("Girl的皮肤1已解锁,保存错误", lf::LogType::Error), 1);
    EXPECT_TRUE(SaveData::CheckSKinUnlock(HeroClass::Girl, 1));

    // The overload without a hero sets the overall level and accepts only a higher one: 2 is
    // stored once, and an equal 2 is refused with false.
    EXPECT_TRUE(SaveData::SaveHeroLevel(2));
    EXPECT_FALSE(SaveData::SaveHeroLevel(2));
    EXPECT_EQ(log.Count("将要存储的英雄等级2小于已有的英雄等级2", lf::LogType::Error), 1);
    EXPECT_EQ(SaveData::GetHeroLevel(), 2);

    SaveData::SaveSkillLevel("HS1003", 2);
    SaveData::SaveSkillLevel("HS1003", 2);
    EXPECT_EQ(log.Count("将要设置的技能等级2小于已有的技能等级2", lf::LogType::Error), 1);
    // Heroes share one level per skill number: HS1003, HS2003 and HS4003 all lead to the key HS3.
    // Level 1 for HS2003 is therefore compared with the 2 saved through HS1003 and refused.
    SaveData::SaveSkillLevel("HS2003", 1);
    EXPECT_EQ(log.Count("将要设置的技能等级1小于已有的技能等级2", lf::LogType::Error), 1);
    EXPECT_EQ(SaveData::GetSkillLevel("HS4003"), 2);
    EXPECT_EQ(*SaveData::allHeroLevelDict->Find("HS3"), 2);
}

// Adding a hero limits 80 to 50 in the table, but saving 80 again for the existing hero stores 80
// as it is. GetHeroLevel limits on reading as well, so callers still see 50, and a level of -3
// reads as 0.
TEST_F(HeroSectionTest, LevelClampsOnlyWhenTheHeroIsAdded) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveHeroLevel(HeroClass::Hero3, 80, false);
    EXPECT_EQ(*SaveData::HeroLevelDict->Find(HeroClass::Hero3), 50);
    SaveData::SaveHeroLevel(HeroClass::Hero3, 80, false);
    EXPECT_EQ(*SaveData::HeroLevelDict->Find(HeroClass::Hero3), 80);
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Hero3), 50);
    SaveData::SaveHeroLevel(HeroClass::Hero4, -3, false);
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Hero4), 0);
    // Written straight into the table to bypass the setter. GetUnlockHero leaves out End but
    // passes None on, so callers can meet it in the list.
    SaveData::HeroLevelDict->Set(HeroClass::End, 1);
    SaveData::HeroLevelDict->Set(HeroClass::None, 1);
    std::vector<HeroClass> heroes;
    SaveData::GetUnlockHero(heroes);
    EXPECT_EQ(heroes, (std::vector<HeroClass>{HeroClass::Hero3, HeroClass::Hero4, HeroClass::None}));
}

}  // namespace
