// Hero 2's tower form: two launchers at random, and the skill mode with its third launcher, its daze about
// the landing point and its range buff.
#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/TowerBuffInstance.h"
#include "profile/SaveData.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/kinds/TowerHSAuto2.h"
#include "towers/launchers/BulletControl.h"
#include "units/hero/Hero.h"

namespace {

using lf::test::FakeUnit;

// Builds the tower with a hero beside fake enemies, runs frames by hand, and reads back which
// launcher fired, which buffs landed and what state the tower is in. Shots are seen only through
// the launchers' bullet lists, where a bullet is an object that is switched on for a flight and
// off after it. The tests step two frames between building and using the tower, because the
// launchers and the effect object are checked only after that. The skill is driven by RunSkill
// with its length in seconds, and its end is judged from useSkill, eff and range.
class TowerHSAuto2Test : public lf::test::KindTowerFixture {
  protected:
    // The base set-up comes first, since the stage and the helpers belong to it. The current hero
    // is set before a test builds its tower, because the hit sound depends on that hero's suit.
    void SetUp() override {
        KindTowerFixture::SetUp();
        MakeStage(0);
        stage->round = 1;
        Hero::currHero = HeroClass::Hero2;
    }
    // The three levels share one interval, attack 1 and range 2, so nothing here depends on the
    // level. The hero is handed over after the build but before the first frame is stepped.
    TowerHSAuto2* BuildForm(float interval = 0.3f) {
        auto data = KindData("HS2000", {interval, interval, interval}, {1, 1, 1}, {2, 2, 2});
        data->bulletFlySpeed = 10;
        TowerHSAuto2* tower = BuildKind<TowerHSAuto2>("HS2000", {0, 0, 0}, data, 1);
        tower->hero = MakeHero();
        return tower;
    }
    // Counts each bullet of a launcher switched on since the last frame.
    struct Flights {
        std::vector<bool> was;
        int count = 0;
        // Counts changes from off to on, so a reused bullet counts once for each flight and one
        // that stays on is not counted again. Call it after every frame: a bullet that goes off
        // and on between two calls is missed.
        void Watch(const BulletControl& launcher) {
            // The launcher's list can grow as it fires. New entries start as off, so a bullet
            // first seen in flight is counted, and the size never shrinks, so the indexes below
            // stay valid.
            was.resize(std::max(was.size(), launcher.bulletEffectList.size()), false);
            for (std::size_t i = 0; i < launcher.bulletEffectList.size(); ++i) {
                const bool on =
                    launcher.bulletEffectList[i] && launcher.bulletEffectList[i]->ActiveInHierarchy();
                if (on && !was[i]) ++count;
                was[i] = on;
            }
        }
    };
};

TEST_F(TowerHSAuto2Test, ItShootsFromItsTwoLaunchersAboutEquallyOften) {
    // The huge health keeps the single target alive through the 900 frames, so the shooting never
    // stops for want of an enemy.
    FakeUnit* enemy = MakeEnemy({1.5f, 0, 0}, 1e9f);
    TowerHSAuto2* tower = BuildForm();
    Step(2);
    ASSERT_TRUE(tower->bulletControl2 && tower->bulletControl3);
    Flights first, second, skill;
    for (int frame = 0; frame < 900; ++frame) {
        Step();
        first.Watch(*tower->bulletControl);
        second.Watch(*tower->bulletControl2);
        skill.Watch(*tower->bulletControl3);
    }
    const int shots = first.count + second.count;
    EXPECT_GE(shots, 40);
    // The choice is random, so the bound is loose: with 40 shots each launcher must have fired
    // more than 10, which a launcher that is rarely chosen would fail.
    EXPECT_GT(first.count, shots / 4);
    EXPECT_GT(second.count, shots / 4);
    EXPECT_EQ(skill.count, 0) << "the third only in the skill";
    // One shot may still be in the air when the loop ends, hence one hit fewer is allowed.
    EXPECT_GE(static_cast<int>(enemy->hits.size()), shots - 1);
}

TEST_F(TowerHSAuto2Test, TheSkillShotsDazeTheEnemiesAboutTheLandingPointWhileItHoldsTheRangeBuff) {
    FakeUnit* target = MakeEnemy({1.5f, 0, 0}, 1e9f);
    FakeUnit* beside = MakeEnemy({1.5f, 0.7f, 0}, 1e9f);
    // It stands about 2.4 from the tower, outside the plain range 2 but inside the raised range 3.
    // Its missing daze is therefore a matter of the 1.9 between it and the target, not of the
    // tower's reach.
    FakeUnit* apart = MakeEnemy({1.5f, 1.9f, 0}, 1e9f);
    TowerHSAuto2* tower = BuildForm();
    auto daze = std::make_shared<EnemyBuffInstance>();
    daze->buffType = EnemyBuffType::Dazed;
    daze->buffDuration = 1;
    auto wider = std::make_shared<TowerBuffInstance>();
    wider->buffType = TowerBuffType::Range;
    wider->buffStrength = 0.5f;
    tower->SetBuff(daze, wider);
    Step(2);
    ASSERT_TRUE(tower->eff);
    EXPECT_FALSE(tower->eff->ActiveInHierarchy());

    tower->RunSkill(1.5f);
    EXPECT_TRUE(tower->useSkill);
    EXPECT_TRUE(tower->eff->ActiveInHierarchy());
    // Range 2 raised by the strength 0.5 gives 2 x 1.5 = 3, at once and without a frame in
    // between.
    EXPECT_FLOAT_EQ(tower->range, 3);
    StepSeconds(1);
    auto dazed = [&](FakeUnit* u) {
        // Compares pointers, so an enemy counts as dazed only if it got the very instance passed
        // to SetBuff.
        return std::find(u->buffs.begin(), u->buffs.end(), daze) != u->buffs.end();
    };
    EXPECT_TRUE(dazed(target));
    EXPECT_TRUE(dazed(beside)) << "within 1 of where the shot landed";
    EXPECT_FALSE(dazed(apart));

    // 1.6 s have now passed since the cast of 1.5 s, so the state, the effect and the range must
    // be back.
    StepSeconds(0.6);
    EXPECT_FALSE(tower->useSkill);
    EXPECT_FALSE(tower->eff->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(tower->range, 2);
}

TEST_F(TowerHSAuto2Test, ASecondCastOverlapsTheFirstWhichEndsTheSkillState) {
    TowerHSAuto2* tower = BuildForm();
    Step(2);
    // The first cast runs from 0 to 2 s and the second from 1 to 3 s. The checks fall at 2.1 s,
    // after the first end, and at 3.1 s, after both.
    tower->RunSkill(2);
    StepSeconds(1);
    tower->RunSkill(2);
    StepSeconds(1.1);
    EXPECT_FALSE(tower->useSkill) << "the first to end clears it while the second still waits";
    StepSeconds(1);
    EXPECT_FALSE(tower->useSkill);
}

TEST_F(TowerHSAuto2Test, ItsHitSoundFollowsHero2sSkin) {
    TowerHSAuto2* plain = BuildForm();
    EXPECT_EQ(plain->hitAudioName, AudioName::HS2000_hit);
    EXPECT_EQ(plain->atkAudioName, AudioName::HS2000_cast);
    // The first tower is removed and a frame stepped before the next one goes up on the same cell.
    plain->Recycle(true);
    Step();
    // The suit is saved before the second build, as the sound name is read straight after building
    // with no frame stepped.
    SaveData::SaveHeroWearSuit(HeroClass::Hero2, 2);
    EXPECT_EQ(BuildForm()->hitAudioName, AudioName::HS2000_hit_2);
}

}  // namespace
