// The hit sounds of the kinds, on the game's own sounds: which of "_hit", "_hitStun" and "_hitSmall" a
// hit plays, and how often.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/kinds/TowerFission.h"
#include "towers/kinds/TowerSplash.h"
#include "towers/kinds/TowerSplashChance.h"
#include "towers/kinds/TowerThrow.h"

namespace {

using lf::Vector3;
using lf::test::FakeUnit;

// Each test drives a real tower kind and calls its damage methods directly, so no attack animation
// or projectile flight is involved. The null audio backend counts plays by sound name, and the
// expectations read those counts through Plays.
class KindSoundsTest : public lf::test::KindTowerFixture {
  protected:
    void SetUp() override {
        KindTowerFixture::SetUp();
        backend = lf::AudioSystem::UseNullBackend();
    }
    // A started tower of `id` with three-level values.
    template <class Kind>
    Kind* Started(const std::string& id, float value1, float value2) {
        // All three entries of each list are equal, so a test's numbers do not depend on the level
        // the tower is built at.
        auto data = KindData(id);
        data->value1List = {value1, value1, value1};
        data->value2List = {value2, value2, value2};
        data->value3List = {0.5f, 0.5f, 0.5f};
        data->eBuffInstance.buffType = EnemyBuffType::Dazed;
        data->eBuffInstance.buffDuration = 1;
        Kind* tower = BuildKind<Kind>(id, {0, 0, 0}, data);
        // A tower built through the roster starts on the next frame, so it has to be stepped
        // before a test calls its damage methods. The result is null when the id's template binds
        // a kind other than Kind, which is why callers assert it first.
        Step(2);
        return tower;
    }
    int Plays(const std::string& name) const { return backend->Plays(name); }

    std::shared_ptr<lf::NullAudioBackend> backend;
};

TEST_F(KindSoundsTest, TheStunTowerPlaysItsHitWithoutAStunAndItsStunSoundWithOne) {
    struct Case {
        const char* what;
        float chance;
        int hits;
        int stuns;
    };
    // The chance goes in as value2. The two extremes leave nothing to luck: 0 gives three "_hit"
    // and no "_hitStun" in three shots, 1 gives the reverse.
    const Case cases[] = {{"never a stun", 0, 3, 0}, {"always a stun", 1, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scene is rebuilt for each case so that the counts start at zero. Otherwise the three
        // "_hit" plays of the first case would still show in the second, which expects none.
        TearDown();
        SetUp();
        auto* tower = Started<TowerSplashChance>("T404", 1, c.chance);
        ASSERT_NE(tower, nullptr);
        FakeUnit* struck = MakeEnemy({1, 0, 0});
        MakeEnemy({1.5f, 0, 0});
        for (int shot = 0; shot < 3; ++shot)
            tower->SendDamage(struck, 0, false, struck->GetHitPosition());
        EXPECT_EQ(Plays("T404_hit"), c.hits);
        EXPECT_EQ(Plays("T404_hitStun"), c.stuns);
    }
}

TEST_F(KindSoundsTest, ASplashPlaysNoHitSoundAndAThrowPlaysOneForAllItLands) {
    auto* splash = Started<TowerSplash>("T101", 1, 0.5f);
    ASSERT_NE(splash, nullptr);
    FakeUnit* struck = MakeEnemy({1, 0, 0});
    MakeEnemy({1.5f, 0, 0});
    splash->SendDamage(struck, 0, false, struck->GetHitPosition());
    EXPECT_EQ(Plays("T101_hit"), 0);
    // The unit was struck, so the zero above means a silent hit and not a shot that missed.
    EXPECT_EQ(struck->hits.size(), 1u);

    auto* thrower = Started<TowerThrow>("T104", 1, 5);
    ASSERT_NE(thrower, nullptr);
    FakeUnit* first = MakeEnemy({2, 2, 0});
    FakeUnit* second = MakeEnemy({2.4f, 2, 0});
    // A throw has no target unit, only a landing point. This one lies 0.2 from each enemy, so both
    // are hit while the sound is still counted once.
    thrower->SendDamage(nullptr, 0, false, Vector3{2.2f, 2, 0});
    EXPECT_EQ(first->hits.size(), 1u);
    EXPECT_EQ(second->hits.size(), 1u);
    EXPECT_EQ(Plays("T104_hit"), 1) << "once for the landing";
}

TEST_F(KindSoundsTest, EachChildHitOfTheSplittingTowerPlaysItsSmallHit) {
    auto* tower = Started<TowerFission>("T504", 2, 0.5f);
    ASSERT_NE(tower, nullptr);
    FakeUnit* child = MakeEnemy({1, 0, 0});
    // The same enemy is hit twice on purpose: both hits land and both sound, so a child hit is not
    // held back by an earlier one.
    tower->SendChildDamage(child, 0, false, child->GetHitPosition());
    tower->SendChildDamage(child, 0, false, child->GetHitPosition());
    EXPECT_EQ(child->hits.size(), 2u);
    EXPECT_EQ(Plays("T504_hitSmall"), 2);
    EXPECT_EQ(Plays("T504_hit"), 0) << "a child hit is not a main hit";
}

}  // namespace
