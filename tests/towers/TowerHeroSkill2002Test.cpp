// The stone guardian: level 3 always, a lifetime from the hero's skill counted from the first wave, hits
// that only debuff, and the stone barrier it leaves on its own seat, by time or by sale.
#include <memory>
#include <vector>

#include "battle/board/Barrier.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit2D.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/HeroSkill.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/core/TowerManager.h"
#include "towers/kinds/TowerHeroSkill2002.h"
#include "units/hero/Hero.h"

namespace {

using lf::test::FakeUnit;

// Puts the guardian on a seat, lets its lifetime run out or sells it, and checks that a barrier
// takes over the cell. The lifetime comes from the hero's skill list, so the tests that depend on
// it make the hero before the tower. Time is advanced in small amounts around the expected end,
// and the result is read from the stage's barrier list and the roster's seat table. The last test
// skips the attack cycle and calls SendDamage directly, to see a landing by itself.
class TowerHeroSkill2002Test : public lf::test::KindTowerFixture {
  protected:
    void SetUp() override {
        KindTowerFixture::SetUp();
        MakeStage(500);
        // Attack is 0 at the three levels, so whatever a hit does must come from the debuff filled
        // in below.
        data = KindData("HS2002", {1.5f, 1.5f, 1.5f}, {0, 0, 0}, {2.5f, 2.5f, 2.5f});
        data->towerClass = TowerClass::None;
        data->cost1 = 120;
        // With the later costs at 0 the sum for a level 3 tower is just the 120 of cost1.
        data->cost2 = data->cost3 = 0;
        data->eBuffInstance.buffType = EnemyBuffType::MoveSpeedDown;
        data->eBuffInstance.buffStrength = 0.4f;
        data->eBuffInstance.buffDuration = 2;
    }
    // Level 1 is asked for on purpose: the tower is expected to come out at level 3 all the same.
    TowerHeroSkill2002* BuildStone(lf::Vector3Int seat = kSeat) {
        return BuildKind<TowerHeroSkill2002>("HS2002", seat, data, 1);
    }
    // The barriers standing on a cell.
    int BarriersOn(lf::Vector3Int cell) const {
        int count = 0;
        for (const auto& barrier : stage->barrierList)
            if (barrier && barrier->anchor == cell) ++count;
        return count;
    }

    // Its x and y differ, so swapped coordinates would put the stone on another cell and fail the
    // tests.
    static constexpr lf::Vector3Int kSeat{2, 3, 0};
    std::shared_ptr<TowerData> data;
};

TEST_F(TowerHeroSkill2002Test, ItStandsAtLevel3AndTakesItsLifetimeFromTheHerosSkill) {
    struct Case {
        const char* name;
        std::vector<float> value1;  // of the hero's skill "HS2002"; empty: the hero has no such skill
        float hold;
    };
    const Case cases[] = {
        {"no such skill: the template's", {}, 6},
        {"the third entry", {4, 5, 7}, 7},
        {"past the list: the last entry", {4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The other skill's 9s are a decoy: a lifetime of 9 would mean the value was taken from
        // the wrong skill.
        std::vector<std::shared_ptr<const HeroSkill>> skills = {SkillAsset("HS2001", {9, 9, 9})};
        if (!c.value1.empty()) skills.push_back(SkillAsset("HS2002", c.value1));
        Hero* hero = MakeHero(skills);
        TowerHeroSkill2002* tower = BuildStone();
        EXPECT_EQ(tower->Level, 3);
        // The lifetime is compared only after a few frames, while the level is already right
        // straight after the build.
        Step(3);
        EXPECT_FLOAT_EQ(tower->hold, c.hold);
        tower->Recycle(true);
        // The hero goes too, so that the next case finds only its own skill list.
        Destroy(&hero->GetGameObject());
        Step();
    }
}

TEST_F(TowerHeroSkill2002Test, ItsLifetimeRunsOnlyFromTheFirstWaveThenItTurnsToStoneOnItsSeat) {
    stage->inFirst = true;
    MakeHero({SkillAsset("HS2002", {4, 5, 7})});
    // A raw pointer would dangle once the tower removes itself. The Ref turns false then, and that
    // is what the tests check.
    lf::Ref<Tower> tower(BuildStone());
    // Longer than the whole lifetime of 7 s, so a clock already running before the first wave
    // would have ended the tower here.
    StepSeconds(10);
    ASSERT_TRUE(tower) << "the clock waits for the first wave";
    stage->inFirst = false;
    StepSeconds(6.9);
    ASSERT_TRUE(tower);
    EXPECT_EQ(BarriersOn(kSeat), 0);
    // The two steps after the wave starts come to 6.9 and 7.1 s, one on each side of the end.
    StepSeconds(0.2);
    EXPECT_FALSE(tower) << "gone after 7 s";
    EXPECT_EQ(BarriersOn(kSeat), 1) << "a stone barrier on its seat";
    Tower* none = nullptr;
    // HasTower gives -1 for a cell that is not registered as a seat and 0 for a free one, so -1
    // means that nothing can be built there now.
    EXPECT_EQ(roster->HasTower(kSeat, none), -1) << "the seat is off the board while the stone stands";
}

TEST_F(TowerHeroSkill2002Test, ItsLifetimeIsGameTimeAPauseHoldsItAndDoubleSpeedHalvesIt) {
    MakeHero({SkillAsset("HS2002", {4, 5, 7})});
    lf::Ref<Tower> tower(BuildStone());
    Step();
    // StepSeconds counts real time, so at scale 0 the 20 s add nothing to the lifetime.
    SetTimeScale(0);
    StepSeconds(20);
    ASSERT_TRUE(tower) << "paused: no game time";
    SetTimeScale(2);
    StepSeconds(3.4);  // 6.8 s of game time
    ASSERT_TRUE(tower);
    // At double speed the 3.6 s stepped in all make 7.2 s of game time, just past the 7 s.
    StepSeconds(0.2);
    EXPECT_FALSE(tower) << "7 s of game time in 3.5 s";
    EXPECT_EQ(BarriersOn(kSeat), 1);
}

TEST_F(TowerHeroSkill2002Test, ASaleTurnsItToStoneAndRefundsALevel3Tower) {
    TowerHeroSkill2002* tower = BuildStone();
    Step(2);
    const float before = stage->Energy();
    // The tap comes first because it makes the seat's tower the current one, and the sale acts on
    // that tower.
    roster->WhenClickSeat(lf::RaycastHit2D{}, kSeat);
    roster->WhenSaleClick();
    Step();
    EXPECT_EQ(BarriersOn(kSeat), 1);
    // The refund is 0.5 x (120 + 0 + 0) = 60. It is measured as a difference because the stage
    // starts with energy of its own.
    EXPECT_FLOAT_EQ(stage->Energy() - before, 0.5f * 120) << "TowerSalePercent x (cost1 + cost2 + cost3)";
    // The skeleton stays as the stone's look.
    ASSERT_EQ(stage->barrierList.size(), 1u);
    // The tower's child object must have moved under the barrier before the tower went, otherwise
    // it would have been destroyed along with it.
    EXPECT_NE(stage->barrierList.front()->GetTransform().Find("Puppet"), nullptr);
    (void)tower;
}

TEST_F(TowerHeroSkill2002Test, TheStoneTakesTheCellItWasGivenNotOneRoundedFromItsPosition) {
    TowerHeroSkill2002* tower = BuildStone();
    Step(2);
    // A position a hair off the cell, as float arithmetic leaves it: rounding up would give (3, 3).
    tower->GetTransform().SetPosition({2.00001f, 3, 0});
    // The stone is looked for with no frame stepped, so it must be placed during the recycling
    // itself.
    tower->Recycle(true);
    EXPECT_EQ(BarriersOn(kSeat), 1);
    EXPECT_EQ(BarriersOn({3, 3, 0}), 0);
}

TEST_F(TowerHeroSkill2002Test, AHitOnlyDebuffsTheEnemiesWithin1OfTheLandingPoint) {
    TowerHeroSkill2002* tower = BuildStone();
    Step(2);
    // The three stand 0, 0.8 and 1.3 from the landing point. They lie beyond the tower's range of
    // 2.5 and no frame is stepped after they appear, so the debuffs come only from the calls
    // below.
    FakeUnit* onIt = MakeEnemy({5, 5, 0});
    FakeUnit* near = MakeEnemy({5.8f, 5, 0});
    FakeUnit* far = MakeEnemy({6.3f, 5, 0});
    tower->SendDamage(onIt, 0, false, {5, 5, 0});
    EXPECT_EQ(onIt->buffs.size(), 1u);
    EXPECT_EQ(near->buffs.size(), 1u);
    EXPECT_TRUE(far->buffs.empty());
    EXPECT_TRUE(onIt->hits.empty()) << "no damage";
    EXPECT_TRUE(onIt->buffDamages.empty()) << "the plain form of the debuff";
    // A landing with nobody about does nothing.
    tower->SendDamage(nullptr, 0, false, {-5, -5, 0});
    EXPECT_EQ(onIt->buffs.size(), 1u);
}

}  // namespace
