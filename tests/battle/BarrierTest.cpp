// Barriers in play: hit points by level, breaking into seats with their hidden towers, the all-cleared
// banner, the draw of hidden towers within the stage's quotas (each battle afresh), damage to every
// barrier, and the damage-over-time tick of their buffs on a manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/Barrier.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Tilemap.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "tests/battle/BattleFixture.h"

namespace {

using lf::Vector3Int;

// Turns a map cell, as SetCell counts them, into its tilemap cell. The y axis is flipped: Tile(2,
// 4) is (-2, 1) and the next row, Tile(2, 5), is (-2, 0).
Vector3Int Tile(int x, int y) {
    return {x - 4, 5 - y, 0};
}

// Records every IUnitRecycle message with the unit id it carries.
class RecycleListener : public lf::Component, public IMsgReceiver {
  public:
    RecycleListener() = default;
    // Hands on only the Component part, so a copy starts with empty lists.
    RecycleListener(const RecycleListener& other) : lf::Component(other) {}
    void Listen() {
        QMsgDispatcher::RegisterGlobalMsg(this, MsgName::IUnitRecycle, {this, &RecycleListener::On});
    }
    void On(const QMsgDispatcher::ParamList& params) {
        // A message without an int in first place is kept as -1, so it still shows up in the
        // comparison of ids.
        ids.push_back(params.Get<int>(0).value_or(-1));
        sizes.push_back(params.size());
    }
    std::vector<int> ids;
    std::vector<size_t> sizes;
};

class BarrierTest : public lf::test::BattleFixture {
  protected:
    // Loads the battle from the cells and tuning set so far, so a test must set those first. The
    // records are cleared after the first step, which leaves in opened and calls only what the
    // test itself causes.
    StageManager* Battle() {
        StageManager* s = Load();
        // An ASSERT needs a function returning void, so the failure is noted here and null is
        // handed to the caller.
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        RecordSteps(*s);
        // The step also reports with add false; only seats being added are collected.
        s->steps.TowerManagerRegisterSeat.Register([this](Vector3Int seat, bool add) {
            if (add) opened.push_back(seat);
        });
        Step(1);
        opened.clear();
        calls.clear();
        return s;
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // The damage per tick is the strength times the damage given to TakeBuff: strength 2 on damage
    // 5 takes 10.
    static std::shared_ptr<EnemyBuffInstance> DamageBuff(float strength, float seconds) {
        auto buff = std::make_shared<EnemyBuffInstance>();
        buff->buffType = EnemyBuffType::DamageRatio;
        buff->buffStrength = strength;
        buff->buffDuration = seconds;
        return buff;
    }
    std::vector<Vector3Int> opened;
};

TEST_F(BarrierTest, HitPointsComeFromTheLevelAndFallBackToOne) {
    // Level n reads element n - 1, so level 3 has 200. The 0 in the middle is there to show that
    // an element without hit points falls back to 1, as does a level outside the list.
    tuning["BarrierHpList"] = {60, 0, 200};
    struct Case {
        const char* what;
        int level;
        float hp;
    } cases[] = {{"level 1", 1, 60},
                 {"level 3", 3, 200},
                 {"an element of 0", 2, 1},
                 {"past the list", 4, 1},
                 {"level 0", 0, 1}};
    for (int i = 0; i < 5; ++i)
        SetCell(i, 1, {3, 1, 101, 1, cases[i].level});
    StageManager* s = Battle();
    ASSERT_EQ(s->barrierList.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        float hp = 0, full = 0, shield = -1;
        s->barrierList[static_cast<size_t>(i)]->GetHp(hp, full, shield);
        // The difficulty factor applies to values from the list only; the fallback is exactly 1 at
        // any difficulty.
        EXPECT_FLOAT_EQ(hp, cases[i].hp > 1 ? cases[i].hp * Global::DifficultValue() : 1) << cases[i].what;
        EXPECT_FLOAT_EQ(full, hp) << cases[i].what;
        EXPECT_FLOAT_EQ(shield, 0) << cases[i].what;
    }
    // One hit of 1 breaks a barrier of 1 hit point.
    Barrier* weak = s->barrierList[2].Get();
    weak->TakeDamage(1, nullptr, false);
    EXPECT_TRUE(weak->IsDead());
    // A broken barrier leaves the list during the hit itself, without a step in between.
    EXPECT_EQ(s->barrierList.size(), 4u);
}

TEST_F(BarrierTest, AFourCellBarrierOpensFourSeatsAndBuildsItsHiddenTowersOnce) {
    // Cells 2 and 4 of the barrier carry hidden towers of pool 1, which gives two.
    stage["towerPoolCountList"] = {2};
    // The barrier stands at (2, 4) and takes in the three cells that start with 4. Two of those
    // carry a tower id and level, and the pool's count of 2 means that both are drawn whatever the
    // random numbers.
    SetCell(2, 4, {3, 4, 101, 2, 1});
    SetCell(3, 4, {4, 1, 0, 0, 0, 1, "T101", 2});
    SetCell(2, 5, {4, 1});
    SetCell(3, 5, {4, 1, 0, 0, 0, 1, "T301", 3});
    StageManager* s = Battle();
    ASSERT_EQ(s->barrierList.size(), 1u);
    Barrier* b = s->barrierList[0].Get();
    auto* recycle = lf::GameObject::Create("Listener")->AddComponent<RecycleListener>();
    recycle->Listen();
    // The recycle message is expected to carry the transform's id, so it is read while the barrier
    // still stands.
    const int unitId = b->GetTransform().GetInstanceID();
    int killed = 0;
    IUnit* killedUnit = nullptr;
    KillAction kill = [&](lf::Vector3, IUnit* unit) {
        ++killed;
        killedUnit = unit;
    };
    EXPECT_EQ(b->GetBarrierEnergy(), 40);  // EnergyList [1]
    // Leaves one hit point, so the next hit of 5 also covers damage beyond what is left.
    b->TakeDamage(b->OriHP - 1, kill, false);
    EXPECT_FALSE(b->IsDead());
    EXPECT_EQ(killed, 0);
    b->TakeDamage(5, kill, true);
    EXPECT_TRUE(b->IsDead());
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(killedUnit, static_cast<IUnit*>(b));
    EXPECT_FALSE(b->GetComponent<lf::Collider2D>()->Enabled());
    EXPECT_EQ(recycle->ids, std::vector<int>{unitId});
    EXPECT_EQ(recycle->sizes, std::vector<size_t>{1});
    // The order counts too: seats open row by row from the top left, and in the calls below the
    // towers are built before the banner shows.
    EXPECT_EQ(opened, (std::vector<Vector3Int>{Tile(2, 4), Tile(3, 4), Tile(2, 5), Tile(3, 5)}));
    EXPECT_EQ(calls, (std::vector<std::string>{"Build T101 2", "Build T301 3", "OpenBarrierAllClear"}));
    EXPECT_TRUE(s->AllBarrierClear);
    EXPECT_TRUE(s->barrierList.empty());
    // Later hits do nothing more; a chest placed later and broken shows no second banner.
    b->TakeDamage(100, kill, false);
    EXPECT_EQ(killed, 1);
    // Despite the variable's name this makes an ordinary barrier, as the isChest check below
    // confirms.
    MapPoint chest(MapMain::Barrier, 0, 0, 1, 1);
    s->CreatBarrierTreasure(Tile(5, 5), chest);
    ASSERT_EQ(s->barrierList.size(), 1u);
    EXPECT_FALSE(s->barrierList[0]->isChest);
    s->barrierList[0]->TakeDamage(1000, nullptr, false);
    // The count covers the whole battle, so the 1 is the banner of the first barrier.
    EXPECT_EQ(Count("OpenBarrierAllClear"), 1);
    // The broken barrier leaves the scene with the pool's next batch.
    StepSeconds(0.3);
    EXPECT_EQ(lf::GameObject::Find("SceneObj/BarrierParent/0"), nullptr);
}

TEST_F(BarrierTest, HiddenTowersAreDrawnWithinThePoolsAndAfreshInEachBattle) {
    // Pool 1 gives one tower among three candidate cells; pool 2 has no count and gives none.
    stage["towerPoolCountList"] = {1};
    SetCell(0, 1, {3, 1, 101, 1, 1, 1, "T101", 1});
    SetCell(2, 1, {3, 2, 101, 1, 1, 1, "T101", 1});
    // This third candidate is the second cell of the barrier at (2, 1), so a draw can fall on a
    // cell that is not where its barrier stands.
    SetCell(3, 1, {4, 1, 0, 0, 0, 1, "T201", 1});
    SetCell(5, 1, {3, 1, 101, 1, 1, 2, "T301", 1});
    // The stage asset stays loaded across the battles, as the selected stage keeps it.
    WriteContent();
    // Holding the pointer keeps one config alive through all six battles. Marks left in it by one
    // battle would then show in the next instead of vanishing with a reload.
    std::shared_ptr<const StageConfig> held = Global::GetStageConfig(1, 1);
    ASSERT_NE(held, nullptr);
    // Counts the cells of a map that still hold a hidden tower of the given pool.
    auto marks = [](const MapConfig& map, int pool) {
        int n = 0;
        for (const auto& row : map.rows)
            for (const MapPoint& p : row)
                n += p.hasTowerAward && p.towerPoolIndex == pool;
        return n;
    };
    for (int battle = 0; battle < 6; ++battle) {
        // Each battle has its own seed, so the draws can differ between battles yet repeat from
        // run to run.
        lf::Random::InitState(static_cast<uint64_t>(battle));
        StageManager* s = Battle();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->currConfig, held);
        EXPECT_EQ(marks(s->currMap, 1), 1) << battle;
        EXPECT_EQ(marks(s->currMap, 2), 0) << battle;
        int onBarriers = 0;
        for (const auto& b : s->barrierList) {
            // A drawn tower can be held in awardPoint or among awardPoints, so both are added up.
            // A tower lost on the way to its barrier would give 0, one stored twice 2.
            onBarriers += b->awardPoint.hasTowerAward;
            for (const MapPoint& p : b->awardPoints)
                onBarriers += p.hasTowerAward;
        }
        EXPECT_EQ(onBarriers, 1) << battle;
        // The draw must mark the battle's own map, currMap, and leave the shared config without
        // marks.
        EXPECT_EQ(marks(held->mapConfig, 1) + marks(held->mapConfig, 2), 0) << battle;
    }
}

TEST_F(BarrierTest, AStoneOnASeatTakesTheSeatAndGivesItBackWhenBroken) {
    SetCell(2, 2, {1, 1});
    StageManager* s = Battle();
    std::vector<Vector3Int> removed;
    // Registered after the battle has begun, so only the seat taken by the stone is collected.
    s->steps.TowerManagerUnRegisterSeat.Register([&](Vector3Int seat) { removed.push_back(seat); });
    lf::Tilemap* seats = lf::GameObject::Find(BattleScene::kGrid)
                             ->GetTransform()
                             .Find(BattleScene::kSeatTilemap)
                             ->GetGameObject()
                             .GetComponent<lf::Tilemap>();
    ASSERT_TRUE(seats->HasTile(Tile(2, 2)));
    // A summoned tower's stone: HP level 3, no energy level.
    lf::GameObject* stone = s->CreatBarrierSpecial(Tile(2, 2), MapPoint(MapMain::Barrier, 0, 0, 0, 3));
    ASSERT_NE(stone, nullptr);
    Barrier* b = stone->GetComponent<Barrier>();
    ASSERT_NE(b, nullptr);
    // The seat goes in two places, the tower manager's register and the tilemap, and both must
    // agree here and again after the stone breaks.
    EXPECT_EQ(removed, std::vector<Vector3Int>{Tile(2, 2)});
    EXPECT_FALSE(seats->HasTile(Tile(2, 2)));
    EXPECT_EQ(s->barrierList.size(), 1u);
    EXPECT_EQ(b->kind, BarrierKind::Single);
    EXPECT_EQ(b->GetBarrierEnergy(), 0);
    EXPECT_FLOAT_EQ(b->OriHP, 200 * Global::DifficultValue());
    // Damage equal to the hit points is enough to break it; nothing needs to be left over.
    b->TakeDamage(b->OriHP, nullptr, false);
    EXPECT_TRUE(seats->HasTile(Tile(2, 2)));
    EXPECT_EQ(opened, std::vector<Vector3Int>{Tile(2, 2)});
}

TEST_F(BarrierTest, DamageToEveryBarrierBreaksThemAllInOneCall) {
    for (int i = 0; i < 4; ++i)
        SetCell(2 * i, 1, {3, 1, 101, 1, 1});
    StageManager* s = Battle();
    ASSERT_EQ(s->barrierList.size(), 4u);
    int killed = 0;
    // Each barrier that breaks leaves barrierList during the call. A plain index loop over the
    // shrinking list would hit only two of the four, which the count of kills would show.
    s->SendDamageToAllBarrier(1000, [&](lf::Vector3, IUnit*) { ++killed; });
    EXPECT_EQ(killed, 4);
    EXPECT_TRUE(s->barrierList.empty());
    EXPECT_EQ(opened.size(), 4u);
    EXPECT_EQ(Count("OpenBarrierAllClear"), 1);
    // With no barrier left and no kill action, the call only has to return.
    s->SendDamageToAllBarrier(1000, nullptr);
}

TEST_F(BarrierTest, DamageBuffsTickOnceASecondOfGameTimeAndOnceWhenOneRunsOut) {
    // With 1000 hit points the 50 lost in this test come nowhere near breaking the barrier.
    tuning["BarrierHpList"] = {1000};
    SetCell(0, 1, {3, 1, 101, 1, 1});
    StageManager* s = Battle();
    Barrier* b = s->barrierList[0].Get();
    const float full = b->OriHP;
    auto lost = [&] { return full - b->_hp; };
    int timeOuts = 0;
    // Strengths 1 and 2 on registered damages 10 and 5: 20 a second; the second runs out after 2 s.
    b->TakeBuff(DamageBuff(1, 10), 10, nullptr);
    // The first buff hits as soon as it is taken, 1 × 10, and starts the routine that ticks from
    // then on.
    EXPECT_FLOAT_EQ(lost(), 10);
    b->TakeBuff(DamageBuff(2, 2), 5, nullptr, [&](IUnit* unit, int, bool) {
        EXPECT_EQ(unit, static_cast<IUnit*>(b));
        ++timeOuts;
    });
    EXPECT_FLOAT_EQ(lost(), 10);  // the routine runs already; the next tick takes both
    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(lost(), 10);
    // The clock now stands at 1.1 s, just past the first tick: 10 + (1 × 10 + 2 × 5) = 30.
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(lost(), 30);
    // Paused, nothing ticks.
    SetTimeScale(0);
    // Five seconds at time scale 0 must add no tick and use up none of the buffs' time.
    StepSeconds(5);
    EXPECT_FLOAT_EQ(lost(), 30);
    SetTimeScale(1);
    // At 2 s the second buff runs out: its time-out is called and the tick applies the new total once.
    StepSeconds(1);
    EXPECT_EQ(timeOuts, 1);
    // Only the first buff still counts in this tick, so 10 is added rather than 20.
    EXPECT_FLOAT_EQ(lost(), 40);
    EXPECT_EQ(b->buffList.List().size(), 1u);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(lost(), 50);
}

TEST_F(BarrierTest, ABuffsDamageThatBreaksTheBarrierPaysItsKillerOnce) {
    SetCell(0, 1, {3, 1, 101, 1, 1});
    StageManager* s = Battle();
    // A Ref and not a plain pointer, since the barrier is destroyed during the test and the Ref
    // then tests false.
    lf::Ref<Barrier> b = s->barrierList[0];
    int killed = 0;
    // Half the hit points plus 1 survives the immediate hit and breaks on the next tick: of 60, 31
    // leaves 29, and another 31 is too much.
    b->TakeBuff(DamageBuff(1, 10), b->OriHP / 2 + 1, [&](lf::Vector3, IUnit*) { ++killed; });
    EXPECT_FALSE(b->IsDead());
    // A single step is too short for the next tick, so the barrier still stands.
    Step(1);
    EXPECT_FALSE(b->IsDead());
    StepSeconds(1);
    // Dead, and recycled with the pool's next batch.
    EXPECT_TRUE(!b || (b->IsDead() && b->buffList.Empty()));
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(s->barrierList.empty());
    // The buff was made for 10 s and would still be ticking here, so the unchanged count shows
    // that it ended with the barrier.
    StepSeconds(3);
    EXPECT_FALSE(b);
    EXPECT_EQ(killed, 1);
}

}  // namespace
