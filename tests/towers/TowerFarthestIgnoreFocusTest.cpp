// The farthest-first sniper: its range and the focus play no part, and a boss wins a tie.
#include <vector>

#include "battle/board/Barrier.h"
#include "engine/core/GameObject.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/core/TowerManager.h"
#include "towers/kinds/TowerFarthestIgnoreFocus.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"

namespace {

using lf::test::FakeUnit;

class TowerFarthestIgnoreFocusTest : public lf::test::KindTowerFixture {
  protected:
    void SetUp() override {
        KindTowerFixture::SetUp();
        kind.towerKind = "TowerFarthestIgnoreFocus";  // no id of the game carries it
        MakeStage(0);
        spawner = lf::GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    }
    TowerFarthestIgnoreFocus* BuildSniper() {
        // The range of 2 falls well short of the targets these tests expect it to pick, which
        // stand 6 or more away.
        return BuildKind<TowerFarthestIgnoreFocus>(kId, {0, 0, 0},
                                                   KindData(kId, {0.5f, 0.5f, 0.5f}, {1, 1, 1}, {2, 2, 2}));
    }

    // The tests fill this manager's lists by hand, because making an enemy in the scene does not
    // enter it there.
    EnemyManager* spawner = nullptr;
};

TEST_F(TowerFarthestIgnoreFocusTest, ItShootsTheFarthestEnemyOnTheBoardFarOutsideItsRange) {
    // With 1e9 HP against an attack of 1 neither enemy can die, so the choice of target is not
    // changed by a kill.
    FakeUnit* near = MakeEnemy({1, 0, 0}, 1e9f);
    FakeUnit* far = MakeEnemy({0, 6, 0}, 1e9f);
    spawner->eList = {UnitRef(near), UnitRef(far)};
    roster->currUnit = UnitRef(near);  // the player's focus does not count
    TowerFarthestIgnoreFocus* tower = BuildSniper();
    StepSeconds(1.3);
    EXPECT_TRUE(near->hits.empty());
    EXPECT_GE(far->hits.size(), 2u);
    EXPECT_TRUE(tower->eIdList.empty()) << "its range notes nothing";
}

TEST_F(TowerFarthestIgnoreFocusTest, ABossWinsATieAndAFartherEnemyBeatsTheBoss) {
    // Both stand 6 from the tower, on opposite sides, so distance alone cannot decide between
    // them.
    FakeUnit* tie = MakeEnemy({6, 0, 0}, 1e9f);
    Enemy* boss = MakeRealEnemy({-6, 0, 0}, 1e9f);
    spawner->eBossList = {lf::Ref<Enemy>(boss)};
    spawner->eList = {UnitRef(tie)};
    TowerFarthestIgnoreFocus* tower = BuildSniper();
    // The tower starts on the frame after it is built, so frames are run before its target is
    // asked for.
    Step(2);
    EXPECT_EQ(tower->GetEnemyTarget().Get(), static_cast<IUnit*>(boss)) << "a tie keeps the boss";

    FakeUnit* farther = MakeEnemy({0, 6.5f, 0}, 1e9f);
    spawner->eList.push_back(UnitRef(farther));
    EXPECT_EQ(tower->GetEnemyTarget().Get(), static_cast<IUnit*>(farther));

    // Dead ones do not count; with none alive there is no target.
    farther->TakeDamage(2e9f, nullptr, false);
    // The dead units stay in eList, so the tower itself has to pass over them and fall back to the
    // boss.
    tie->TakeDamage(2e9f, nullptr, false);
    EXPECT_EQ(tower->GetEnemyTarget().Get(), static_cast<IUnit*>(boss));
    spawner->eBossList.clear();
    EXPECT_FALSE(tower->GetEnemyTarget());
}

TEST_F(TowerFarthestIgnoreFocusTest, AFocusedBarrierIsNeverAttacked) {
    Barrier* barrier = MakeBarrier({1, 0, 0}, 1000);
    // The barrier is focused, within range and the only thing to shoot at, so full HP means it was
    // refused.
    roster->currUnit = UnitRef(barrier);
    BuildSniper();
    StepSeconds(1.5);
    float hp = 0, ori = 0, shield = 0;
    barrier->GetHp(hp, ori, shield);
    EXPECT_FLOAT_EQ(hp, 1000);
}

}  // namespace
