#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/board/BattleTemplates.h"
#include "battle/hud/UIAutoBuild.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageAutoTower.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "tests/battle/BattleFixture.h"
#include "tests/support/EngineTest.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"

namespace {

using lf::Vector3Int;

// One build or upgrade the roster reported: the seat and the level the tower has afterwards.
struct Made {
    Vector3Int seat;
    int level;
    bool operator==(const Made&) const = default;
};

// Stage 1-1 of the game's content with the auto-build button, its plan replaced by one the test draws on
// the stage's own seats, and every build and upgrade recorded in the order the roster made them.
class UIAutoBuildTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        lf::Screen::SetSize(540, 960);
        BattleTemplates::RegisterAll();
        lanternfield::RegisterBattleScenes();
        lanternfield::RegisterGameScenes();
        Global::currChapter = 1;
        Global::currStage = 1;
    }

    // The battle with the player's furthest progress at chapter-stage; false when it could not be set up.
    bool Load(int maxChapter = 1, int maxStage = 10) {
        SaveData::GetMaxUnlockChapter();
        SaveData::maxChapter = maxChapter;
        SaveData::maxStage = maxStage;
        if (!lf::SceneManager::LoadSceneImmediate("NormalStage")) return false;
        StepSeconds(0.1);
        stage = StageManager::Instance();
        roster = TowerManager::Instance();
        button = UIAutoBuild::Instance();
        if (!stage || !roster || !button) return false;
        roster->OnUIBuildClick.Add(*roster, [this](Tower*, Vector3Int seat, int) {
            made.push_back({seat, 1});
        });
        roster->OnUIGrowClick.Add(*roster, [this](Tower* tower, Vector3Int seat) {
            made.push_back({seat, tower->Level});
        });
        seats = roster->GetTotalEmptySeat();
        return seats.size() >= 10;
    }

    // A plan of groups with 3, 3 and 4 of the stage's seats, each seat planned with the stage's tower.
    void DrawPlan() {
        auto plan = std::make_shared<StageAutoTower>();
        const std::string id = roster->useTowerList.at(0);
        for (std::size_t i = 0; i < 10; ++i) {
            auto& pos = i < 3 ? plan->pos_1 : i < 6 ? plan->pos_2 : plan->pos_3;
            auto& ids = i < 3 ? plan->tower_1 : i < 6 ? plan->tower_2 : plan->tower_3;
            pos.push_back(seats[i]);
            ids.push_back(id);
        }
        plan->init = true;
        group[0].assign(seats.begin(), seats.begin() + 3);
        group[1].assign(seats.begin() + 3, seats.begin() + 6);
        group[2].assign(seats.begin() + 6, seats.begin() + 10);
        button->autoTower = plan;
    }

    // The battle's energy set to exactly `energy`.
    void SetEnergy(float energy) {
        stage->EnegryCost(stage->Energy(), 0);
        stage->TakeEnegry(energy, 0, false, {}, false, false);
    }

    // The whole price of the stage's tower at `level` on `seat`.
    int Price(Vector3Int seat, int level) {
        int cost = 0;
        float off = 0;
        roster->GetBuildCost(roster->useTowerList.at(0), seat, level, cost, off);
        return static_cast<int>((1 - off) * static_cast<float>(cost));
    }

    // Plays frames of 0.02 s of real time until the plan is done (at most `seconds`).
    void RunPlan(double seconds = 10) {
        for (int frame = 0; frame < seconds / kFrame && button->inBuild; ++frame)
            Step();
    }

    Tower* TowerAt(Vector3Int seat) {
        Tower* tower = nullptr;
        roster->GetTowerFormSeat(seat, tower);
        return tower;
    }

    StageManager* stage = nullptr;
    TowerManager* roster = nullptr;
    UIAutoBuild* button = nullptr;
    std::vector<Vector3Int> seats;
    std::vector<Vector3Int> group[3];
    std::vector<Made> made;
};

std::vector<Vector3Int> Sorted(std::vector<Vector3Int> v) {
    std::sort(v.begin(), v.end(),
              [](Vector3Int a, Vector3Int b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
    return v;
}

// The seats of `made[from, from + count)`, sorted.
std::vector<Vector3Int> SeatsOf(const std::vector<Made>& made, std::size_t from, std::size_t count) {
    std::vector<Vector3Int> out;
    for (std::size_t i = from; i < from + count && i < made.size(); ++i)
        out.push_back(made[i].seat);
    return Sorted(out);
}

TEST_F(UIAutoBuildTest, BuildsThenRaisesEachGroupInTurnOneStepPerTenthOfARealSecondEvenWhenPaused) {
    ASSERT_TRUE(Load());
    DrawPlan();
    SetEnergy(100000);
    // The game paused: the plan's made wait on real time only.
    TimeScaler::PauseGame(12345, false);
    ASSERT_TRUE(button->StartPlan());
    EXPECT_TRUE(button->inBuild);
    EXPECT_FALSE(button->StartPlan());  // one plan at a time
    ASSERT_EQ(made.size(), 1u);         // the first build at once
    Step(4);                            // 0.08 s of real time
    EXPECT_EQ(made.size(), 1u);
    Step(2);  // 0.12 s
    EXPECT_EQ(made.size(), 2u);
    RunPlan();
    EXPECT_FALSE(button->inBuild);
    EXPECT_EQ(log.Count("建造升级计算完毕", lf::LogType::Error), 1);

    // Group by group: its builds (in a shuffled order), then each of its towers raised to level 3 before
    // the next is touched; group 3 last.
    ASSERT_EQ(made.size(), 30u);
    std::size_t at = 0;
    for (int g = 0; g < 3; ++g) {
        const std::size_t n = group[g].size();
        EXPECT_EQ(SeatsOf(made, at, n), Sorted(group[g])) << "builds of group " << g + 1;
        for (std::size_t i = at; i < at + n; ++i)
            EXPECT_EQ(made[i].level, 1);
        at += n;
        EXPECT_EQ(SeatsOf(made, at, 2 * n), Sorted([&] {
                      std::vector<Vector3Int> twice;
                      for (Vector3Int s : group[g])
                          twice.insert(twice.end(), {s, s});
                      return twice;
                  }()))
            << "upgrades of group " << g + 1;
        for (std::size_t i = at; i < at + 2 * n; i += 2) {
            EXPECT_EQ(made[i], (Made{made[i].seat, 2}));
            EXPECT_EQ(made[i + 1], (Made{made[i].seat, 3}));
        }
        at += 2 * n;
    }
}

TEST_F(UIAutoBuildTest, GroupThreeWaitsUntilGroupsOneAndTwoAreFullAtLevelThree) {
    ASSERT_TRUE(Load());
    DrawPlan();
    // Enough for group 1 whole and one tower of group 2, one short of a second.
    int energy = 0;
    for (Vector3Int seat : group[0])
        energy += Price(seat, 1) + Price(seat, 2) + Price(seat, 3);
    energy += 2 * Price(group[1][0], 1) - 1;
    SetEnergy(static_cast<float>(energy));
    ASSERT_TRUE(button->StartPlan());
    RunPlan();
    EXPECT_FALSE(button->inBuild);
    EXPECT_TRUE(button->lv_3Up);
    EXPECT_FALSE(button->lv_3Build);  // never started
    EXPECT_EQ(made.size(), 10u);      // 3 builds and 6 upgrades in group 1, one build in group 2
    for (Vector3Int seat : group[2])
        EXPECT_EQ(TowerAt(seat), nullptr);
    EXPECT_TRUE(button->CheckBuildAndUpFull(button->autoTower->GetTower_1()));
    EXPECT_FALSE(button->CheckBuildAndUpFull(button->autoTower->GetTower_2()));

    // With the energy for everything, the next press finishes group 2 and then builds group 3.
    SetEnergy(100000);
    made.clear();
    ASSERT_TRUE(button->StartPlan());
    RunPlan();
    EXPECT_EQ(made.size(), 8u + 12u);
    for (Vector3Int seat : group[2]) {
        ASSERT_NE(TowerAt(seat), nullptr);
        EXPECT_EQ(TowerAt(seat)->Level, 3);
    }
}

TEST_F(UIAutoBuildTest, TheUpgradeCheckLooksAtTheGroupsFirstTowerOnlyYetAPressRaisesTheOthers) {
    ASSERT_TRUE(Load());
    DrawPlan();
    const std::string id = roster->useTowerList.at(0);
    // Group 1: level 3 on the first seat, level 1 on the second and third; energy for every upgrade.
    ASSERT_NE(roster->BuildTower(group[0][0], id, 3, false), nullptr);
    ASSERT_NE(roster->BuildTower(group[0][1], id, 1, false), nullptr);
    ASSERT_NE(roster->BuildTower(group[0][2], id, 1, false), nullptr);
    SetEnergy(100000);
    const auto& g1 = button->autoTower->GetTower_1();
    EXPECT_TRUE(roster->CheckUp(TowerAt(group[0][1]), group[0][1]));
    EXPECT_FALSE(button->CheckTowerBuild(g1));  // no empty seat
    EXPECT_FALSE(button->CheckTowerUp(g1));     // the first tower is at level 3
    EXPECT_FALSE(button->CheckBuildAndUpFull(g1));
    // Group 2 has its empty seats, so a press would still do something.
    EXPECT_TRUE(button->CheckOperation());

    ASSERT_TRUE(button->StartPlan());
    RunPlan();
    EXPECT_EQ(TowerAt(group[0][1])->Level, 3);
    EXPECT_EQ(TowerAt(group[0][2])->Level, 3);
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(SeatsOf(made, 0, 4), Sorted({group[0][1], group[0][1], group[0][2], group[0][2]}));
}

TEST_F(UIAutoBuildTest, TheButtonOpensPastChapterOneStageThreeAndCountsItsUses) {
    struct Case {
        int chapter, stage;
        bool open;
    } cases[] = {{1, 0, false}, {1, 3, false}, {1, 4, true}, {1, 50, true}, {2, 0, true}, {5, 12, true}};
    SaveData::GetMaxUnlockChapter();
    for (const Case& c : cases) {
        SaveData::maxChapter = c.chapter;
        SaveData::maxStage = c.stage;
        EXPECT_EQ(UIAutoBuild::CheckAutoBuildOpen(), c.open) << c.chapter << "-" << c.stage;
    }

    // Closed: the lock shows, a press only says so and builds nothing.
    ASSERT_TRUE(Load(1, 3));
    EXPECT_TRUE(button->objLock->ActiveSelf());
    EXPECT_FALSE(button->txtAutoCruit->GetGameObject().ActiveSelf());
    SetEnergy(100000);
    button->AutoTower();
    StepSeconds(1);
    EXPECT_TRUE(made.empty());
    EXPECT_FALSE(button->inBuild);
    EXPECT_EQ(button->txtLeftCount->GetText(), "3");
}

TEST_F(UIAutoBuildTest, AnOpenButtonWaitsTwoRealSecondsThenFollowsWhetherAPressWouldDoSomething) {
    ASSERT_TRUE(Load(1, 4));
    EXPECT_FALSE(button->objLock->ActiveSelf());
    DrawPlan();
    SetEnergy(100000);
    TimeScaler::PauseGame(12345, false);  // real time only
    StepSeconds(1.8);                     // 1.9 s since the button started
    EXPECT_FALSE(button->btnAutoBuild->Interactable());
    StepSeconds(0.2);
    EXPECT_TRUE(button->btnAutoBuild->Interactable());
    SetEnergy(0);
    StepSeconds(0.9);
    EXPECT_TRUE(button->btnAutoBuild->Interactable());  // checked once a second
    StepSeconds(0.2);
    EXPECT_FALSE(button->btnAutoBuild->Interactable());

    // Three presses, then the pass offer; with the chapter's pass the count shows as endless.
    SetEnergy(100000);
    for (int press = 0; press < 3; ++press) {
        button->AutoTower();
        RunPlan();
    }
    EXPECT_EQ(button->defaultCount, 0);
    EXPECT_EQ(button->txtLeftCount->GetText(), "0");
    const std::size_t before = made.size();
    button->AutoTower();
    EXPECT_FALSE(button->inBuild);
    EXPECT_EQ(made.size(), before);
    SaveData::SaveHappyPass(BattlePassType::bp01, true);
    button->SetCountShow();
    EXPECT_EQ(button->txtLeftCount->GetText(), "∞");
}

TEST(UIAutoBuildShuffle, EveryOrderIsEquallyLikelyAndOneSeatStaysPut) {
    lf::Random::InitState(7);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<Vector3Int> list{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
        UIAutoBuild::ListRandom(list);
        seen[{list[0].x, list[1].x, list[2].x}]++;
    }
    ASSERT_EQ(seen.size(), 6u);  // every order of three
    for (const auto& [order, n] : seen)
        EXPECT_NEAR(n, 1000, 120) << order[0] << order[1] << order[2];
    std::vector<Vector3Int> one{{3, 2, 0}};
    UIAutoBuild::ListRandom(one);
    EXPECT_EQ(one, (std::vector<Vector3Int>{{3, 2, 0}}));
}

// A stage without its plan asset: the button stays locked and says why, whatever the progress.
class UIAutoBuildWithoutPlanTest : public lf::test::BattleFixture {};

TEST_F(UIAutoBuildWithoutPlanTest, KeepsTheButtonLockedAndLogsTheStage) {
    SaveData::GetMaxUnlockChapter();
    SaveData::maxChapter = 3;
    ASSERT_NE(Load(), nullptr);
    Step(2);
    UIAutoBuild* button = UIAutoBuild::Instance();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->autoTower, nullptr);
    EXPECT_EQ(log.Count("ABStage/Chapter01/Stage01 has no auto-build plan"), 1);
    EXPECT_TRUE(button->objLock->ActiveSelf());
    EXPECT_FALSE(button->CheckOperation());
    EXPECT_FALSE(button->StartPlan());
    button->AutoTower();  // only the locked toast
    Step(2);
    EXPECT_FALSE(button->inBuild);
}

}  // namespace
