// The splash towers: the splash share and debuff about the struck unit, the stun by chance, the throw.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "tests/towers/TowerFixture.h"
#include "towers/kinds/TowerSplash.h"
#include "towers/kinds/TowerSplashChance.h"
#include "towers/kinds/TowerThrow.h"
#include "towers/launchers/BulletTossControl.h"

namespace {

using lf::Vector3;
using lf::test::FakeUnit;

// Most tests call SendDamage directly, which leaves out search, wind-up and flight and shows what
// one strike does to the units around it. The others make a stage and step the clock, so that the
// shot travels through its launcher. Strikes leave their trace in each FakeUnit's `hits`, `buffs`
// and `buffDamages`, which the tests compare with the tower's current `debuff`.
class TowerSplashTest : public lf::test::TowerFixture {
  protected:
    // A splash configuration: radius 0.8, share 0.5, a slow of 0.3 / 0.4 / 0.5 for 2 s.
    static std::shared_ptr<TowerData> SplashData() {
        auto data = MakeData({1, 1, 1}, {10, 20, 30}, {3, 3, 3}, 0.1f);
        data->value1List = {0.8f, 0.8f, 0.8f};
        data->value2List = {0.5f, 0.5f, 0.5f};
        data->value3List = {0.3f, 0.4f, 0.5f};
        data->eBuffInstance.buffType = EnemyBuffType::MoveSpeedDown;
        data->eBuffInstance.buffDuration = 2;
        data->bulletOther1 = std::string(kBundle) + "/BulletOther1";
        return data;
    }
    // The tower once its start routine has ended.
    template <class Kind>
    Kind* Started(const char* towerKind, const char* launcher, std::shared_ptr<TowerData> data) {
        Kind* tower = BuildKind<Kind>(towerKind, launcher, std::move(data));
        Step(2);
        return tower;
    }
    // Compares the pointer, not the contents: a rebuilt debuff with equal values does not count as
    // carried, and a null one is never carried.
    static bool Carries(const FakeUnit* unit, const std::shared_ptr<EnemyBuffInstance>& buff) {
        return buff && std::find(unit->buffs.begin(), unit->buffs.end(), buff) != unit->buffs.end();
    }
};

// The radius is 0.8 about the unit at x = 1. The one at 1.5 is 0.5 away and shares the hit, 10 ×
// 0.5 = 5; the one at 1.4 is nearer but has the other tag; the one at 2.5 is 1.5 away and out of
// reach. With a share of 0 a hit of 0 is still recorded.
TEST_F(TowerSplashTest, TheSplashSharesTheHitAndTheDebuffWithUnitsOfTheStruckOnesTag) {
    struct Case {
        const char* what;
        const char* tag;
        float share;
        bool specialMain;
        float nearHit;
        bool struckDebuffed;
    } cases[] = {
        {"an enemy struck: the enemy beside it shares the hit and the debuff", "Enemy", 0.5f, false, 5, true},
        {"a barrier struck: only barriers share", "Barrier", 0.5f, false, 5, true},
        {"a share of 0 still debuffs the splashed", "Enemy", 0, false, 0, true},
        {"a special main debuff that is not there: the struck unit gets none", "Enemy", 0.5f, true, 5, false},
    };
    for (const Case& c : cases) {
        // Units left from the last case would stand inside this one's splash, so each case starts
        // from a fresh fixture.
        TearDown();
        SetUp();
        auto data = SplashData();
        data->value2List = {c.share, c.share, c.share};
        auto* tower = Started<TowerSplash>("TowerSplash", "BulletControl", data);
        ASSERT_NE(tower, nullptr) << c.what;
        tower->specicalMainDebuff = c.specialMain;
        const char* other = std::string(c.tag) == "Enemy" ? "Barrier" : "Enemy";
        FakeUnit* struck = MakeEnemy({1, 0, 0}, 100, c.tag);
        FakeUnit* beside = MakeEnemy({1.5f, 0, 0}, 100, c.tag);
        FakeUnit* otherTag = MakeEnemy({1.4f, 0, 0}, 100, other);
        FakeUnit* far = MakeEnemy({2.5f, 0, 0}, 100, c.tag);
        tower->SendDamage(struck, 0, false, struck->GetHitPosition());

        EXPECT_EQ(struck->hits, std::vector<float>{10}) << c.what;
        EXPECT_EQ(beside->hits, std::vector<float>{c.nearHit}) << c.what;
        EXPECT_TRUE(otherTag->hits.empty()) << c.what;
        EXPECT_TRUE(far->hits.empty()) << c.what;
        ASSERT_TRUE(tower->debuff) << c.what;
        EXPECT_FLOAT_EQ(tower->debuff->buffStrength, 0.3f) << c.what;
        EXPECT_EQ(Carries(struck, tower->debuff), c.struckDebuffed) << c.what;
        EXPECT_TRUE(Carries(beside, tower->debuff)) << c.what;
        // The splashed unit's debuff scales the main hit's damage.
        EXPECT_EQ(beside->buffDamages, std::vector<float>{10}) << c.what;
        EXPECT_TRUE(otherTag->buffs.empty() && far->buffs.empty()) << c.what;
    }
}

TEST_F(TowerSplashTest, AStruckUnitThatDiedStillCentresTheSplashAndDestroyedUnitsAreSkipped) {
    auto* tower = Started<TowerSplash>("TowerSplash", "BulletControl", SplashData());
    int hitsAfterTheirEnd = 0;
    // Died in flight: out of the battle, still standing where it fell.
    FakeUnit* struck = MakeEnemy({1, 0, 0});
    struck->hp = 0;
    struck->running = false;
    // Its own hit removes it for good; the splash centres where it stood.
    struck->whenHit = [](FakeUnit& self) { lf::DestroyImmediate(&self.GetGameObject()); };
    FakeUnit* first = MakeEnemy({1.3f, 0, 0});
    FakeUnit* second = MakeEnemy({1.6f, 0, 0});
    second->whenHit = [&hitsAfterTheirEnd](FakeUnit&) { ++hitsAfterTheirEnd; };
    // The first splashed unit's hit removes the second before its turn.
    first->whenHit = [second](FakeUnit&) { lf::DestroyImmediate(&second->GetGameObject()); };
    // After this call `struck` and `second` point to destroyed objects and must not be read; the
    // checks use `first` and the counter instead.
    tower->SendDamage(struck, 0, false, {1, 0, 0});
    EXPECT_EQ(first->hits, std::vector<float>{5});
    EXPECT_TRUE(Carries(first, tower->debuff));
    EXPECT_EQ(hitsAfterTheirEnd, 0);
    Step(2);
    EXPECT_EQ(log.Errors(), 0);
}

// A level-up makes a new debuff object instead of changing the old one. Units share the object
// they were given, so editing it in place would turn their 0.3 slow into 0.4.
TEST_F(TowerSplashTest, ALevelUpRebuildsTheDebuffAndTellsItsListeners) {
    auto* tower = Started<TowerSplash>("TowerSplash", "BulletControl", SplashData());
    int resets = 0;
    tower->OnResetDebuff.Add(*tower, [&resets](Tower*) { ++resets; });
    FakeUnit* struck = MakeEnemy({1, 0, 0});
    tower->SendDamage(struck, 0, false, {});
    // Holding this copy keeps the old debuff alive, so the new one cannot take its address and the
    // comparison below is sound.
    const auto before = tower->debuff;
    tower->LevelUp(0);
    EXPECT_EQ(resets, 1);
    ASSERT_NE(tower->debuff, before);
    EXPECT_FLOAT_EQ(tower->debuff->buffStrength, 0.4f);
    EXPECT_TRUE(Carries(struck, before)) << "a debuff already given stays as it was";
    EXPECT_FALSE(Carries(struck, tower->debuff));
}

TEST_F(TowerSplashTest, AShotStrikesThroughTheLauncherAndTheHitEffectsAreLent) {
    MakeStage(0);
    auto* tower = Started<TowerSplash>("TowerSplash", "BulletControl", SplashData());
    EXPECT_EQ(tower->hitEffList.size(), 5u);
    FakeUnit* struck = MakeEnemy({1, 0, 0}, 1000);
    FakeUnit* beside = MakeEnemy({1.4f, 0, 0}, 1000);
    StepSeconds(0.5);  // a search, the wind-up and the flight
    ASSERT_FALSE(struck->hits.empty());
    EXPECT_FALSE(beside->hits.empty());
    // Sold: its hit effects go back to the pool's queue of their template.
    const int queue = lf::AssetStore::LoadTemplate(kBundle, "BulletOther1")->GetInstanceID();
    tower->Recycle(true);
    EXPECT_EQ(pool->bulletQueue[queue].size(), 5u);
}

// Twenty shots under three seeds give each chance 60 rolls. The strike position is left at its
// default, yet the unit 0.5 from the struck one is stunned at chance 1, so the area is centred on
// the struck unit.
TEST_F(TowerSplashTest, TheStunChanceOfNoneNeverStunsAndOfOneAlwaysDoes) {
    struct Case {
        const char* what;
        float chance;
        bool stuns;
    } cases[] = {{"chance 0", 0, false}, {"chance 1", 1, true}};
    for (const Case& c : cases) {
        for (std::uint64_t seed : {1u, 7u, 12345u}) {
            TearDown();
            SetUp();
            // Seeded after SetUp, so numbers drawn while the fixture is built cannot shift the
            // rolls.
            lf::Random::InitState(seed);
            auto data = SplashData();
            data->value2List = {c.chance, c.chance, c.chance};
            data->eBuffInstance.buffType = EnemyBuffType::Dazed;
            auto* tower = Started<TowerSplashChance>("TowerSplashChance", "BulletControl", data);
            ASSERT_NE(tower, nullptr);
            FakeUnit* struck = MakeEnemy({1, 0, 0});
            FakeUnit* beside = MakeEnemy({1.5f, 0, 0});
            for (int shot = 0; shot < 20; ++shot)
                tower->SendDamage(struck, 0, false, {});
            EXPECT_EQ(struck->hits.size(), 20u) << c.what;
            EXPECT_TRUE(beside->hits.empty()) << c.what << ": the stun deals no damage about it";
            EXPECT_EQ(Carries(struck, tower->debuff), c.stuns) << c.what << " seed " << seed;
            EXPECT_EQ(Carries(beside, tower->debuff), c.stuns) << c.what << " seed " << seed;
        }
    }
}

// A roll of exactly 1 would not be below a chance of 1, so a certain stun could fail. Such a roll
// is too rare to meet by luck, hence the search for the raw number that could cause it.
TEST_F(TowerSplashTest, AChanceOfOneHoldsEvenForTheHighestRoll) {
    // Find a seed position whose next raw number is the stream's top: the one a roll that reaches 1
    // would come from.
    lf::Random::InitState(99);
    long position = -1;
    // The bound admits the top 255 of 2^32 values, about one draw in 17 million, so 80 million
    // draws should meet several. The seed is fixed, which makes the outcome the same on each run.
    for (long i = 0; i < 80'000'000 && position < 0; ++i)
        if (lf::Random::NextUInt() >= 0xFFFFFF01u) position = i;
    ASSERT_GE(position, 0);
    lf::Random::InitState(99);
    // Throws away the numbers before the one found: for a position of 5, draws 0 to 4 are dropped
    // and the roll starts from draw 5.
    for (long i = 0; i < position; ++i)
        lf::Random::NextUInt();
    const float roll = Tower::ChanceRoll();
    EXPECT_LT(roll, 1.0f);
    EXPECT_GE(roll, 0.0f);
}

// The point (6, 8) is 10 away and the maximum is 3, so the landing is 3/10 of the way: (1.8, 2.4).
// The talent's 2 is added to the maximum, giving 5 and a landing at (3, 4). The point (2, 1) is
// about 2.24 away and is kept as it is.
TEST_F(TowerSplashTest, AThrowLandsOnTheTargetOrShortOfItAtTheMaximumDistance) {
    auto data = SplashData();
    data->value1List = {0.6f, 0.6f, 0.6f};  // landing radius
    data->value2List = {3, 3, 3};           // maximum distance
    auto* tower = Started<TowerThrow>("TowerThrow", "BulletTossControl", data);
    ASSERT_NE(tower, nullptr);
    struct Case {
        const char* what;
        Vector3 target, landing;
    } cases[] = {
        {"within reach: on the target", {2, 1, 0}, {2, 1, 0}},
        {"beyond reach: on the line to it", {6, 8, 0}, {1.8f, 2.4f, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 at = tower->GetThrowPoint(c.target);
        EXPECT_NEAR(at.x, c.landing.x, 1e-5) << c.what;
        EXPECT_NEAR(at.y, c.landing.y, 1e-5) << c.what;
    }
    tower->thorwDistanceAdd = 2;
    EXPECT_NEAR(tower->GetThrowPoint({6, 8, 0}).x, 3, 1e-5) << "a talent throws farther";
}

TEST_F(TowerSplashTest, AThrowHitsEveryUnitWhoseColliderOverlapsTheLandingRadius) {
    auto data = SplashData();
    data->value1List = {0.6f, 0.6f, 0.6f};
    auto* tower = Started<TowerThrow>("TowerThrow", "BulletTossControl", data);
    int afterHooks = 0;
    tower->OnHitAfter.Add(*tower, [&afterHooks](Tower*, IUnit*) { ++afterHooks; });
    // Colliders of radius 0.1: a centre 0.7 away touches the circle's edge, 0.75 does not.
    FakeUnit* centre = MakeEnemy({2, 0, 0});
    FakeUnit* edge = MakeEnemy({2.7f, 0, 0});
    FakeUnit* barrier = MakeEnemy({2, 0.5f, 0}, 100, "Barrier");
    FakeUnit* outside = MakeEnemy({2.75f, 0, 0});
    // A throw strikes a place, so there is no unit to pass and the position decides who is hit. It
    // is used as given: (2, 0) lies beyond the maximum distance of 0.5 left in value2List, because
    // GetThrowPoint does the shortening.
    tower->SendDamage(nullptr, 0, false, {2, 0, 0});
    EXPECT_EQ(centre->hits.size(), 1u);
    EXPECT_EQ(edge->hits.size(), 1u);
    EXPECT_EQ(barrier->hits.size(), 1u) << "no tag filter";
    EXPECT_TRUE(outside->hits.empty());
    EXPECT_EQ(afterHooks, 3) << "once per unit";
    EXPECT_TRUE(Carries(centre, tower->debuff)) << "the plain debuff";
    EXPECT_TRUE(centre->buffDamages.empty());
}

TEST_F(TowerSplashTest, AThrowGoesWhereItWasAimedAndLandsAfterTheToss) {
    MakeStage(0);
    auto data = SplashData();
    data->value1List = {0.5f, 0.5f, 0.5f};
    data->value2List = {3, 3, 3};
    // The durations have to be set before the tower is built. The cast to a reference throws if
    // the launcher is of another kind, so a wrong setup fails at once.
    shapeLauncher = [](BulletControl& launcher) {
        auto& toss = dynamic_cast<BulletTossControl&>(launcher);
        toss.flyDuration = 0.4f;
        toss.effDuration = 0.2f;
    };
    auto* tower = Started<TowerThrow>("TowerThrow", "BulletTossControl", data);
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->bulletToss) << "taken when the start routine ended";
    FakeUnit* target = MakeEnemy({1.5f, 0, 0}, 1000);
    FakeUnit* standIn = nullptr;
    double thrownAt = -1;
    // The moment of the throw: the target walks off and another stands where it was aimed at.
    tower->OnAttackAnimBegin.Add(*tower, [&](Tower*) {
        // Later attacks call this handler too; without the guard they would reset the time and add
        // another unit at the landing point.
        if (thrownAt >= 0) return;
        thrownAt = lf::Time::FrameTimeAsDouble();
        target->GetTransform().SetPosition({2.5f, 0, 0});
        standIn = MakeEnemy({1.5f, 0.2f, 0}, 1000);
    });
    // Stops on the frame of the throw, so the waits below count from it. The limit of 2 s turns a
    // tower that never attacks into a failed check instead of an endless loop.
    while (thrownAt < 0 && lf::Time::FrameTimeAsDouble() < 2)
        Step();
    ASSERT_NE(standIn, nullptr);
    // 0.4 s in the air and 0.2 s on the ground: nothing before, the landing after.
    StepSeconds(0.58);
    EXPECT_TRUE(standIn->hits.empty()) << "still in the air";
    StepSeconds(0.04);
    EXPECT_EQ(standIn->hits.size(), 1u) << "the throw lands where it was aimed";
    EXPECT_TRUE(target->hits.empty()) << "it left the landing point";
}

}  // namespace
