// A tower's stats from its level and buffs, its timed buffs and the two buff effects.
#include <memory>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/records/TowerBuffInstance.h"
#include "tests/towers/TowerFixture.h"
#include "towers/core/Tower.h"
#include "towers/launchers/BulletControl.h"

namespace {

// Checks the numbers a built tower arrives at from its level, a hero bonus and the buff records it
// carries. Each test builds a tower, hands it records with TakeBuff, then reads the stats. With
// true as the last argument the tests read new stats straight away; with false they call
// CalculateAllValue first. The tower keeps the shared record itself, so a later change to the
// record, or its removal by pointer, acts on that same object. Records made here show no effect
// unless a test asks for one, which keeps the effect tests apart from the number tests.
std::shared_ptr<TowerBuffInstance> Buff(TowerBuffType type, float strength, float duration = 0,
                                        bool noEffect = true) {
    auto buff = std::make_shared<TowerBuffInstance>();
    buff->buffType = type;
    buff->buffStrength = strength;
    buff->buffDuration = duration;
    buff->noEffect = noEffect;
    return buff;
}

// Notes which tower a buff left.
class BuffEar : public lf::Component {
  public:
    BuffEar() = default;
    // Copies only the component base, so a cloned ear starts with an empty list.
    BuffEar(const BuffEar& other) : lf::Component(other) {}
    std::vector<Tower*> left;
    void OnLeft(Tower* tower) { left.push_back(tower); }
};

class TowerStatsTest : public lf::test::TowerFixture {
  protected:
    void SetUp() override {
        TowerFixture::SetUp();
        // Both effect templates have to be registered before a tower takes a buff that shows its
        // effect. The lambda copies the pointer, since the loop variable is gone by the time the
        // template is asked for.
        for (const char* name : {"vfx_Tower_AttackStrengthen", "vfx_Tower_AttackRate"})
            lf::AssetStore::RegisterTemplate("ABPrefab/Effect/Common", name,
                                             [name] { return lf::GameObject::CreateTemplate(name); });
    }
    // A built tower after its start routine (two frames).
    Tower* Ready(int lv = 1, std::shared_ptr<TowerData> data = nullptr, lf::Vector3Int seat = {0, 0, 0}) {
        // One entry per level, in the order interval, damage, range: level 2 attacks every 0.8 s
        // for 20 damage within 2.5.
        if (!data) data = MakeData({1.0f, 0.8f, 0.5f}, {10, 20, 30}, {2, 2.5f, 3});
        Tower* tower = Build(seat, data, lv);
        Step(2);
        return tower;
    }
};

TEST_F(TowerStatsTest, StatsFollowLevelHeroBonusAndBuffs) {
    // Buffs of one kind are summed before they are applied. Atk and Range multiply (range 2 x 1.5
    // = 3), AtkSpeed divides (0.5 / 1.25 = 0.4), and crit, crit damage and fly speed are plain
    // additions (2 + 0.5 = 2.5, 50 + 5 = 55). Freeze ignores the strength and counts records, so
    // strengths 0 and 7 give 2.
    struct Case {
        const char* what;
        int level;
        float atkUp;
        std::vector<std::pair<TowerBuffType, float>> buffs;
        float damage, interval, range, cirt, cirtDamage;
        int freeze;
        float flySpeed;
    } cases[] = {
        {"level 1 bare", 1, 0, {}, 10, 1.0f, 2, 0, 2, 0, 50},
        {"level 2, hero 0.1, Atk 0.2 and 0.3: 20 x 1.1 x 1.5",
         2,
         0.1f,
         {{TowerBuffType::Atk, 0.2f}, {TowerBuffType::Atk, 0.3f}},
         33,
         0.8f,
         2.5f,
         0,
         2,
         0,
         50},
        {"level 3 speed 0.25 divides the interval",
         3,
         0,
         {{TowerBuffType::AtkSpeed, 0.25f}},
         30,
         0.4f,
         3,
         0,
         2,
         0,
         50},
        {"range, crit, crit damage and fly speed add up",
         1,
         0,
         {{TowerBuffType::Range, 0.5f},
          {TowerBuffType::Crit, 0.1f},
          {TowerBuffType::Crit, 0.05f},
          {TowerBuffType::CritDamage, 0.5f},
          {TowerBuffType::FlySpeed, 5}},
         10,
         1.0f,
         3,
         0.15f,
         2.5f,
         0,
         55},
        {"each freeze record counts once",
         1,
         0,
         {{TowerBuffType::Freeze, 0}, {TowerBuffType::Freeze, 7}},
         10,
         1.0f,
         2,
         0,
         2,
         2,
         50},
        {"the empty kind adds nothing", 1, 0, {{TowerBuffType::Node, 9}}, 10, 1.0f, 2, 0, 2, 0, 50},
    };
    int column = 0;
    for (const Case& c : cases) {
        // Earlier towers stay on the board, so each case takes the next column.
        Tower* tower = Ready(c.level, nullptr, {column++, 0, 0});
        tower->baseAtkUp = c.atkUp;
        for (const auto& [type, strength] : c.buffs)
            tower->TakeBuff(Buff(type, strength), false);
        // The bonus was written straight into the field and the buffs were taken with false, so
        // the stats need this call before they are read.
        tower->CalculateAllValue();
        EXPECT_NEAR(tower->damage, c.damage, 1e-4) << c.what;
        EXPECT_NEAR(tower->attackInterval, c.interval, 1e-5) << c.what;
        EXPECT_NEAR(tower->range, c.range, 1e-5) << c.what;
        // The collider keeps its own radius, which the recalculation has to update along with the
        // stat.
        EXPECT_NEAR(tower->operationCol->Radius(), c.range, 1e-5) << c.what;
        EXPECT_NEAR(tower->cirt, c.cirt, 1e-6) << c.what;
        EXPECT_NEAR(tower->cirtDamage, c.cirtDamage, 1e-6) << c.what;
        EXPECT_EQ(tower->freezeCount, c.freeze) << c.what;
        EXPECT_NEAR(tower->bulletFlySpeed, c.flySpeed, 1e-5) << c.what;
        // The bullet control holds a second copy of the fly speed, which must not lag behind the
        // tower's.
        EXPECT_NEAR(tower->bulletControl->flySpeed, c.flySpeed, 1e-5) << c.what;
    }
}

TEST_F(TowerStatsTest, OneRecordOnTwoTowersChangesBothAtTheirNextRecalculation) {
    Tower* a = Ready(1, nullptr, {0, 0, 0});
    Tower* b = Ready(1, nullptr, {1, 0, 0});
    auto shared = Buff(TowerBuffType::Atk, 0.2f);
    EXPECT_TRUE(a->TakeBuff(shared, true));
    EXPECT_TRUE(b->TakeBuff(shared, true));
    // Sameness is judged by the record, not its kind: two separate Atk records do add up in the
    // table above.
    EXPECT_FALSE(a->TakeBuff(shared, true)) << "a record already carried is not added twice";
    EXPECT_EQ(a->buffList.size(), 1u);
    EXPECT_FLOAT_EQ(a->damage, 12);
    EXPECT_FLOAT_EQ(b->damage, 12);
    // Both towers see this write through the shared pointer, but their damage is a stored result:
    // 10 x 1.2 = 12 until recalculated, then 10 x 1.4 = 14.
    shared->buffStrength = 0.4f;
    EXPECT_FLOAT_EQ(a->damage, 12) << "nothing changes before the recalculation";
    a->CalculateAllValue();
    b->CalculateAllValue();
    EXPECT_FLOAT_EQ(a->damage, 14);
    EXPECT_FLOAT_EQ(b->damage, 14);
}

TEST_F(TowerStatsTest, TwoFreezesMustBothGo) {
    Tower* tower = Ready();
    auto first = Buff(TowerBuffType::Freeze, 0);
    auto second = Buff(TowerBuffType::Freeze, 0);
    tower->TakeBuff(first, true);
    tower->TakeBuff(second, true);
    EXPECT_EQ(tower->freezeCount, 2);
    // The two records have equal contents, so removal has to match the pointer; matching by kind
    // or values could take the wrong one or both.
    EXPECT_TRUE(tower->RemoveBuff(first.get()));
    EXPECT_EQ(tower->freezeCount, 1);
    EXPECT_FALSE(tower->RemoveBuff(first.get())) << "a record not carried";
    EXPECT_TRUE(tower->RemoveBuff(second.get()));
    EXPECT_EQ(tower->freezeCount, 0);
}

// The timer restarts on the second take: 0.3 s + 0.4 s is past the 0.5 s duration, yet the buff is
// still there. The second take passes no callback, and the one given first is still called at the
// end.
TEST_F(TowerStatsTest, ATimedBuffLeavesAfterItsGameTimeAndCallsItsTimeOut) {
    Tower* tower = Ready();
    auto* ear = lf::GameObject::Create("Ear")->AddComponent<BuffEar>();
    auto timed = Buff(TowerBuffType::Atk, 1, 0.5f);
    tower->TakeBuff(timed, Delegate<void(Tower*)>(ear, &BuffEar::OnLeft), true);
    EXPECT_FLOAT_EQ(tower->damage, 20);
    StepSeconds(0.3);
    // Taken again: the full duration starts over.
    tower->TakeBuff(timed, true);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(tower->damage, 20) << "0.4 s after the second take";
    EXPECT_TRUE(ear->left.empty());
    // Paused, game time stands still.
    SetTimeScale(0);
    // Only about 0.1 s is left, so a timer running on real time would end the buff here.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(tower->damage, 20);
    SetTimeScale(1);
    // 0.4 s + 0.12 s passes the 0.5 s duration, and damage falls from 10 x 2 back to 10.
    StepSeconds(0.12);
    EXPECT_FLOAT_EQ(tower->damage, 10);
    ASSERT_EQ(ear->left.size(), 1u);
    EXPECT_EQ(ear->left[0], tower);
}

TEST_F(TowerStatsTest, AnUntimedBuffStaysUntilRemovedAndWithoutACallbackNothingIsCalled) {
    Tower* tower = Ready();
    // A duration of 0 means no time limit, not an immediate end.
    auto lasting = Buff(TowerBuffType::Range, 1, 0);
    tower->TakeBuff(lasting, true);
    StepSeconds(5);
    EXPECT_FLOAT_EQ(tower->range, 4);
    EXPECT_TRUE(tower->RemoveBuff(lasting.get()));
    EXPECT_FLOAT_EQ(tower->range, 2);
}

TEST_F(TowerStatsTest, TheAttackRateEffectGoesOffWhenOnlyNoEffectBuffsRemain) {
    Tower* tower = Ready();
    auto shown = Buff(TowerBuffType::AtkSpeed, 0.5f, 0, false);
    auto quiet = Buff(TowerBuffType::AtkSpeed, 0.5f, 0, true);
    tower->TakeBuff(quiet, true);
    // The effect object does not exist until a buff that shows it arrives. After that it is kept
    // and switched on and off, which is why the later checks ask for ActiveSelf.
    EXPECT_FALSE(tower->rateEff) << "a no-effect buff shortens the interval without the effect";
    EXPECT_NEAR(tower->attackInterval, 1 / 1.5f, 1e-5);
    tower->TakeBuff(shown, true);
    ASSERT_TRUE(tower->rateEff);
    EXPECT_TRUE(tower->rateEff->ActiveSelf());
    tower->RemoveBuff(shown.get());
    EXPECT_NEAR(tower->attackInterval, 1 / 1.5f, 1e-5);
    // Carrying an AtkSpeed buff is not enough to keep the effect on; at least one of them must
    // show it, though the interval still counts the quiet one.
    EXPECT_FALSE(tower->rateEff->ActiveSelf()) << "only the no-effect buff is left";
    tower->RemoveBuff(quiet.get());
    EXPECT_FLOAT_EQ(tower->attackInterval, 1);
    EXPECT_FALSE(tower->rateEff->ActiveSelf());
}

TEST_F(TowerStatsTest, TheStrengthenEffectFollowsAtkBuffsThatShowIt) {
    Tower* tower = Ready();
    auto shown = Buff(TowerBuffType::Atk, 0.5f, 0, false);
    tower->TakeBuff(shown, true);
    ASSERT_TRUE(tower->atkEff);
    EXPECT_TRUE(tower->atkEff->ActiveSelf());
    // As a child of the tower's transform, the effect moves with the tower.
    EXPECT_EQ(tower->atkEff->GetTransform().Parent(), &tower->GetTransform());
    tower->RemoveBuff(shown.get());
    EXPECT_FALSE(tower->atkEff->ActiveSelf());
}

TEST_F(TowerStatsTest, LevelUpMovesToTheNextLevelsNumbers) {
    Tower* tower = Ready();
    // The argument is the price of the step after this one and is stored as nextCost; it plays no
    // part in the stats.
    tower->LevelUp(77);
    EXPECT_EQ(tower->Level, 2);
    EXPECT_FLOAT_EQ(tower->nextCost, 77);
    EXPECT_FLOAT_EQ(tower->damage, 20);
    EXPECT_FLOAT_EQ(tower->attackInterval, 0.8f);
    EXPECT_FLOAT_EQ(tower->range, 2.5f);
    // Level 3 is the last entry of the data, so there is no further price to pass.
    tower->LevelUp(Tower::kNoNextCost);
    EXPECT_EQ(tower->Level, 3);
    EXPECT_FLOAT_EQ(tower->damage, 30);
}

}  // namespace
