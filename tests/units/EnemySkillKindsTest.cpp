/*
 * Spawns units that carry one enemy skill each and checks what the skill does on death, on a cast
 * or when the unit is hurt. A test writes the skill's asset and any derived entry first, then
 * places units, triggers the effect with damage or by waiting, and reads health, shield, speed or
 * the spawner's lists. Assets must be written before the first unit with that skill appears,
 * because a skill's values are loaded from them. Units stand still unless speed is the point, so
 * distances to a skill's radius stay fixed.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/Barrier.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/StageConfig.h"
#include "tests/units/UnitsFixture.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"
#include "units/enemy_skills/EnemySkill1001.h"
#include "units/enemy_skills/EnemySkill1009.h"
#include "units/enemy_skills/EnemySkillKinds.h"

namespace lf::test {
namespace {

// Numbers for the `type` field of a skill asset, which is written as plain data.
constexpr int kTrigger = 3;
constexpr int kCast = 1;
constexpr int kPassive = 2;

class EnemySkillKindsTest : public UnitsFixture {
  protected:
    // A unit of E01 standing (speed 0) at (x, y), with the skill `id` at `level` (none for an empty id).
    Enemy* StandAt(float x, float y, const std::string& id = "", int level = 1, float hp = 100) {
        EnemyConfig e = Entry(hp, 0);
        e.skl1ID = id;
        e.skl1Lv = level;
        e.deriveInstanceID = "d";
        // The path leads right from (x, y), which gives the unit its facing; at speed 0 it never
        // walks along it.
        Enemy* unit = Spawn(e, {{x, y, 0, 0}, {x + 100, y, 0, 0}});
        // Puts the unit exactly on (x, y) but keeps the z it was given, since the spawner uses z
        // to set the drawing depth.
        if (unit) unit->GetTransform().SetPosition({x, y, unit->GetTransform().Position().z});
        return unit;
    }
    // The entry the splits and calls spawn: an E01 that stands still.
    void AddDerive() {
        EnemyConfig d = Entry(10, 0);
        d.InstanceId = "d";
        config->deriveConfig.ECData.push_back(d);
    }
    // The units of eList other than `except`, as (x, y) pairs in list order.
    std::vector<Vector2> Others(const Enemy* except = nullptr) {
        std::vector<Vector2> out;
        // Empty references are skipped. `except` is cast so that both sides compare as IUnit
        // pointers; with null nothing is left out.
        for (const Ref<IUnit>& unit : spawner->eList)
            if (unit && unit.Get() != static_cast<const IUnit*>(except)) {
                const Vector3 p = unit->GetTransform().Position();
                out.push_back({p.x, p.y});
            }
        return out;
    }
    static float Health(Enemy* e) {
        float hp = 0, full = 0, shield = 0;
        e->GetHp(hp, full, shield);
        return hp;
    }
    static float Shield(Enemy* e) {
        float hp = 0, full = 0, shield = 0;
        e->GetHp(hp, full, shield);
        return shield;
    }
};

void ExpectPlaces(const std::vector<Vector2>& got, const std::vector<Vector2>& want) {
    // A failed ASSERT leaves this helper only, which protects the loop below from a short list;
    // the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-4f) << "unit " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-4f) << "unit " << i;
    }
}

// ---- 1001: the split ----

TEST_F(EnemySkillKindsTest, ASplitPlacesItsUnitsAtAlternatingStepsAndOnlyTheFirstWaitsASecond) {
    struct Case {
        const char* name;
        std::vector<Point> path;
        std::vector<Vector2> atOnce;  // the second and third unit, placed at the death
        Vector2 first;                // the first unit, one second later
    };
    // With a step of 0.3 the three units go to +0.3, -0.3 and +0.6 from the place of death: from 2
    // that is 2.3, 1.7 and 2.6. The axis follows the unit's facing.
    const Case cases[] = {
        {"facing right: along x", {{2, 3, 0, 0}, {50, 3, 0, 0}}, {{1.7f, 3}, {2.6f, 3}}, {2.3f, 3}},
        {"facing up: along y", {{2, 3, 0, 0}, {2, 50, 0, 0}}, {{2, 2.7f}, {2, 3.6f}}, {2, 3.3f}},
    };
    WriteKindSkill("ES1001", kTrigger, {{"offest", 0.3}});
    AddDerive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyConfig e = Entry(50, 0);
        e.skl1ID = "ES1001";
        // Level 3 splits into three units.
        e.skl1Lv = 3;
        e.deriveInstanceID = "d";
        Enemy* unit = Spawn(e, c.path);
        ASSERT_NE(unit, nullptr);
        unit->TakeDamage(1000, nullptr, false);
        ExpectPlaces(Others(), c.atOnce);
        // 49 frames of 20 ms stop just short of the second that the first unit waits.
        Step(49);  // 0.98 s
        EXPECT_EQ(Others().size(), 2u);
        Step(2);  // 1.02 s
        std::vector<Vector2> all = c.atOnce;
        // The first unit is appended last because list order is spawn order, and it arrives after
        // the two placed at once.
        all.push_back(c.first);
        ExpectPlaces(Others(), all);
        spawner->DestroyAllEnemy();
        Step();
    }
}

TEST_F(EnemySkillKindsTest, TheSplitIsATriggerWhateverItsAssetSays) {
    // The asset claims a cast type on purpose; loading must overrule it with the trigger type and
    // log the mismatch.
    WriteKindSkill("ES1001", kCast, {{"offest", 0.3}});
    std::shared_ptr<const EnemySkill> asset = EnemySkillKinds::LoadAsset("ES1001");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->type, SkillType::Trigger);
    EXPECT_TRUE(log.Contains("错误Tpye : ES1001"));
    EXPECT_NE(dynamic_cast<const EnemySkill1001::Values*>(asset.get()), nullptr);
}

TEST_F(EnemySkillKindsTest, AForcedDeathOrAnArrivalSplitsNothing) {
    WriteKindSkill("ES1001", kTrigger, {{"offest", 0.3}});
    AddDerive();
    Enemy* forced = StandAt(0, 0, "ES1001", 2);
    ASSERT_NE(forced, nullptr);
    forced->Dead(true);
    EnemyConfig e = Entry(50, 5);
    e.skl1ID = "ES1001";
    e.deriveInstanceID = "d";
    // A path of 0.5 at speed 5 ends after about 0.1 s, so this unit leaves by arriving.
    ASSERT_NE(Spawn(e, Line(0.5f)), nullptr);
    // Longer than the one second a split's first unit waits, so a late one would show up too.
    StepSeconds(1.5);
    EXPECT_TRUE(spawner->eList.empty());
}

// ---- Per kind and per caster levels ----

TEST_F(EnemySkillKindsTest, AKindKeepsItsFirstUnitsLevelWhileHealAndShieldUseTheCastersOwn) {
    WriteKindSkill("ES1008", kPassive, {{"sklValueList", {10, 20, 30}}, {"sklRadius", 2}});
    WriteKindSkill("ES1003", kCast, {{"sklValueList", {10, 20, 30}}, {"sklRadius", 2}});
    WriteKindSkill("ES1005", kCast, {{"sklValueList", {10, 20, 30}}, {"sklRadius", 2}});
    // Death damage: the kind's level is its first unit's (1), also for a unit of level 3.
    Enemy* first = StandAt(0, 0, "ES1008", 1);
    Enemy* later = StandAt(0.5f, 0, "ES1008", 3);
    Enemy* victim = StandAt(1, 0, "", 1, 100);
    ASSERT_TRUE(first && later && victim);
    later->TakeDamage(1000, nullptr, false);
    // 100 - 10 = 90 comes from the level 1 value. The dying unit's own level 3 would have left 70.
    EXPECT_FLOAT_EQ(Health(victim), 90);
    spawner->DestroyAllEnemy();
    Step();

    // Heal and shield: each caster its own level.
    struct Case {
        const char* skill;
        float healthAfter, shieldAfter;
    };
    // The sums are one cast at level 1 and one at level 3, so 60 + 10 + 30 reaches 100 for the
    // heal and 10 + 30 = 40 for the shield. If both casters used the first one's level, the heal
    // would stop at 80 and the shield at 20.
    for (const Case& c : {Case{"ES1003", 60 + 10 + 30, 0}, Case{"ES1005", 60, 10 + 30}}) {
        SCOPED_TRACE(c.skill);
        Enemy* target = StandAt(10, 10, "", 1, 100);
        target->TakeDamage(40, nullptr, false);  // 60 left
        // The casters arrive half a second apart, each within the radius of 2, and each has time
        // for a single cast before the check.
        Enemy* low = StandAt(10.5f, 10, c.skill, 1, 1000);
        ASSERT_NE(low, nullptr);
        StepSeconds(0.5);  // 0.1 s first cool-down, 0.2 s hold: one cast, the next 5 s away
        Enemy* high = StandAt(9.5f, 10, c.skill, 3, 1000);
        ASSERT_NE(high, nullptr);
        StepSeconds(0.5);
        EXPECT_FLOAT_EQ(Health(target), std::min(100.0f, c.healthAfter));
        EXPECT_FLOAT_EQ(Shield(target), c.shieldAfter);
        spawner->DestroyAllEnemy();
        Step();
    }
}

// ---- 1008: the burst on death ----

TEST_F(EnemySkillKindsTest, ANegativeDeathBurstHealsOthersUpToTheirFullHealth) {
    WriteKindSkill("ES1008", kPassive, {{"sklValueList", {-30, -60, -90}}, {"sklRadius", 2}});
    Enemy* burster = StandAt(0, 0, "ES1008", 1);
    Enemy* hurt = StandAt(1, 0, "", 1, 100);
    Enemy* scratched = StandAt(-1, 0, "", 1, 100);
    Enemy* far = StandAt(5, 0, "", 1, 100);
    ASSERT_TRUE(burster && hurt && scratched && far);
    hurt->TakeDamage(50, nullptr, false);
    scratched->TakeDamage(10, nullptr, false);
    far->TakeDamage(50, nullptr, false);
    // Each unit in the radius gains 30: 50 becomes 80, and 90 would become 120 but is cut at 100.
    burster->TakeDamage(1000, nullptr, false);
    EXPECT_FLOAT_EQ(Health(hurt), 80);
    EXPECT_FLOAT_EQ(Health(scratched), 100);
    EXPECT_FLOAT_EQ(Health(far), 50) << "outside the radius";
}

TEST_F(EnemySkillKindsTest, DeathBurstsThatKillOtherBurstersChainOncePerDeath) {
    WriteKindSkill("ES1008", kPassive, {{"sklValueList", {50, 50, 50}}, {"sklRadius", 2}});
    // With 40 health each, one burst of 50 is enough to kill a neighbour, and all three stand
    // within 2 of each other and of the tough unit.
    Enemy* a = StandAt(0, 0, "ES1008", 1, 40);
    Enemy* b = StandAt(0.5f, 0, "ES1008", 1, 40);
    Enemy* c = StandAt(1, 0, "ES1008", 1, 40);
    Enemy* tough = StandAt(0.5f, 0.5f, "", 1, 1000);
    ASSERT_TRUE(a && b && c && tough);
    a->TakeDamage(1000, nullptr, false);
    // a's burst kills b and c, whose bursts go off in turn; each death bursts once, the dead take none.
    EXPECT_TRUE(b->IsDead());
    EXPECT_TRUE(c->IsDead());
    EXPECT_FLOAT_EQ(Health(tough), 1000 - 3 * 50);
    // Another frame must change nothing: the chain has run out within the hit that started it.
    Step();
    EXPECT_FLOAT_EQ(Health(tough), 1000 - 3 * 50);
}

// ---- 1002: the haste aura ----

TEST_F(EnemySkillKindsTest, TheAuraHastensOthersInItsRadiusUntilTheirBuffRunsOut) {
    // Written out in full because the times matter here: 0.1 s cool-down and 0.2 s cast put the
    // first aura at about 0.3 s, and the 50 s until the next keep the buff from being renewed
    // while its end is checked.
    WriteAsset("ABPrefab/Enemy/Skill", "ES1002",
               {{"type", kCast},
                {"coolDownFirst", 0.1},
                {"coolDownList", {50, 50, 50}},
                {"castTime", 0.2},
                {"holdEffPrefab", ""},
                {"castEffectPrefab", ""},
                {"takeEffectPrefab", "ABPrefab/Effect/Common/StunEff"},
                {"sklValueList", {0.5, 0.6, 0.7}},
                {"sklDurationList", {1, 1, 1}},
                {"sklRadius", 1.5}});
    EnemyConfig walker = Entry(100, 1);
    Enemy* near = Spawn(walker, {{1, 0, 0, 0}, {1, 100, 0, 0}});
    Enemy* far = Spawn(walker, {{3, 0, 0, 0}, {3, 100, 0, 0}});
    Enemy* caster = StandAt(0, 0, "ES1002", 1);
    ASSERT_TRUE(near && far && caster);
    // After 0.4 s the near walker has climbed to about (1, 0.4), still inside 1.5 of the caster,
    // while the far one is 3 away. The haste multiplies speed: 1 * (1 + 0.5) = 1.5.
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(near->_mSp, 1.5f);
    EXPECT_FLOAT_EQ(far->_mSp, 1);
    EXPECT_FLOAT_EQ(caster->_mSp, 0);
    // The take effect hangs under the unit, named after the last part of its prefab path. When the
    // buff ends it is switched off, not destroyed, so the pointer can still be read below.
    Transform* take = near->GetTransform().Find("StunEff");
    ASSERT_NE(take, nullptr);
    EXPECT_TRUE(take->GetGameObject().ActiveSelf());
    // The buff's second runs out at the unit's second 0.5 s tick after it took it.
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(near->_mSp, 1);
    EXPECT_FALSE(take->GetGameObject().ActiveSelf());
}

// ---- 1004: haste when hurt ----

TEST_F(EnemySkillKindsTest, HasteWhenHurtComesAtTheLimitAndStays) {
    WriteKindSkill("ES1004", kPassive,
                   {{"sklValueList", {0.3, 0.4, 0.5}}, {"sklLimitList", {0.5, 0.5, 0.5}}});
    EnemyConfig e = Entry(100, 1);
    e.skl1ID = "ES1004";
    e.skl1Lv = 1;
    Enemy* unit = Spawn(e, Line(1000));
    ASSERT_NE(unit, nullptr);
    // Leaves 60 of 100, above the limit of 0.5, so no buff may appear; the next hit leaves 45 and
    // crosses it.
    unit->TakeDamage(40, nullptr, false);  // 60 %
    // Long enough to span one of the unit's 0.5 s ticks.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(unit->_mSp, 1);
    EXPECT_TRUE(unit->buffs.Empty());
    unit->TakeDamage(15, nullptr, false);  // 45 %
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(unit->_mSp, 1.3f);
    // Permanent: still hastened much later, and a further hit keeps one buff.
    StepSeconds(20);
    unit->TakeDamage(1, nullptr, false);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(unit->_mSp, 1.3f);
    // A second buff would stack the speed beyond 1.3, so the list must still hold one.
    EXPECT_EQ(unit->buffs.List().size(), 1u);
}

// ---- 1006: frost on death ----

TEST_F(EnemySkillKindsTest, FrostOnDeathFreezesTheTowersInItsRadius) {
    WriteKindSkill("ES1006", kPassive, {{"FreezeDurationList", {2, 3, 4}}, {"sklRadius", 1}});
    // Builds a bare tower with the layer, tag and trigger circle of a real one, without its
    // prefab. At x = 1 the circle reaches to 0.6, inside the freeze radius of 1; at x = 3 it
    // reaches only to 2.6.
    auto tower = [](float x) {
        GameObject* go = GameObject::Create("Tower");
        go->SetLayer(LayerMask::NameToLayer("Tower"));
        go->SetTag("Tower");
        go->GetTransform().SetPosition({x, 0, 0});
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->SetRadius(0.4f);
        circle->SetTrigger(true);
        return go->AddComponent<Tower>();
    };
    Tower* close = tower(1);
    Tower* away = tower(3);
    Step();
    Enemy* bat = StandAt(0, 0, "ES1006", 2);
    ASSERT_NE(bat, nullptr);
    bat->TakeDamage(1000, nullptr, false);
    EXPECT_EQ(close->freezeCount, 1);
    EXPECT_EQ(away->freezeCount, 0);
}

// ---- 1009: treasure on death ----

class TreasureTest : public EnemySkillKindsTest {
  protected:
    void SetUp() override {
        EnemySkillKindsTest::SetUp();
        WriteKindSkill("ES1009", kPassive, {{"EnergyGradeList", {2, 4, 6}}, {"HPGradeList", {1, 3, 5}}});
        // Stands in for the chest prefab under the path and name it is loaded by.
        AssetStore::RegisterTemplate("ABPrefab/Barrier/Common", "BarrierOri", [] {
            GameObject* root = GameObject::CreateTemplate("BarrierOri");
            root->SetTag("Barrier");
            root->AddComponent<BoxCollider2D>()->SetTrigger(true);
            root->AddComponent<Barrier>();
            return root;
        });
        GameObject::Create("TowerManager")->AddComponent<TowerManager>();
        stage = MakeController();
        // Read after the TowerManager component was created above, since the instance comes from
        // it.
        roster = TowerManager::Instance();
    }
    StageManager* stage = nullptr;
    TowerManager* roster = nullptr;
};

TEST_F(TreasureTest, TheChestTakesTheFirstFreeSeatInTheSearchOrder) {
    struct Case {
        const char* name;
        std::vector<Vector3Int> seats;       // free seats, as offsets from the cell of death
        std::vector<Vector3Int> withTowers;  // seats holding a tower
        bool placed;
        Vector3Int expected;
    };
    // The cell above is tried first, below comes before left, and two above is tried once no
    // direct neighbour is free, ahead of the diagonals. Several cases list their seats in another
    // order than the search, so the order of registration cannot explain the result.
    const Case cases[] = {
        {"all free: above", {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {0, 2}}, {}, true, {0, 1}},
        {"below before left", {{-1, 0}, {0, -1}}, {}, true, {0, -1}},
        {"two above only when no neighbour is free",
         {{2, 0}, {0, 2}, {1, 1}},
         {{0, 1}, {1, 0}},
         true,
         {0, 2}},
        {"diagonals last", {{-1, 1}, {1, -1}}, {}, true, {1, -1}},
        {"the cell itself is never searched", {{0, 0}, {3, 0}}, {}, false, {}},
        {"a full board: nothing", {}, {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}, false, {}},
    };
    GameObject* towerObject = GameObject::Create("T");
    Tower* someTower = towerObject->AddComponent<Tower>();
    // The unit dies at (3.4, 3.5), which rounds to this cell; the seats of a case are offsets from
    // it.
    const Vector3Int death{3, 4, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The roster is shared by the cases, so seats of the previous one must go first.
        roster->getSeatTowerDict().Clear();
        for (const Vector3Int& s : c.seats)
            roster->RegisterSeat(death + s, true);
        for (const Vector3Int& s : c.withTowers)
            roster->getSeatTowerDict().Set(death + s, Ref<Tower>(someTower));
        // Chests from earlier cases stay in the stage's list, so the check is on growth and the
        // newest chest is the last one.
        const size_t before = stage->barrierList.size();
        // Rounded half to even: 2.5 -> 2 and 4.5 -> 4 would miss; 3.4 -> 3, 3.5 -> 4.
        Enemy* toad = StandAt(3.4f, 3.5f, "ES1009", 2);
        ASSERT_NE(toad, nullptr);
        toad->TakeDamage(1000, nullptr, false);
        ASSERT_EQ(stage->barrierList.size(), before + (c.placed ? 1 : 0));
        if (!c.placed) continue;
        const Barrier* chest = stage->barrierList.back().Get();
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->anchor, death + c.expected);
        EXPECT_EQ(chest->awardPoint.main, MapMain::Barrier);
        // Level 2 takes the second value of each list: 4 from EnergyGradeList and 3 from
        // HPGradeList.
        EXPECT_EQ(chest->awardPoint.MapFour, 4);
        EXPECT_EQ(chest->awardPoint.MapFive, 3);
        // The seat is gone from the roster.
        Tower* t = nullptr;
        EXPECT_FALSE(roster->GetTowerFormSeat(chest->anchor, t));
    }
}

TEST_F(EnemySkillKindsTest, TheCellOfDeathIsRoundedHalfToEven) {
    // A half goes to the even neighbour: 2.5 to 2 but 3.5 to 4, and -1.5 to -2. The z of 7 is
    // dropped, since cells have z 0.
    EXPECT_EQ(EnemySkill1009::CellOf({2.5f, 3.5f, 7}), (Vector3Int{2, 4, 0}));
    EXPECT_EQ(EnemySkill1009::CellOf({-0.5f, 0.49f, 0}), (Vector3Int{0, 0, 0}));
    EXPECT_EQ(EnemySkill1009::CellOf({1.51f, -1.5f, 0}), (Vector3Int{2, -2, 0}));
}

// ---- 1010 on another class, 1011 ----

TEST_F(EnemySkillKindsTest, TheShellOnAPlainUnitKeepsNothingAndDoesNothing) {
    WriteKindSkill("ES1010", kCast, {{"sklValueList", {0.5, 0.5, 0.5}}, {"sklDurationList", {2, 2, 2}}});
    StageManager* stage = MakeController();
    Enemy* unit = StandAt(0, 0, "ES1010", 1);
    ASSERT_NE(unit, nullptr);
    // Well past the 0.1 s cool-down and 0.2 s hold of a cast, so any effect would have shown by
    // now.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Shield(unit), 0);
    EXPECT_TRUE(unit->buffs.Empty());
    // Not registered with the battle either.
    EXPECT_TRUE(stage->skillList.empty());
}

TEST_F(EnemySkillKindsTest, ACallOnDeathBringsItsUnitsOneAnIntervalApartEachASecondLate) {
    WriteKindSkill("ES1011", kPassive, {{"interval", 0.5}});
    AddDerive();
    // Level 3 calls three units, and unit n, counted from 0, stands at 1 + 0.5 * n seconds.
    Enemy* boss = StandAt(2, 1, "ES1011", 3);
    ASSERT_NE(boss, nullptr);
    boss->TakeDamage(1000, nullptr, false);
    // Units at 1.0, 1.5 and 2.0 s, each where the boss fell; the wave stays open meanwhile.
    const std::pair<double, size_t> checks[] = {{0.96, 0}, {0.08, 1}, {0.4, 1},
                                                {0.08, 2}, {0.4, 2},  {0.08, 3}};
    // The steps add up to 0.96, 1.04, 1.44, 1.52, 1.92 and 2.0 s, so each arrival is bracketed by
    // a check before it and one after.
    for (const auto& [seconds, count] : checks) {
        StepSeconds(seconds);
        EXPECT_EQ(spawner->eList.size(), count);
        // The spawner counts units still on their way here; the count must stay above zero until
        // the third one stands, or the wave could end with units pending.
        EXPECT_EQ(spawner->creatingOperation > 0, count < 3);
    }
    for (const Vector2& p : Others()) {
        EXPECT_FLOAT_EQ(p.x, 2);
        EXPECT_FLOAT_EQ(p.y, 1);
    }
}

}  // namespace
}  // namespace lf::test
