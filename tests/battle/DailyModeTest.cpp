// The daily series: a victory saves the next index with its map (a boss map for the last battle) and its
// result window grants the index's reward once; a defeat changes nothing; after the last battle "next"
// leads to the menu.
#include <gtest/gtest.h>

#include <optional>

#include "battle/modes/StageManagerDailyModel.h"
#include "battle/modes/UIDailyResult.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "foundation/events/GameHooks.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/UIProperty.h"
#include "profile/SaveData.h"
#include "tests/battle/ModeFixture.h"

namespace lf::test {
namespace {

class DailyModeTest : public ModeFixture {
  protected:
    StageManagerDailyModel* Daily(int index, int map) {
        SaveData::SaveDailyStatus(index, map);
        auto* daily = dynamic_cast<StageManagerDailyModel*>(LoadMode("DailyStage"));
        EXPECT_NE(daily, nullptr);
        return daily;
    }
    static int Index() {
        int index = 0, map = 0;
        SaveData::GetDailyStatus(index, map);
        return index;
    }
    static int Map() {
        int index = 0, map = 0;
        SaveData::GetDailyStatus(index, map);
        return map;
    }
    // The daily result window on top of the battle's window stack, or none.
    static UIDailyResult* Window() {
        FUIManager* windows = FUIManager::Instance();
        if (!windows || windows->inUseUI.empty() || !windows->inUseUI.back()) return nullptr;
        return dynamic_cast<UIDailyResult*>(windows->inUseUI.back()->uiScript.Get());
    }
    static void Tap(lf::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy());
        PointerEventData e;
        button->OnPointerClick(e);
    }
};

TEST_F(DailyModeTest, TheDailyTable) {
    struct Case {
        const char* what;
        int index;
        bool win;
        int answer;  // 1 next (or again), 0 the menu, 2 the routine's "next" without the window's button
        int indexAfter;
        bool sameMap;
        bool bossMap;  // else a normal map when the map changes
        bool nextOffered;
        const char* scene;  // after the answer
    } cases[] = {
        {"defeat, again", 3, false, 1, 3, true, false, true, "DailyStage"},
        {"defeat, menu", 0, false, 0, 0, true, false, true, "UIScene"},
        {"victory of 0, next", 0, true, 1, 1, false, false, true, "DailyStage"},
        {"victory of 4, next", 4, true, 1, 5, false, true, true, "DailyStage"},
        {"victory of 5, next", 5, true, 2, 6, false, false, false, "UIScene"},
        {"victory of 2, menu", 2, true, 0, 3, false, false, true, "UIScene"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        StageManagerDailyModel* daily = Daily(c.index, 2);
        ASSERT_NE(daily, nullptr) << c.what;
        StartRounds();
        const int gold = SaveData::GetResourceCount(ResourceType::Gold);
        daily->getGold = 37;
        if (c.win) {
            RoundEnd();
        } else {
            Lose();
        }
        StepSeconds(1.5);
        UIDailyResult* window = Window();
        ASSERT_NE(window, nullptr) << c.what;
        EXPECT_EQ(window->btnNext->GetGameObject().ActiveSelf(), c.nextOffered) << c.what;
        EXPECT_EQ(Index(), c.indexAfter) << c.what;
        if (c.sameMap)
            EXPECT_EQ(Map(), 2) << c.what;
        else if (c.bossMap)
            EXPECT_EQ(Map(), kBossMap) << c.what;
        else
            EXPECT_TRUE(IsNormalMap(Map())) << c.what << ": " << Map();
        const int mapAfter = Map();
        // A defeat pays nothing, not even the battle's gold; a victory its reward only.
        if (!c.win) {
            EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold) << c.what;
        }
        if (c.answer == 1)
            Tap(window->btnNext.Get());
        else if (c.answer == 0)
            Tap(window->btnReturnMenu.Get());
        else
            daily->NextGame();
        Step(2);
        EXPECT_EQ(ActiveScene(), c.scene) << c.what;
        if (c.win && std::string(c.scene) == "DailyStage") {
            // The battle played next is the stage of the map saved now.
            int chapter = 0, stage = 0;
            Global::MapValueToStage(mapAfter, chapter, stage);
            EXPECT_EQ(Global::currChapter, chapter) << c.what;
            EXPECT_EQ(Global::currStage, stage) << c.what;
            EXPECT_TRUE(Global::isClimbTower) << c.what;
        } else if (std::string(c.scene) == "DailyStage") {
            // Again: the same stage.
            EXPECT_EQ(Global::currStage, 1) << c.what;
        }
        EXPECT_EQ(Index(), c.indexAfter) << c.what;
        EXPECT_EQ(Map(), mapAfter) << c.what;
    }
}

TEST_F(DailyModeTest, EachRewardKindIsGrantedOnce) {
    struct Case {
        const char* what;
        AwardType type;
        int amount;
        int gold, diamonds, prop1, prop2, prop3;
        int shown;  // awards the window shows
    } cases[] = {
        {"gold", AwardType::Gold, 800, 800, 0, 0, 0, 0, 1},
        {"diamonds", AwardType::Diamond, 20, 0, 20, 0, 0, 0, 1},
        {"props", AwardType::Prop, 7, 0, 0, 1, 1, 1, 3},
        {"a diamond chest", AwardType::Chest, 1, 150, 6, 0, 2, 0, 3},
        {"a kind without a reward", AwardType::Energy, 50, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        GameHooks::Get().DiamondChestContent.Register([] {
            ChestInfo chest;
            chest.diamondCount = 6;
            chest.goldCount = 150;
            chest.I02Count = 2;
            return std::optional<ChestInfo>(chest);
        });
        tuning["AwardKeyList"] = {static_cast<int>(c.type), 1, 1, 1, 1, 1};
        tuning["AwardCountList"] = {c.amount, 1, 1, 1, 1, 1};
        StageManagerDailyModel* daily = Daily(0, 2);
        ASSERT_NE(daily, nullptr) << c.what;
        StartRounds();
        auto counts = [] {
            return std::vector<int>{
                SaveData::GetResourceCount(ResourceType::Gold),
                SaveData::GetResourceCount(ResourceType::Diamond), SaveData::GetPropCount(PropType::PropOne),
                SaveData::GetPropCount(PropType::PropTwo), SaveData::GetPropCount(PropType::PropThree)};
        };
        const std::vector<int> before = counts();
        const std::vector<int> gained = {c.gold, c.diamonds, c.prop1, c.prop2, c.prop3};
        auto expectGained = [&](bool granted, const char* when) {
            const std::vector<int> now = counts();
            for (size_t i = 0; i < now.size(); ++i)
                EXPECT_EQ(now[i] - before[i], granted ? gained[i] : 0)
                    << c.what << ", " << when << ", part " << i;
        };
        // The battle's own gold is not the daily mode's.
        daily->getGold = 37;
        RoundEnd();
        StepSeconds(0.9);
        expectGained(false, "before the window");
        StepSeconds(0.3);
        UIDailyResult* window = Window();
        ASSERT_NE(window, nullptr) << c.what;
        expectGained(true, "with the window");
        EXPECT_EQ(static_cast<int>(window->ShownAwards().size()), c.shown) << c.what;
        // Answered twice, then the window goes with the battle: still once.
        Tap(window->btnReturnMenu.Get());
        Tap(window->btnReturnMenu.Get());
        Step(2);
        EXPECT_EQ(ActiveScene(), "UIScene") << c.what;
        expectGained(true, "in the menu");
        GameHooks::Get().DiamondChestContent.Clear();
    }
}

TEST_F(DailyModeTest, TheVictoryWaitsASecondOfGameTimeAndTheDefeatOneOfRealTime) {
    // The victory: held while the game is paused.
    StageManagerDailyModel* daily = Daily(1, 2);
    ASSERT_NE(daily, nullptr);
    StartRounds();
    RoundEnd();
    StepSeconds(0.9);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Index(), 1);
    SetTimeScale(0);
    StepSeconds(2);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Index(), 1);
    SetTimeScale(1);
    StepSeconds(0.2);
    EXPECT_NE(Window(), nullptr);
    EXPECT_EQ(Index(), 2);

    // The defeat pauses the game and waits real time.
    TearDown();
    SetUp();
    daily = Daily(1, 2);
    ASSERT_NE(daily, nullptr);
    StartRounds();
    Lose();
    StepSeconds(0.9);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(lf::Time::TimeScale(), 0);
    StepSeconds(0.2);
    EXPECT_NE(Window(), nullptr);
}

}  // namespace
}  // namespace lf::test
