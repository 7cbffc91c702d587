/*
 * Checks the battle pass records: how they are created, which updates are refused, and how they
 * are turned into text and back. Setters create a pass's record on first use, while the readers
 * answer defaults without creating one. Level and claim setters compare with the stored record
 * first, so the order of calls decides what is accepted. Most checks work on the store or its one
 * JSON section; the round trip also goes through the save file.
 */
#include <optional>
#include <string>
#include <vector>

#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace {

using BattlePassSectionTest = lf::test::ProfileTest;

// Serializes the battle pass section alone, straight from memory, so the expected text needs no
// other section and no save file.
std::string PassJson() {
    ProfileJson::Sections sections;
    SaveData::WriteBattlePassInfo(sections);
    return ProfileJson::Serialize(sections);
}

TEST_F(BattlePassSectionTest, UntouchedPassAnswersDefaultsWithoutAnEntry) {
    EXPECT_FALSE(SaveData::CheckHaveChapterBP(BattlePassType::bp03));
    EXPECT_EQ(SaveData::GetCurrBPLevel(BattlePassType::bp03), 0);
    EXPECT_EQ(SaveData::GetChapterPassResource(BattlePassType::bp03), 0);
    EXPECT_FALSE(SaveData::CheckChapterNormalGet(BattlePassType::bp03, 0));
    EXPECT_FALSE(SaveData::CheckChapterSuperGet(BattlePassType::bp03, 0));
    // This comes after the readers on purpose: it proves that none of them added a record for bp03
    // while answering.
    EXPECT_EQ(SaveData::GetBPInfo(BattlePassType::bp03), nullptr);
    EXPECT_TRUE(SaveData::dictBPGetMsg.Empty());
    EXPECT_EQ(PassJson(), R"({"BattlePass":{}})");
}

TEST_F(BattlePassSectionTest, RecordRoundTrip) {
    ASSERT_EQ(SaveData::Load(), 0);
    const BattlePassType pass = BattlePassType::bp02;
    for (int level : {1, 2, 3})
        SaveData::SavePassLevel(pass, level);
    for (int index : {0, 1, 2})
        SaveData::SaveSuperGetInfo(pass, index);
    SaveData::SaveHappyPass(pass, true);
    SaveData::SaveChapterPassResource(pass, 40);
    // bp01 is touched after bp02, and the section keeps that order. Claimed indexes are joined
    // with underscores, so 0, 1, 2 becomes "0_1_2", and an empty list becomes an empty string.
    SaveData::SaveNormalGetInfo(BattlePassType::bp01, 4);
    EXPECT_EQ(PassJson(), R"({"BattlePass":{"bp02":{"SuperGet":"0_1_2","NormalGet":"","CurrentLevel":"3",)"
                          R"("HavePass":"True","ResourceNum":"40"},"bp01":{"SuperGet":"","NormalGet":"4",)"
                          R"("CurrentLevel":"0","HavePass":"False","ResourceNum":"0"}}})");
    // Taken as a copy because the restart below resets the store that the returned pointer refers
    // to.
    const BPGetInfomation before = *SaveData::GetBPInfo(pass);
    SaveData::Write();

    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    ASSERT_NE(SaveData::GetBPInfo(pass), nullptr);
    EXPECT_EQ(*SaveData::GetBPInfo(pass), before);
    EXPECT_TRUE(SaveData::CheckHaveChapterBP(pass));
    EXPECT_TRUE(SaveData::CheckChapterSuperGet(pass, 2));
    // Index 2 was claimed on the super row only; the two rows keep separate lists.
    EXPECT_FALSE(SaveData::CheckChapterNormalGet(pass, 2));
    EXPECT_TRUE(SaveData::CheckChapterNormalGet(BattlePassType::bp01, 4));
    EXPECT_EQ(SaveData::dictBPGetMsg.Keys(), (std::vector<BattlePassType>{pass, BattlePassType::bp01}));
}

TEST_F(BattlePassSectionTest, EqualOrLowerLevelIsRefused) {
    const BattlePassType pass = BattlePassType::bp01;
    SaveData::SavePassLevel(pass, 2);
    log.Clear();
    SaveData::SavePassLevel(pass, 2);
    SaveData::SavePassLevel(pass, 1);
    // With level 2 stored, both 2 and 1 are refused and logged. A new level must be strictly
    // higher, so 3 is accepted next.
    EXPECT_EQ(log.Count("将要存储的等级小于已有等级，请检查", lf::LogType::Error), 2);
    EXPECT_EQ(SaveData::GetCurrBPLevel(pass), 2);
    SaveData::SavePassLevel(pass, 3);
    EXPECT_EQ(SaveData::GetCurrBPLevel(pass), 3);
    // A refused first level still leaves the pass's fresh record behind.
    SaveData::SavePassLevel(BattlePassType::bp04, 0);
    ASSERT_NE(SaveData::GetBPInfo(BattlePassType::bp04), nullptr);
    // Level 0 is not above the starting level 0, so the save is refused, yet the record it created
    // equals a new one.
    EXPECT_EQ(*SaveData::GetBPInfo(BattlePassType::bp04), SaveData::NewBPInfo());
}

TEST_F(BattlePassSectionTest, DuplicateClaimIsRefused) {
    const BattlePassType pass = BattlePassType::bp05;
    SaveData::SaveNormalGetInfo(pass, 0);
    SaveData::SaveNormalGetInfo(pass, 0);
    SaveData::SaveSuperGetInfo(pass, 0);
    SaveData::SaveSuperGetInfo(pass, 0);
    EXPECT_EQ(SaveData::GetBPInfo(pass)->NormalGet, std::vector<int>{0});
    EXPECT_EQ(SaveData::GetBPInfo(pass)->SuperGet, std::vector<int>{0});
    // One error per row: the second claim of index 0 is dropped in each list, and the first claim
    // in one row does not block the other.
    EXPECT_EQ(log.Count("此奖励已获取，存储出错", lf::LogType::Error), 2);
}

TEST_F(BattlePassSectionTest, ListTexts) {
    EXPECT_TRUE(SaveData::strToList("").empty());
    EXPECT_EQ(SaveData::strToList("3_0_12"), (std::vector<int>{3, 0, 12}));
    // A piece that is not a number is skipped and the rest keep their order, so the result can be
    // shorter than the text suggests.
    EXPECT_EQ(SaveData::strToList("3_x_1"), (std::vector<int>{3, 1}));
    EXPECT_EQ(SaveData::ListToStrSplit({}), "");
    EXPECT_EQ(SaveData::ListToStrSplit({-1, 5}), "-1_5");
}

// A level below the first in a save file reads as none reached, so no reader indexes a row before the first.
TEST_F(BattlePassSectionTest, ALevelBelowTheFirstReadsAsNoneReached) {
    std::optional<ProfileJson::Sections> sections = ProfileJson::Parse(
        R"({"BattlePass":{"bp01":{"SuperGet":"","NormalGet":"","CurrentLevel":"-1","HavePass":"False",)"
        R"("ResourceNum":"20"}}})");
    ASSERT_TRUE(sections);
    SaveData::LoadBattlePassInfo((*sections)["BattlePass"]);
    EXPECT_EQ(SaveData::GetCurrBPLevel(BattlePassType::bp01), 0);
    // Only the level is corrected; the 20 resources in the same entry are kept.
    EXPECT_EQ(SaveData::GetChapterPassResource(BattlePassType::bp01), 20);
    EXPECT_EQ(log.Count("CurrentLevel -1 read as 0", lf::LogType::Warning), 1);
}

}  // namespace
