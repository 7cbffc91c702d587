// The fighting power counts the talent catalogue's lists through the hook that the battle layer
// registers at start-up (as the program does, so does the test fixture).
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetStore.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/records/TalentUpCost.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"
#include "towers/talents/TowerTalentCollection.h"

namespace {

using TalentCatalogueTest = lf::test::EngineTest;

void UseFightingRates() {
    auto config = std::make_shared<GlobalConfig>();
    config->fightingPerHeroLv = 10;
    config->fightingPerTalentRarityLv1 = 2.5f;
    config->fightingPerTalentRarityLv2 = 100;
    config->fightingPerTalentRarityLv3 = 1000;
    Global::SetGlobalConfig(config);
}

// The game's content holds the catalogue: the running game counts the new profile's special talent
// TTW305 (T201's) at the special rate, besides the overall hero level.
TEST_F(TalentCatalogueTest, TheRunningGameCountsTheTalentsOfTheContentsCatalogue) {
    ASSERT_TRUE(GameHooks::Get().TalentListsForFighting.IsRegistered());
    UseFightingRates();
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::HeroLevel = 3;
    SaveData::SaveTalentWallLevel("TTW305", 5, true);
    EXPECT_EQ(SaveData::GetPlayerFighting(), 30 + 5 * 100);
    SaveData::SaveTalentWallLevel("TTW102", 2, true);  // a general talent
    SaveData::SaveTalentWallLevel("TTW201", 1, true);  // a class talent of Flower
    EXPECT_EQ(SaveData::GetPlayerFighting(), 30 + 500 + 5 + 1000);
    EXPECT_FALSE(log.Contains("no asset ABPrefab/TowerTalent/Common/Collection"));
    EXPECT_FALSE(log.Contains("nothing is registered"));
}

// Once the content holds a catalogue, its general, special and class talents count at their rates.
TEST_F(TalentCatalogueTest, ACatalogueInTheContentIsCounted) {
    lf::test::TempDir assets;
    const std::filesystem::path bundle = assets.Path() / "GameRes/ABPrefab/TowerTalent/Common";
    std::filesystem::create_directories(bundle);
    std::ofstream(bundle / "Collection.json") << R"({"generalList": ["TTW101", "TTW102"],
        "collection2List": ["TTW201"], "collection5List": ["TTW501"],
        "spTalentKeyList": ["T201"], "spTalentValueList": ["TTW305"]})";
    lf::AssetStore::SetAssetsDir(assets.Path());
    UseFightingRates();
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::HeroLevel = 1;
    SaveData::SaveTalentWallLevel("TTW101", 2, false);  // general: 2 x 2.5
    SaveData::SaveTalentWallLevel("TTW305", 1, false);  // special: 1 x 100
    SaveData::SaveTalentWallLevel("TTW201", 1, false);  // Vegetable: 1 x 1000
    SaveData::SaveTalentWallLevel("TTW999", 5, true);   // in no list
    EXPECT_EQ(SaveData::GetPlayerFighting(), 10 + 5 + 100 + 1000);

    std::optional<FightingTalentLists> lists = TowerTalentCollection::GetFightingLists();
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->classes[1], std::vector<std::string>{"TTW201"});
    EXPECT_EQ(lists->classes[4], std::vector<std::string>{"TTW501"});
    EXPECT_TRUE(lists->classes[0].empty());
}

// The red dots and the award frames ask the catalogue and the cost table through hooks the battle layer
// registers: they answer from the content, and nothing for what it lacks.
TEST_F(TalentCatalogueTest, TheTalentHooksAnswerFromTheContentAndNothingForWhatItLacks) {
    GameHooks& hooks = GameHooks::Get();
    EXPECT_EQ(hooks.SpTalentOfTower("T201"), std::optional<std::string>("TTW305"));
    EXPECT_EQ(hooks.SpTalentOfTower("T999"), std::optional<std::string>(""));
    EXPECT_EQ(hooks.TalentRarity("TTW305"), std::optional<int>(2));
    EXPECT_EQ(hooks.TalentRarity("TTW101"), std::optional<int>(1));
    EXPECT_FALSE(hooks.TalentRarity("TTW999"));
    const std::optional<TalentUpCost> low = hooks.TalentUpCostOf(1, 1);
    ASSERT_TRUE(low);
    EXPECT_EQ(low->upStarCostPiece, 2);
    EXPECT_EQ(low->upStarCostNum, 300);
    EXPECT_EQ(low->upLevelCostNum, 30);
    const std::optional<TalentUpCost> high = hooks.TalentUpCostOf(3, 1);
    ASSERT_TRUE(high);
    EXPECT_EQ(high->upStarCostNum, 20);
    EXPECT_FALSE(hooks.TalentUpCostOf(1, 0));
    EXPECT_FALSE(hooks.TalentUpCostOf(1, Global::MaxTalentWallLevel + 1));
}

}  // namespace
