// The three-target tower: up to three projectiles, the focus first and not skipped afterwards, a focused
// barrier alone.
#include <vector>

#include "battle/board/Barrier.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/core/TowerManager.h"
#include "towers/kinds/TowerThreeAtk.h"

namespace {

using lf::test::FakeUnit;

class TowerThreeAtkTest : public lf::test::KindTowerFixture {
  protected:
    void SetUp() override {
        KindTowerFixture::SetUp();
        MakeStage(0);
    }
    // A long interval: the first attack only.
    TowerThreeAtk* BuildTower() {
        return BuildKind<TowerThreeAtk>("T103", {0, 0, 0},
                                        KindData("T103", {20, 20, 20}, {1, 1, 1}, {3, 3, 3}));
    }
};

TEST_F(TowerThreeAtkTest, OneAttackShootsUpToThreeTargetsTheFocusFirstAndNotSkipped) {
    struct Case {
        const char* name;
        int enemies;                    // in range, entered in this order
        int focus;                      // index of the focused enemy, -1 none
        bool barrier;                   // a focused barrier in range
        std::vector<std::size_t> hits;  // per enemy
        std::size_t barrierHits;
    };
    const Case cases[] = {
        {"no focus: the first three", 4, -1, false, {1, 1, 1, 0}, 0},
        {"a focused head of the list: 2 + 1", 3, 0, false, {2, 1, 0}, 0},
        {"a focused third: it first, then the first two", 3, 2, false, {1, 1, 1}, 0},
        {"one enemy: one projectile", 1, -1, false, {1}, 0},
        {"a focused barrier is attacked alone", 2, -1, true, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FakeUnit*> enemies;
        for (int i = 0; i < c.enemies; ++i) {
            enemies.push_back(MakeEnemy({1.0f + 0.3f * static_cast<float>(i), 0.5f, 0}, 1e9f));
            Step();  // each enters in its own step
        }
        Barrier* barrier = c.barrier ? MakeBarrier({-1, 0, 0}, 1000) : nullptr;
        // The battle's focus, which a tower starts with.
        if (c.focus >= 0) roster->currUnit = UnitRef(enemies[static_cast<std::size_t>(c.focus)]);
        if (barrier) roster->currUnit = UnitRef(barrier);
        TowerThreeAtk* tower = BuildTower();
        StepSeconds(1.5);
        for (std::size_t i = 0; i < enemies.size(); ++i)
            EXPECT_EQ(enemies[i]->hits.size(), c.hits[i]) << i;
        if (barrier) {
            float hp = 0, ori = 0, shield = 0;
            barrier->GetHp(hp, ori, shield);
            EXPECT_FLOAT_EQ(1000 - hp, static_cast<float>(c.barrierHits)) << "1 damage a projectile";
        }
        // A clean board for the next case.
        tower->Recycle(true);
        for (FakeUnit* e : enemies)
            Destroy(&e->GetGameObject());
        if (barrier) Destroy(&barrier->GetGameObject());
        roster->currUnit.Reset();
        Step();
    }
}

TEST_F(TowerThreeAtkTest, EachProjectileRollsItsOwnCrit) {
    auto data = KindData("T103", {20, 20, 20}, {1, 1, 1}, {3, 3, 3});
    data->atkCrit = 0.5f;
    std::vector<FakeUnit*> enemies;
    for (int i = 0; i < 3; ++i)
        enemies.push_back(MakeEnemy({1.0f + 0.3f * static_cast<float>(i), 0.5f, 0}, 1e9f));
    // With one roll for the whole attack no attack would mix crits and plain shots.
    int shots = 0, mixed = 0;
    for (int round = 0; round < 12; ++round) {
        TowerThreeAtk* tower = BuildKind<TowerThreeAtk>("T103", {0, 0, 0}, data);
        StepSeconds(1.5);
        int crits = 0;
        for (FakeUnit* e : enemies) {
            shots += static_cast<int>(e->crits.size());
            for (bool c : e->crits)
                crits += c ? 1 : 0;
            e->hits.clear();
            e->crits.clear();
        }
        if (crits > 0 && crits < 3) ++mixed;
        tower->Recycle(true);
        Step();
    }
    EXPECT_EQ(shots, 36);
    EXPECT_GT(mixed, 0);
}

}  // namespace
