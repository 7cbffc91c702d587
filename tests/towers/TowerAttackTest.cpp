// A tower's attack loop on game time and the chain of one hit.
#include <any>
#include <memory>
#include <vector>

#include "battle/board/Barrier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/MapPoint.h"
#include "foundation/records/TowerBuffInstance.h"
#include "tests/towers/TowerFixture.h"
#include "towers/core/Tower.h"

namespace {

using lf::test::BareStage;
using lf::test::FakeUnit;

// Runs a tower on simulated frames against fake enemies and checks when it shoots, whom it picks
// and how much damage lands. A test places a target, builds the tower through Watch, which hooks
// two of its events, and then steps frames; the first steps start the loop and set ready. From
// there shots collects times relative to ready, and tests compare its size after chosen stretches
// of time. The fake enemies record what really arrives, so a shot and its hit can be checked
// apart.
class TowerAttackTest : public lf::test::TowerFixture {
  protected:
    // Builds a tower and notes the game time of every shot (the end of each wind-up) from when its
    // loop starts; `ready` is that start.
    Tower* Watch(std::shared_ptr<TowerData> data) {
        Tower* tower = Build({0, 0, 0}, std::move(data));
        // Both handlers are added before any frame is stepped, so neither the start of the loop
        // nor its first shot is missed.
        tower->OnInited.Add(*tower, [this](Tower*) { ready = lf::Time::FrameTimeAsDouble(); });
        tower->OnAttackAnimBegin.Add(
            *tower, [this](Tower*) { shots.push_back(lf::Time::FrameTimeAsDouble() - ready); });
        return tower;
    }
    static void Focus(IUnit* unit) {
        // The unit travels as a UnitRef inside std::any, so a receiver has to take out exactly
        // that type.
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SetFocus, {std::any(UnitRef(unit))});
    }
    // Placed at (0, 1, 0) with a radius of 0.3, the barrier stands well inside a tower range of 2,
    // so a tower that spares it does so by choice and not for lack of reach.
    Barrier* MakeBarrier(lf::Vector3 at, float hp) {
        lf::GameObject* go = lf::GameObject::Create("Barrier");
        go->SetTag("Barrier");
        go->SetLayer(8);
        go->GetTransform().SetPosition(at);
        go->AddComponent<lf::CircleCollider2D>()->SetRadius(0.3f);
        auto* barrier = go->AddComponent<Barrier>();
        barrier->Init(0, 1, {0, 0, 0}, Barrier::SingleBreak{}, MapPoint(), hp);
        return barrier;
    }

    // Negative until the loop has started, which lets a test assert the start before it relies on
    // shot times.
    double ready = -1;
    // Gets one entry for each wind-up that ends, even if the target died meanwhile, so it proves
    // no hit.
    std::vector<double> shots;
};

TEST_F(TowerAttackTest, ShotsFollowTheIntervalAndTheWindUpInWholeFrames) {
    struct Case {
        const char* what;
        float interval, windUp;
        double dt;
        std::vector<double> at;  // shot times after the loop starts
    } cases[] = {
        {"1.0 s with 0.1 s wind-up: the wind-up, then every second", 1.0f, 0.1f, 0.02, {0.1, 1.1, 2.1}},
        {"0.15 s with 0.1 s wind-up: every 0.2 s", 0.15f, 0.1f, 0.02, {0.1, 0.3, 0.5, 0.7}},
        {"frames of 0.03 s: each wait ends on the first frame past it", 1.0f, 0.1f, 0.03, {0.12, 1.14, 2.16}},
    };
    for (const Case& c : cases) {
        // Each case needs a world of its own, or the previous tower would go on adding to shots.
        // The calls stay paired with those the test framework makes around the whole test.
        TearDown();
        SetUp();
        // The list belongs to this class, so the base set-up does not empty it.
        shots.clear();
        MakeEnemy({1, 0, 0}, 1e9f);
        Watch(MakeData({c.interval, c.interval, c.interval}, {1, 1, 1}, {2, 2, 2}, c.windUp));
        const double last = c.at.back();
        // One frame before each shot, and the frame of it.
        Step(2, c.dt);
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            // Stops one frame short of the expected shot. For a shot at 0.1 s and frames of 0.02 s
            // it ends at 0.08 s, and the single step below lands on 0.1 s. The 1e-6 absorbs
            // rounding in the summed frame times.
            while (lf::Time::FrameTimeAsDouble() - ready + c.dt < c.at[i] - 1e-6)
                Step(1, c.dt);
            EXPECT_EQ(shots.size(), i) << c.what << ": before shot " << i;
            Step(1, c.dt);
            // Must be fatal, because the next check indexes shots with i.
            ASSERT_EQ(shots.size(), i + 1) << c.what << ": shot " << i;
            EXPECT_NEAR(shots[i], c.at[i], 1e-6) << c.what << ": shot " << i;
        }
        EXPECT_LE(shots.back(), last + 1e-6);
    }
}

TEST_F(TowerAttackTest, AFreezeHoldsTheLoopAndAPauseStopsGameTime) {
    MakeEnemy({1, 0, 0}, 1e9f);
    Tower* tower = Watch(MakeData({1, 1, 1}, {1, 1, 1}, {2, 2, 2}, 0.1f));
    auto freeze = std::make_shared<TowerBuffInstance>();
    freeze->buffType = TowerBuffType::Freeze;
    Step(2);
    ASSERT_GE(ready, 0);
    StepSeconds(0.1);
    ASSERT_EQ(shots.size(), 1u);
    // Frozen through the moment of the next shot: none comes.
    tower->TakeBuff(freeze, true);
    StepSeconds(2);
    EXPECT_EQ(shots.size(), 1u);
    // The interval is long over: the wind-up alone follows the thaw.
    tower->RemoveBuff(freeze.get());
    // 0.08 s is short of the 0.1 s wind-up and the 0.04 s below carries it past, so the pair shows
    // that a full wind-up starts at the thaw.
    StepSeconds(0.08);
    EXPECT_EQ(shots.size(), 1u);
    StepSeconds(0.04);
    EXPECT_EQ(shots.size(), 2u);
    // Paused, a whole interval of real time passes without a shot.
    SetTimeScale(0);
    StepSeconds(3);
    EXPECT_EQ(shots.size(), 2u);
    SetTimeScale(1);
    // The wait left over from before the pause still has to run, so just over one interval of game
    // time brings exactly one more shot.
    StepSeconds(1.02);
    EXPECT_EQ(shots.size(), 3u);
}

TEST_F(TowerAttackTest, NothingIsShotBeforeTheFirstWave) {
    BareStage* battle = MakeStage(0);
    battle->inFirst = true;
    MakeEnemy({1, 0, 0}, 1e9f);
    Watch(MakeData());
    StepSeconds(3);
    EXPECT_TRUE(shots.empty());
    battle->inFirst = false;
    // The loop was held, not ended: once the flag clears, it shoots without being started again.
    StepSeconds(0.12);
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(TowerAttackTest, TheChainReadsTheDamageAtTheHitAndTheCritLast) {
    MakeStage(0);
    FakeUnit* enemy = MakeEnemy({1, 0, 0}, 1e9f);
    // An interval of 5 s keeps the test to a single shot. The base damage of 7 differs from the 10
    // set later, so the result tells which of them was read.
    auto data = MakeData({5, 5, 5}, {7, 7, 7}, {2, 2, 2}, 0.1f);
    data->atkCrit = 2;  // every shot critical
    // At speed 1 the bullet needs about a second to reach an enemy one unit away, which leaves
    // time to change the damage in flight.
    data->bulletFlySpeed = 1;
    data->eBuffInstance.buffType = EnemyBuffType::DamageRatio;
    Tower* tower = Watch(data);
    // Handlers run in the order they were added. Swapped, these two would give 10 x 2 + 5 = 25, or
    // 50 with the crit.
    tower->SetActionHitBefore([](Tower*, IUnit*, float d) { return d + 5; });
    tower->SetActionHitBefore([](Tower*, IUnit*, float d) { return d * 2; });
    Step(2);
    StepSeconds(0.12);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(enemy->hits.empty()) << "the bullet is still flying";
    tower->damage = 10;  // the stat of the moment of the hit counts
    StepSeconds(1.2);
    ASSERT_EQ(enemy->hits.size(), 1u);
    // Reading the damage at launch would have given (7 + 5) x 2 x 2 = 48.
    EXPECT_FLOAT_EQ(enemy->hits[0], 60) << "(10 + 5) x 2, then x 2 for the crit";
    EXPECT_TRUE(enemy->crits[0]);
    // The debuff scales the final damage and pays a later kill through the tower.
    ASSERT_EQ(enemy->buffs.size(), 1u);
    // Compares addresses: the enemy receives the very instance inside the tower's data, not a
    // copy.
    EXPECT_EQ(enemy->buffs[0].get(), &data->eBuffInstance);
    ASSERT_EQ(enemy->buffDamages.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->buffDamages[0], 60);
    // The kill pays 12 x (1 + 0.5) = 18. The callback is called by hand below, as this enemy has
    // far too much health to die.
    enemy->config.energyGet = 12;
    tower->enemyEnergyBuff = 0.5f;
    const float before = stage->Energy();
    CallIfLive(enemy->buffKills[0], enemy->GetHitPosition(), static_cast<IUnit*>(enemy));
    EXPECT_FLOAT_EQ(stage->Energy() - before, 18);
}

TEST_F(TowerAttackTest, TheFocusIsPreferredAndABarrierIsShotOnlyWhileFocused) {
    FakeUnit* first = MakeEnemy({1, 0, 0}, 1e9f);
    Barrier* barrier = MakeBarrier({0, 1, 0}, 1000);
    Tower* tower = Watch(MakeData({0.5f, 0.5f, 0.5f}, {1, 1, 1}, {2, 2, 2}, 0.1f));
    Step(2);
    // Added only after the tower has listed the first enemy, because the order of entry decides
    // the target.
    FakeUnit* second = MakeEnemy({-1, 0, 0}, 1e9f);
    StepSeconds(1.5);
    EXPECT_FALSE(first->hits.empty());
    EXPECT_TRUE(second->hits.empty()) << "the earliest entered comes first";
    float barrierHp = 0, ori = 0, shield = 0;
    barrier->GetHp(barrierHp, ori, shield);
    EXPECT_FLOAT_EQ(barrierHp, 1000) << "a barrier is no target of its own";

    Focus(second);
    const std::size_t firstHits = first->hits.size();
    StepSeconds(2);
    EXPECT_LE(first->hits.size(), firstHits + 1) << "at most the attack already winding up";
    // Two seconds hold about four attacks of 0.5 s; three allows for the one still in progress at
    // the switch.
    EXPECT_GE(second->hits.size(), 3u);

    Focus(barrier);
    EXPECT_EQ(tower->currFocusId, UnitId(barrier));
    const std::size_t secondHits = second->hits.size();
    StepSeconds(2);
    EXPECT_LE(second->hits.size(), secondHits + 1) << "at most the bullet in flight";
    barrier->GetHp(barrierHp, ori, shield);
    // Each hit takes 1, so 997 means at least three hits landed.
    EXPECT_LE(barrierHp, 997);

    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::CancelFocus, {});
    // No frame is stepped in between: the message clears the focus at once.
    EXPECT_FALSE(tower->currFocus);
    const std::size_t firstAgain = first->hits.size();
    StepSeconds(2);
    EXPECT_GT(first->hits.size(), firstAgain);
}

TEST_F(TowerAttackTest, ATargetThatDiesDuringTheWindUpIsNotShotButTheAttackCounts) {
    FakeUnit* enemy = MakeEnemy({1, 0, 0}, 1e9f);
    int completed = 0;
    Tower* tower = Watch(MakeData({1, 1, 1}, {1, 1, 1}, {2, 2, 2}, 0.1f));
    tower->OnAttackAnimCompleted.Add(*tower, [&completed](Tower*) { ++completed; });
    Step(2);
    // Ends inside the 0.1 s wind-up, when the target is already chosen.
    StepSeconds(0.04);
    enemy->running = false;  // dead without its message: still listed
    StepSeconds(0.1);
    EXPECT_EQ(shots.size(), 1u);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tower->attackReady) << "the interval follows";
    StepSeconds(1);
    EXPECT_TRUE(enemy->hits.empty());
}

TEST_F(TowerAttackTest, AFirstEnemyDestroyedWithoutNoticeCostsOneSearch) {
    FakeUnit* second = MakeEnemy({1, 0, 0}, 1e9f);
    Tower* tower = Watch(MakeData({1, 1, 1}, {1, 1, 1}, {2, 2, 2}, 0.1f));
    // One frame lists the real enemy but does not start the loop yet, so the lists can still be
    // changed ahead of the first search.
    Step(1);
    // A unit listed first whose object is gone, as if its notice never came.
    FakeUnit* gone = MakeEnemy({9, 9, 0}, 1);
    // The id has to be read while the object still exists.
    const int goneId = UnitId(gone);
    // The id list and the dictionary are filled together, as the tower finds a unit by id; the
    // front place makes this one the first candidate.
    tower->eIdList.insert(tower->eIdList.begin(), goneId);
    tower->idToIUnitDict[goneId] = UnitRef(gone);
    lf::DestroyImmediate(&gone->GetGameObject());
    Step(1);  // the loop starts and finds the gone unit first
    ASSERT_GE(ready, 0);
    EXPECT_TRUE(std::find(tower->eIdList.begin(), tower->eIdList.end(), goneId) == tower->eIdList.end());
    // The search wait of 0.25 s ends after 13 frames of 0.02 s, at 0.26 s, and the wind-up adds
    // 0.1 s. So nothing is shot at 0.32 s and one shot comes at 0.36 s.
    StepSeconds(0.32);
    EXPECT_TRUE(shots.empty());
    StepSeconds(0.04);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0], 0.36, 1e-6) << "one search of 0.25 s (over on the frame past it), then the wind-up";
    StepSeconds(0.2);
    EXPECT_FALSE(second->hits.empty());
}

}  // namespace
