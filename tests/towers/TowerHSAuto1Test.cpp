// The hero's auto-attack tower form: level 3 whatever is asked, the wave buff, left-or-right facing, the
// skin's look in its own configuration, its sounds, and its stillness while the hero casts.
#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/TowerBuffInstance.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/core/TowerManager.h"
#include "towers/core/VirtualTower.h"
#include "towers/kinds/TowerHSAuto1.h"
#include "towers/launchers/BulletControl.h"
#include "units/hero/Hero.h"

namespace {

using lf::test::FakeUnit;

class TowerHSAuto1Test : public lf::test::KindTowerFixture {
  protected:
    void SetUp() override {
        KindTowerFixture::SetUp();
        MakeStage(0);
        // The wave number is part of the buff, so it is set before any tower is built: wave 1 at
        // 0.02 gives a factor of 1.02.
        stage->round = 1;
        // A static field that outlives a test, and the sounds test changes it, so it is set afresh
        // each time.
        Hero::currHero = HeroClass::Girl;
    }
    // The hero's cell is (3, 1); the skill builds at level 1.
    TowerHSAuto1* BuildForm(const std::string& id = "HS1000") {
        // The third entries differ from the first, so a form left at the level asked for would
        // show an attack of 10, an interval of 1 and a range of 2.
        data = KindData(id, {1, 1, 0.8f}, {10, 20, 30}, {2, 2, 3});
        data->firePositionRight = {0.3f, 0.5f, 0};
        data->firePositionLeft = {-0.3f, 0.5f, 0};
        return BuildKind<TowerHSAuto1>(id, {3, 1, 0}, data, 1);
    }

    std::shared_ptr<TowerData> data;
};

TEST_F(TowerHSAuto1Test, BuiltAtLevel1ItStandsAtLevel3WithoutAnUpgrade) {
    TowerHSAuto1* tower = BuildForm();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->Level, 3);
    EXPECT_FLOAT_EQ(tower->nextCost, Tower::kNoNextCost);
    EXPECT_NEAR(tower->damage, 30 * 1.02, 1e-4) << "the third entries, with the first wave's buff";
    EXPECT_FLOAT_EQ(tower->attackInterval, 0.8f);
    EXPECT_FLOAT_EQ(tower->range, 3);
    tower->LevelUp(50);
    EXPECT_EQ(tower->Level, 3);
}

TEST_F(TowerHSAuto1Test, TheWaveBuffAddsRoundUpTimesTheWaveNumber) {
    stage->round = 2;
    TowerHSAuto1* tower = BuildForm();
    EXPECT_FLOAT_EQ(tower->roundUp, 0.02f) << "the template's";
    // Wave 2 gives 1 + 2 * 0.02 = 1.04, which turns 30 into 31.2.
    EXPECT_NEAR(tower->damage, 30 * 1.04, 1e-4);
    EXPECT_TRUE(tower->buff->noEffect);
    // Hero 1's skill sets its own value after the build; it counts from the next wave change.
    tower->roundUp = 0.1f;
    EXPECT_NEAR(tower->damage, 30 * 1.04, 1e-4);
    stage->OnRoundChange.Raise(3);
    // 1 + 3 * 0.1 = 1.3 gives 39. The new value takes the place of the old 1.04 and is not
    // multiplied onto it.
    EXPECT_NEAR(tower->damage, 30 * 1.3, 1e-4);
    EXPECT_FALSE(tower->atkEff) << "no buff effect is ever shown";
}

TEST_F(TowerHSAuto1Test, ItFacesOnlyLeftOrRightBeyondTheThreshold) {
    TowerHSAuto1* tower = BuildForm();
    Hero* hero = MakeHero();
    tower->hero = hero;
    tower->CurrFace = TowerFace::Right;
    // The face was set directly, so the muzzle is brought into line with it before the first turn.
    tower->SetFirePosition();
    struct Case {
        const char* name;
        lf::Vector3 target;  // the tower stands at (3, 1)
        TowerFace face;
        bool mirrored;
    };
    // The rows run in order on one tower, each starting from the face the last one left. An offset
    // of 0.4 to the right changes nothing and one of 0.55 to the left turns it, so the threshold
    // lies between them.
    const Case cases[] = {
        {"far to the left", {1, 1, 0}, TowerFace::Left, true},
        {"above, a little to the right: unchanged", {3.4f, 5, 0}, TowerFace::Left, true},
        {"to the right and below: right, never down", {5, -3, 0}, TowerFace::Right, false},
        {"just past the threshold to the left", {2.45f, 1, 0}, TowerFace::Left, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeUnit* target = MakeEnemy(c.target);
        // Set again for every row, so that a cleared flag can only come from the turn that
        // follows.
        hero->setTrackComplete = true;
        const TowerFace before = tower->CurrFace;
        tower->TurnFace(target);
        EXPECT_EQ(tower->CurrFace, c.face);
        EXPECT_EQ(tower->puppet->FlipX(), c.mirrored);
        const lf::Vector3 muzzle = tower->firePosition->LocalPosition();
        EXPECT_FLOAT_EQ(muzzle.x, c.face == TowerFace::Left ? -0.3f : 0.3f);
        // A change re-initialises the skeleton, and the hero registers its listener again.
        EXPECT_EQ(hero->setTrackComplete, before == c.face);
    }
}

TEST_F(TowerHSAuto1Test, TheSkinsLookGoesIntoTheTowersOwnConfigurationBeforeItsLaunchersAreSetUp) {
    TowerHSAuto1* tower = BuildForm();
    // Taken before the look is applied, so the checks below can tell the roster's shared record
    // from the tower's own copy in useData.
    std::shared_ptr<TowerData> shared = roster->towerDataDict["HS1000"];
    VirtualTower look;
    look.bulletPrefab = "ABPrefab/Tower/HS1000/BulletOther1";
    look.bulletHitPrefab = "ABPrefab/Tower/HS1000/BulletHit";
    look.firePositionRight = {0.6f, 0.2f, 0};
    look.firePositionLeft = {-0.6f, 0.2f, 0};
    tower->SetBulletPrefab(look);
    tower->CurrFace = TowerFace::Right;
    tower->SetFirePosition();
    EXPECT_FLOAT_EQ(tower->firePosition->LocalPosition().x, 0.6f);
    EXPECT_EQ(shared->bulletPrefab, "ABPrefab/Tower/HS1000/Bullet")
        << "the battle never writes the cached asset";
    EXPECT_FLOAT_EQ(shared->firePositionRight.x, 0.3f);
    EXPECT_FLOAT_EQ(tower->useData->atkValue1List[2], 30) << "the copy keeps the attack the skill wrote";
    // No frame has run since the build. The launcher takes up its projectile during these two, so
    // the look has to be in the configuration by now.
    Step(2);
    EXPECT_EQ(tower->bulletControl->bulletPrefab.Get(),
              lf::AssetStore::LoadTemplate("ABPrefab/Tower/HS1000", "BulletOther1").Get());
}

TEST_F(TowerHSAuto1Test, TheSoundsFollowTheHero) {
    struct Case {
        HeroClass hero;
        const char* id;
        AudioName atk;
        AudioName hit;
    };
    // The hit sound does not follow from the id: HS5000 plays HS5002_hit, and HS1000 has Null in
    // its place.
    const Case cases[] = {
        {HeroClass::Girl, "HS1000", AudioName::HS1000_cast, AudioName::Null},
        {HeroClass::Hero3, "HS3000", AudioName::HS3000_cast, AudioName::HS3000_hit},
        {HeroClass::Hero4, "HS4000", AudioName::HS4000_cast, AudioName::HS4000_hit},
        {HeroClass::Hero5, "HS5000", AudioName::HS5000_cast, AudioName::HS5002_hit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Set before the build, because both sounds are already chosen when BuildForm returns.
        Hero::currHero = c.hero;
        TowerHSAuto1* tower = BuildForm(c.id);
        ASSERT_NE(tower, nullptr);
        EXPECT_EQ(tower->atkAudioName, c.atk);
        EXPECT_EQ(tower->hitAudioName, c.hit);
        // Every row builds on the same cell, so the tower is recycled and a frame is run before
        // the next one is placed.
        tower->Recycle(true);
        Step();
    }
}

TEST_F(TowerHSAuto1Test, WithoutATargetItKeepsStillWhileTheHeroCasts) {
    TowerHSAuto1* tower = BuildForm();
    Hero* hero = MakeHero();
    hero->inSkill = true;
    tower->hero = hero;
    // The tower starts with the hero already casting and no enemy in the scene, so it cannot have
    // picked a target beforehand.
    Step(2);
    // One unit from the tower and well inside its range of 3, so distance is no reason for it to
    // hold its fire. The two seconds that follow would be enough for more than one attack at an
    // interval of 0.8.
    FakeUnit* enemy = MakeEnemy({4, 1, 0}, 1e9f);
    StepSeconds(2);
    EXPECT_TRUE(enemy->hits.empty()) << "still while the hero casts";
    hero->inSkill = false;
    // Shorter than the attack interval of 0.8, so the first shot has to come without a full
    // interval's wait after the cast.
    StepSeconds(0.5);
    EXPECT_FALSE(enemy->hits.empty());
}

}  // namespace
