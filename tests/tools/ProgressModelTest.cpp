#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "tests/tools/ContentCopy.h"
#include "tools/generator/ProgressModel.h"

namespace {

// Small prices: levels at 100 and 500 gold, the third level behind a second star; one special talent.
ProgressModel::Prices SmallPrices() {
    ProgressModel::Prices p;
    p.heroLevelGold = {100, 500, 900};
    p.heroLevelStars = {1, 1, 2};
    p.heroLevelAward = {"1", "2"};  // reaching level 2 pays 30 gold; level 3 diamonds
    p.heroLevelAwardValue = {30, 20};
    p.heroStars = {{10, 200}};
    p.specialTalent = {{0, 0, 0, true}, {5, 300, 4, true}};  // level 2: 10 x 5 + 300 gold and 4 pieces
    p.specialOf = {{"T201", "TTW305"}};
    p.unlockTower = {"T201", "T101"};
    p.unlockChapter = {1, 1};
    p.unlockStage = {0, 2};
    p.heroes = 1;
    return p;
}

std::vector<std::pair<int, int>> Stages(int n) {
    std::vector<std::pair<int, int>> s;
    for (int k = 1; k <= n; ++k)
        s.emplace_back(1, k);
    return s;
}

// Two stages' rewards buy one level: after the first, 60 gold buys nothing; after the second, 120 gold
// buys level 2 (100), whose reward of 30 is spent again on nothing.
TEST(ProgressModelTest, TwoStagesRewardsBuyOneLevel) {
    ProgressModel::Income sixty;
    sixty.gold = 60;
    const auto steps = ProgressModel::Replay(SmallPrices(), Stages(3), {sixty, sixty, sixty});
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].heroLevel, 1);
    EXPECT_EQ(steps[0].gold, 0);
    EXPECT_EQ(steps[1].heroLevel, 1);
    EXPECT_EQ(steps[1].gold, 60);
    EXPECT_EQ(steps[2].heroLevel, 2);
    EXPECT_EQ(steps[2].gold, 50);  // 120 - 100 + 30
}

TEST(ProgressModelTest, TowersUnlockByProgressWithTheirSpecialTalentAtLevelOne) {
    const auto steps = ProgressModel::Replay(SmallPrices(), Stages(4), std::vector<ProgressModel::Income>(4));
    // Before the first stage: the starting tower; T101 is due once stage 1-2 is cleared, so stage 1-3
    // is the first played with it.
    EXPECT_EQ(steps[0].towers, std::vector<std::string>{"T201"});
    EXPECT_EQ(steps[0].talents.at("TTW305"), 1);
    EXPECT_EQ(steps[1].towers, std::vector<std::string>{"T201"});
    EXPECT_EQ(steps[2].towers, (std::vector<std::string>{"T201", "T101"}));
}

// The greedy buys the cheapest upgrade it can afford, and what a purchase needs (stars, pieces) gates it.
TEST(ProgressModelTest, TheCheapestAffordableUpgradeIsBoughtFirst) {
    struct Case {
        const char* name;
        ProgressModel::Income income;
        int level, star, talent;
    } cases[] = {
        // 700 gold: level 2 (100, +30), level 3 (500): 130 left, level 4 needs star 2.
        {"stars gate the level", {700, 0, 0}, 3, 1, 1},
        // 10 pieces and 900: level 2 (100, +30), star 2 (200), level 3 (500): 130 left.
        {"pieces open the star", {900, 10, 0}, 3, 2, 1},
        // 4 talent pieces and 500: level 2 (100, +30), the talent (350): 80 left, never level 3.
        {"the talent before the dearer level", {500, 0, 4}, 2, 1, 2},
    };
    for (const Case& c : cases) {
        const auto steps = ProgressModel::Replay(SmallPrices(), Stages(2), {c.income, {}});
        EXPECT_EQ(steps[1].heroLevel, c.level) << c.name;
        EXPECT_EQ(steps[1].heroStar, c.star) << c.name;
        EXPECT_EQ(steps[1].talents.at("TTW305"), c.talent) << c.name;
    }
}

// The table written beside the stages is the model's replay of the committed stages and prices, and reads
// back as the runner reads it.
TEST(ProgressModelTest, TheCommittedTableGrowsAlongTheStages) {
    lf::Engine::Reset();
    lf::AssetStore::SetAssetsDir(lf::test::RepositoryAssets());
    auto table =
        lf::AssetStore::Load<ExpectedProgress>(ExpectedProgress::kBundle, ExpectedProgress::kAssetName);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->stages.size(), 250u);
    const ExpectedProgress::Stage* first = table->Find(1, 1);
    const ExpectedProgress::Stage* last = table->Find(5, 50);
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->heroLevel, 1);
    EXPECT_EQ(first->towers, std::vector<std::string>{"T201"});
    EXPECT_GT(last->heroLevel, first->heroLevel);
    EXPECT_GT(last->towers.size(), first->towers.size());
    for (std::size_t k = 1; k < table->stages.size(); ++k)
        EXPECT_GE(table->stages[k].heroLevel, table->stages[k - 1].heroLevel) << k;
    lf::Engine::Reset();
}

}  // namespace
