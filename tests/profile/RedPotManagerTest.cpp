#include <memory>
#include <optional>
#include <string>

#include "foundation/events/GameHooks.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/startup/HeroState.h"
#include "profile/RedPotManager.h"
#include "profile/SaveData.h"
#include "tests/support/EngineTest.h"

namespace lf::test {
namespace {

// The hero rule over a hero table of its own: level 1 costs 100 gold, level 2 costs 20 diamonds and
// needs 2 stars (a star-up of 10 pieces).
class RedPotManagerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto config = std::make_shared<HeroDataCollection>();
        config->UpCostTypeList = {1, 2};
        config->UpCostValueList = {100, 20};
        config->LevelUpNeddStar = {1, 2};
        UpStarMsg starUp;
        starUp.starLevel = 2;
        starUp.needPieceCount = 10;
        config->upStarMsgList = {starUp};
        HeroState::Get().heroConfig = config;
        SaveData::SaveHeroLevel(HeroClass::Hero2, 1, false);
        SaveData::SaveHeroStar(HeroClass::Hero2, 1);
    }
    static void Gold(int n) { SaveData::SaveResourceCount(ResourceType::Gold, n, 0, false); }
    static void Diamonds(int n) { SaveData::SaveResourceCount(ResourceType::Diamond, n, 0, false); }
};

TEST_F(RedPotManagerTest, TheHeroRule) {
    struct Case {
        const char* what;
        int level, gold, diamonds, pieces;
        bool dot;
    } cases[] = {
        {"level 1, gold enough", 1, 100, 0, 0, true},
        {"level 1, one gold short", 1, 99, 0, 0, false},
        {"level 2, a star-up with its pieces", 2, 0, 20, 10, true},
        {"level 2, too few pieces", 2, 0, 20, 9, false},
        {"level 2, the diamonds short", 2, 0, 19, 10, false},
        {"at the level cap", 50, 1000, 1000, 100, false},
    };
    for (const Case& c : cases) {
        SaveData::SaveHeroLevel(HeroClass::Hero2, c.level, false);
        Gold(c.gold);
        Diamonds(c.diamonds);
        SaveData::SaveHeroPiece(HeroClass::Hero2, c.pieces);
        EXPECT_EQ(RedPotManager::CheckHeroLevelUp(HeroClass::Hero2), c.dot) << c.what;
    }
    EXPECT_FALSE(RedPotManager::CheckHeroLevelUp(HeroClass::Hero4)) << "a locked hero";
}

TEST_F(RedPotManagerTest, TheTalentRuleSkipsTowersThatCannotStepAndStopsAtTheFirstThatCan) {
    SaveData::SaveTowerUnlock("T101");
    SaveData::SaveTowerUnlock("T201");
    SaveData::SaveTowerUnlock("T301");
    GameHooks::Get().SpTalentOfTower.Register([](const std::string& tower) -> std::optional<std::string> {
        if (tower == "T101") return "TTW101";
        if (tower == "T201") return "TTW201";
        return "";  // a tower without a special talent
    });
    // Without the cost table nothing is priced: no dot, and the log says why.
    GameHooks::Get().TalentUpCostOf.Clear();
    EXPECT_FALSE(RedPotManager::CheckCanUpTalent());
    EXPECT_TRUE(log.Contains("GameHooks.TalentUpCostOf: nothing is registered"));

    GameHooks::Get().TalentUpCostOf.Register([](int rarity, int level) -> std::optional<TalentUpCost> {
        EXPECT_EQ(rarity, 2);
        TalentUpCost cost;
        cost.upStarCostPiece = 5;
        cost.upStarCostType = ResourceType::Gold;
        cost.upStarCostNum = 50;
        cost.upLevelCostType = ResourceType::Gold;
        cost.upLevelCostNum = 10 * level;
        return cost;
    });
    SaveData::SaveTalentWallLevel("TTW101", 5, false);  // at the cap: skipped
    SaveData::SaveTalentWallLevel("TTW201", 1, false);
    SaveData::SaveTalentUpProgress("TTW201", 10);  // a star-up is due
    Gold(60);
    SaveData::SaveTowerTalentPieceCount("TTW201", 4);
    EXPECT_FALSE(RedPotManager::CheckCanUpTalent()) << "too few pieces";
    SaveData::SaveTowerTalentPieceCount("TTW201", 5);
    EXPECT_TRUE(RedPotManager::CheckCanUpTalent());
    EXPECT_TRUE(log.Contains("升星TTW201"));

    SaveData::SaveTalentUpProgress("TTW201", 3);  // a progress step at level 1 costs 10 gold
    Gold(9);
    EXPECT_FALSE(RedPotManager::CheckCanUpTalent());
    Gold(10);
    EXPECT_TRUE(RedPotManager::CheckCanUpTalent());
    EXPECT_TRUE(log.Contains("升进度TTW201"));
}

}  // namespace
}  // namespace lf::test
