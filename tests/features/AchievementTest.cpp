#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "features/AchievementKinds.h"
#include "foundation/records/AchievementConfigHolder.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace lf::test {
namespace {

// The achievements over the game's own content ("ABConfig/Achievement").
class AchievementTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        SaveData::Load();
    }
    static std::shared_ptr<AchievementConfigHolder> Holder(const std::string& id) {
        return AssetStore::Load<AchievementConfigHolder>(AchievementConfigHolder::kBundle, id);
    }
    static bool Saved(const std::string& id) { return SaveData::GetAchievementData(id) != nullptr; }
    static int Value(const std::string& id) {
        int index = 0, value = 0;
        SaveData::GetAchievementData(id, index, value);
        return value;
    }
};

// What each measure stores at one stage reached; "none" leaves the record unmade.
TEST_F(AchievementTest, TheChapterMeasures) {
    struct Case {
        const char* id;
        int chapter, stage;
        int value;  // -1: nothing stored
    } cases[] = {
        {"A009", 1, 14, 14}, {"A009", 1, 15, 15}, {"A009", 2, 1, 15}, {"A010", 1, 20, 5},
        {"A010", 1, 50, 35}, {"A010", 1, 10, 0},  {"A010", 2, 3, 35}, {"A011", 1, 40, -1},
        {"A011", 2, 30, 30}, {"A011", 3, 1, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.chapter) + "-" + std::to_string(c.stage));
        Engine::Reset();
        Application::SetPersistentDataPath(dir.Str());
        SaveData::Load();
        std::shared_ptr<AchievementConfigHolder> holder = Holder(c.id);
        ASSERT_TRUE(holder);
        holder->Init();
        SaveData::maxChapter = c.chapter;
        SaveData::maxStage = c.stage;
        Global::ActionStageEnd(c.chapter, c.stage, false, false);
        if (c.value < 0)
            EXPECT_FALSE(Saved(c.id));
        else
            EXPECT_EQ(Value(c.id), c.value);
    }
}

// A006 stores every count; a count at its goal is claimable although only one above it reaches Arrive.
TEST_F(AchievementTest, TowersUnlockedAreStoredAndClaimableAtTheGoal) {
    std::shared_ptr<AchievementConfigHolder> holder = Holder("A006");
    ASSERT_TRUE(holder);
    const int goal = (*holder)[0].goalValue;
    holder->Init();
    for (int i = 0; i < goal; ++i)
        SaveData::SaveTowerUnlock("T90" + std::to_string(i));
    const int unlocked = SaveData::GetAllTowerUnlock()->Count();
    Global::ActionTowerUnlock("T900");
    EXPECT_EQ(Value("A006"), unlocked);
    EXPECT_EQ(holder->CanClaim(), unlocked >= goal);
}

// Finished at start, a kind attaches nothing; A003 attaches anyway and lets go at its next event.
TEST_F(AchievementTest, AFinishedOneAttachesNothingButA003) {
    for (const std::string id : {"A002", "A003", "A005", "A007", "A011"}) {
        SCOPED_TRACE(id);
        std::shared_ptr<AchievementConfigHolder> holder = Holder(id);
        ASSERT_TRUE(holder);
        SaveData::SaveAchievement(id, holder->Count(), 0);
        EXPECT_TRUE(holder->Init());
        EXPECT_EQ(holder->Counting(), id == "A003");
        if (id == "A003") {
            SaveData::totalClearB = (*holder)[holder->Count()].goalValue;
            Global::ActionStageEnd(1, 1, true, false);
            EXPECT_FALSE(holder->Counting());
        }
    }
}

// Started twice in a run, the talent achievement still counts a level-up once; a new run starts it again.
TEST_F(AchievementTest, A007CountsOnceAfterTwoStarts) {
    SaveData::totalTTLv = 4;
    AchievementKinds::StartAll();
    AchievementKinds::StartAll();
    Global::ActionTowerTalentUp("TTW305", 2);
    EXPECT_EQ(SaveData::totalTTLv, 5);
    EXPECT_EQ(Value("A007"), 5);
    Restart();
    SaveData::Load();
    SaveData::totalTTLv = 5;
    AchievementKinds::StartAll();
    Global::ActionTowerTalentUp("TTW305", 3);
    EXPECT_EQ(SaveData::totalTTLv, 6);
}

TEST_F(AchievementTest, AllFourteenStartAndCountFromTheirEvents) {
    AchievementKinds::StartAll();
    EXPECT_EQ(AchievementKinds::Started().size(), 14u);
    SaveData::totalStar = 31;
    Global::ActionStageEnd(1, 11, false, false);
    EXPECT_EQ(Value("A002"), 31);
    EXPECT_TRUE(Holder("A002")->CanClaim());
    EXPECT_FALSE(Saved("A001")) << "A001 never counts";
}

}  // namespace
}  // namespace lf::test
