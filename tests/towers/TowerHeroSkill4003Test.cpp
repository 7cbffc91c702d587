// The air-strike tower: held until the first wave, a delay, then one strike on every enemy then in range
// (damage and daze from the hero's skill, kills paid through the tower), and it removes itself.
#include <memory>
#include <vector>

#include "engine/render/Animator.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/HeroSkill.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/kinds/TowerHeroSkill4003.h"
#include "units/hero/Hero.h"

namespace {

using lf::test::FakeUnit;

// Sets up a tower that waits, strikes once and disappears, with fake enemies placed inside and
// outside its range of 2.5. The hero's skill supplies the damage and the daze, and the tower's own
// data supplies the delay, so the tests vary the skill list and leave the delay at 3 s. Targets
// are judged at the moment of the strike, which the tests show by moving enemies or by stepping to
// just before and just after the delay. The stage's inFirst flag holds both the delay and the
// animation.
class TowerHeroSkill4003Test : public lf::test::KindTowerFixture {
  protected:
    void SetUp() override {
        KindTowerFixture::SetUp();
        MakeStage(100);
        // Attack 0 in the tower's data means that damage found on an enemy must come from the
        // hero's skill.
        data = KindData("HS4003", {1, 1, 1}, {0, 0, 0}, {2.5f, 2.5f, 2.5f});
        data->towerClass = TowerClass::None;
        data->value1List = {3, 3, 3};  // the strike's delay
    }
    // Hands back a Ref because the tower destroys itself after the strike, and the tests need to
    // ask afterwards whether it still exists.
    lf::Ref<Tower> BuildStrike() {
        return lf::Ref<Tower>(BuildKind<TowerHeroSkill4003>("HS4003", {0, 0, 0}, data, 1));
    }
    // Gives the first daze in the unit's list, or null when it has none, so the tests assert on it
    // before reading the duration.
    static std::shared_ptr<EnemyBuffInstance> Daze(const FakeUnit* unit) {
        for (const auto& buff : unit->buffs)
            if (buff && buff->buffType == EnemyBuffType::Dazed) return buff;
        return nullptr;
    }

    std::shared_ptr<TowerData> data;
};

TEST_F(TowerHeroSkill4003Test, EnemiesEnteringDuringTheDelayAreStruckThoseThatLeftAreNot) {
    // The third entries differ from the first two, so damage 40 and daze 2 prove that the level 3
    // entry was read. A level 1 or 2 reading would give 50 and 1.
    MakeHero({SkillAsset("HS4003", {50, 50, 40}, {1, 1, 2})});
    FakeUnit* leaves = MakeEnemy({1, 0, 0}, 1e9f);
    FakeUnit* enters = MakeEnemy({6, 0, 0}, 1e9f);
    // Its health of 30 is below the strike's 40, so the strike kills it, while the other two have
    // enough to live through anything.
    FakeUnit* killed = MakeEnemy({0, 1, 0}, 30);
    killed->config.energyGet = 7;
    lf::Ref<Tower> tower = BuildStrike();
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->Level, 3);
    StepSeconds(1);
    // The two swap roles 1 s into the delay: one goes from distance 1 to 6 and the other from 6 to
    // 1.5. A target list taken at the build would hit the wrong one.
    leaves->GetTransform().SetPosition({6, 0, 0});
    enters->GetTransform().SetPosition({1.5f, 0, 0});
    // Read before the strike, so that the difference afterwards is just the 7 paid for the kill.
    const float energy = stage->Energy();
    StepSeconds(1.9);  // just before the delay's end
    EXPECT_TRUE(enters->hits.empty());
    ASSERT_TRUE(tower);
    // The steps add up to 2.9 s before this one and 3.1 s after it, so the strike at 3 s falls
    // inside it.
    StepSeconds(0.2);
    EXPECT_FALSE(tower) << "it removes itself";
    ASSERT_EQ(enters->hits.size(), 1u);
    EXPECT_FLOAT_EQ(enters->hits[0], 40) << "the skill's value 1, third entry";
    EXPECT_FALSE(enters->crits[0]);
    ASSERT_TRUE(Daze(enters));
    EXPECT_FLOAT_EQ(Daze(enters)->buffDuration, 2);
    EXPECT_TRUE(leaves->hits.empty());
    EXPECT_TRUE(killed->IsDead());
    EXPECT_FLOAT_EQ(stage->Energy() - energy, 7) << "the kill pays through the tower";
}

TEST_F(TowerHeroSkill4003Test, WithoutTheSkillTheStrikeDeals0AndDazesFor0Seconds) {
    // A skill with another id and large values. If the lookup took any skill it found, the enemy
    // would lose 9 and be dazed for 9 s.
    MakeHero({SkillAsset("HS4001", {9, 9, 9}, {9, 9, 9})});
    FakeUnit* enemy = MakeEnemy({1, 0, 0}, 100);
    BuildStrike();
    StepSeconds(3.2);
    // The hit is still recorded with damage 0, which tells a strike worth nothing apart from no
    // strike at all.
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->hits[0], 0);
    EXPECT_FLOAT_EQ(enemy->hp, 100);
    ASSERT_TRUE(Daze(enemy));
    EXPECT_FLOAT_EQ(Daze(enemy)->buffDuration, 0);
}

TEST_F(TowerHeroSkill4003Test, ItsDelayIsGameTimeAPauseHoldsItAndDoubleSpeedHalvesIt) {
    // Lists with a single entry are enough here, as this test looks at when the strike comes and
    // not at its damage.
    MakeHero({SkillAsset("HS4003", {50}, {1})});
    FakeUnit* enemy = MakeEnemy({1, 0, 0}, 1e9f);
    lf::Ref<Tower> tower = BuildStrike();
    Step();
    SetTimeScale(0);
    StepSeconds(10);
    EXPECT_TRUE(enemy->hits.empty()) << "paused: no game time";
    SetTimeScale(2);
    StepSeconds(1.4);  // 2.8 s of game time
    EXPECT_TRUE(enemy->hits.empty());
    ASSERT_TRUE(tower);
    // 1.6 s at double speed make 3.2 s of game time, past the 3 s delay. The earlier check at 2.8
    // s was still short of it.
    StepSeconds(0.2);
    EXPECT_EQ(enemy->hits.size(), 1u) << "3 s of game time in 1.5 s";
    EXPECT_FALSE(tower);
}

TEST_F(TowerHeroSkill4003Test, TheStrikeWaitsForTheFirstWaveAndASaleBeforeItStrikesNothing) {
    stage->inFirst = true;
    MakeHero({SkillAsset("HS4003", {50}, {1})});
    FakeUnit* enemy = MakeEnemy({1, 0, 0}, 1e9f);
    lf::Ref<Tower> tower = BuildStrike();
    // More than three times the delay, so a delay that ran before the first wave would have struck
    // and removed the tower by now.
    StepSeconds(10);
    EXPECT_TRUE(enemy->hits.empty());
    ASSERT_TRUE(tower);
    stage->inFirst = false;
    StepSeconds(2.9);
    ASSERT_TRUE(tower);
    // Recycled at 2.9 s of the 3 s delay. The second stepped after it passes the moment of the
    // strike, so a timer that outlived the tower would show as a hit.
    tower->Recycle(true);
    StepSeconds(1);
    EXPECT_TRUE(enemy->hits.empty()) << "sold before its strike";
}

// The template's animator is the strike's: held where it stands until the first wave, then run.
TEST_F(TowerHeroSkill4003Test, TheStrikeAnimationIsHeldUntilTheFirstWave) {
    stage->inFirst = true;
    MakeHero({SkillAsset("HS4003", {50}, {1})});
    lf::Ref<Tower> tower = BuildStrike();
    ASSERT_TRUE(tower);
    auto* animator = tower->GetComponent<lf::Animator>();
    ASSERT_NE(animator, nullptr) << "the template carries the strike's animator";
    // The speed is read only after this, since the animator may still be running until the tower
    // has finished its own set-up.
    StepSeconds(0.2);  // the tower's own set-up, after which it holds the animator
    EXPECT_FLOAT_EQ(animator->Speed(), 0);
    // The held position need not be 0, because a few frames can play before the hold. The later
    // checks therefore compare with this value.
    const float held = animator->GetCurrentStateInfo().normalizedTime;
    StepSeconds(2);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, held) << "held before the first wave";
    stage->inFirst = false;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(animator->Speed(), 1);
    // Half a second has to move the clip on by more than 0.3 of its length, so an animator that
    // has its speed back but makes no progress also fails.
    EXPECT_GT(animator->GetCurrentStateInfo().normalizedTime, held + 0.3f) << "runs once the wave starts";
}

TEST_F(TowerHeroSkill4003Test, WithNobodyInRangeItStillStrikesAndGoes) {
    MakeHero({SkillAsset("HS4003", {50}, {1})});
    lf::Ref<Tower> tower = BuildStrike();
    // With no enemy made at all, the tower must still reach the end of its delay and remove itself
    // rather than wait for a target.
    StepSeconds(3.2);
    EXPECT_FALSE(tower);
}

}  // namespace
