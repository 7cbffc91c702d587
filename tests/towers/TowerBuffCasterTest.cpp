// The buff caster: whom it buffs (never itself; within both its reach and the radius-2 scan), the one buff
// two casters share, taking it back on leaving, and the effect flag kept off the shared asset.
#include <algorithm>
#include <memory>

#include "foundation/records/TowerBuffInstance.h"
#include "tests/towers/KindTowerFixture.h"
#include "towers/kinds/TowerBuffCaster.h"

namespace {

// Checks which towers a buff caster strengthens, and when it gives the buff and takes it back.
// Caster and Plain build towers from two data sets that the fixture keeps, and the tests step a
// few frames so that the scan and the cast can happen. Casters of one id share a single buff
// instance, so the checks look for that very instance in a tower's list and for its effect on the
// damage. Arrivals anywhere trigger a new cast; a caster's removal takes the buff away.
class TowerBuffCasterTest : public lf::test::KindTowerFixture {
  protected:
    void SetUp() override {
        KindTowerFixture::SetUp();
        MakeStage(0);
        casterData = KindData("T201", {1, 1, 1}, {10, 20, 30}, {2, 2, 2});
        casterData->tBuffInstance.buffType = TowerBuffType::Atk;
        // A strength of 0.1 raises the level-1 damage of 10 to 11, the number the tests look for.
        casterData->tBuffInstance.buffStrength = 0.1f;
        casterData->tBuffInstance.noEffect = false;
        SetReach(1.5f);
        plainData = KindData("T301", {1, 1, 1}, {10, 20, 30}, {2, 2, 2});
    }
    // Changes the data that casters are built from, so it is called before the caster is built.
    void SetReach(float reach) { casterData->value1List = {reach, reach, reach}; }
    TowerBuffCaster* Caster(lf::Vector3Int seat) {
        return BuildKind<TowerBuffCaster>("T201", seat, casterData);
    }
    Tower* Plain(lf::Vector3Int seat) { return BuildId("T301", seat, plainData); }
    // Looks for the same instance, not for one with equal values.
    static bool Holds(const Tower* tower, const std::shared_ptr<TowerBuffInstance>& buff) {
        return std::find(tower->buffList.begin(), tower->buffList.end(), buff) != tower->buffList.end();
    }

    std::shared_ptr<TowerData> casterData;
    std::shared_ptr<TowerData> plainData;
};

// Both limits must be met. The seat (1, 1) is about 1.41 away and passes a reach of 1.5, while (2,
// 0) does not. The scan finds range circles that touch its own: with radii of 2 and 2, a tower 3
// away is found and one 5 away is not.
TEST_F(TowerBuffCasterTest, ItBuffsOnlyTowersWithinItsReachThatTheRadius2ScanFinds) {
    struct Case {
        const char* name;
        float reach;
        lf::Vector3Int seat;  // of the neighbour; the caster stands at (0, 0)
        bool buffed;
    };
    const Case cases[] = {
        {"next to it", 1.5f, {1, 0, 0}, true},
        {"on the diagonal within reach", 1.5f, {1, 1, 0}, true},
        {"found by the scan, beyond the reach", 1.5f, {2, 0, 0}, false},
        {"within a long reach, found by the scan", 5, {3, 0, 0}, true},
        {"within a long reach, its range circle not touching the scan", 5, {5, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetReach(c.reach);
        Tower* neighbour = Plain(c.seat);
        Step(2);
        TowerBuffCaster* caster = Caster({0, 0, 0});
        Step(3);
        // A null buff would be in no list and make the negative cases pass for nothing.
        ASSERT_TRUE(caster->castBuff);
        EXPECT_EQ(Holds(neighbour, caster->castBuff), c.buffed);
        EXPECT_FALSE(Holds(caster, caster->castBuff)) << "never itself";
        EXPECT_FLOAT_EQ(neighbour->damage, c.buffed ? 11 : 10);
        // Both towers leave before the next case, which uses the caster's seat again.
        caster->Recycle(true);
        neighbour->Recycle(true);
        Step();
    }
}

TEST_F(TowerBuffCasterTest, ItCastsForEveryTowerAddedAndListsEachTowerOnce) {
    TowerBuffCaster* caster = Caster({0, 0, 0});
    Step(3);
    Tower* first = Plain({1, 0, 0});
    Step(3);
    EXPECT_TRUE(Holds(first, caster->castBuff)) << "cast when it was added";
    Plain({-1, 0, 0});
    // Too far away to be buffed, but its arrival still makes the caster scan again.
    Plain({4, 4, 0});
    Step(3);
    Plain({0, 1, 0});
    Step(3);
    EXPECT_EQ(caster->searchedTowerList.size(), 3u) << "the three neighbours, each once";
}

TEST_F(TowerBuffCasterTest, TwoCastersShareOneBuffAndSellingEitherTakesItAway) {
    Tower* neighbour = Plain({1, 0, 0});
    Step(2);
    TowerBuffCaster* left = Caster({0, 0, 0});
    TowerBuffCaster* right = Caster({2, 0, 0});
    Step(3);
    ASSERT_TRUE(left->castBuff);
    EXPECT_EQ(left->castBuff, right->castBuff) << "the battle's one buff of the id";
    // Held once although both casters reach this tower, so the damage is 11 and not 12.
    EXPECT_EQ(std::count(neighbour->buffList.begin(), neighbour->buffList.end(), left->castBuff), 1);
    EXPECT_FLOAT_EQ(neighbour->damage, 11);

    left->Recycle(true);
    Step();
    EXPECT_FALSE(Holds(neighbour, right->castBuff)) << "selling either takes it away";
    EXPECT_FLOAT_EQ(neighbour->damage, 10);

    // It comes back when the other caster casts again: a tower is added anywhere.
    Plain({5, 5, 0});
    Step(3);
    EXPECT_TRUE(Holds(neighbour, right->castBuff));
}

TEST_F(TowerBuffCasterTest, TheEffectFlagGoesIntoTheBattlesBuffNotIntoTheSharedAsset) {
    Tower* neighbour = Plain({1, 0, 0});
    Step(2);
    TowerBuffCaster* caster = Caster({0, 0, 0});
    // Set before any frame is stepped, because the first cast carries the flag into the shared
    // buff.
    caster->buffNoEffect = true;  // as its template may set it
    Step(3);
    EXPECT_TRUE(caster->castBuff->noEffect);
    EXPECT_FALSE(casterData->tBuffInstance.noEffect) << "the cached asset is left alone";
    EXPECT_TRUE(Holds(neighbour, caster->castBuff));
    // The effect object may not exist at all, so null counts as not shown.
    EXPECT_FALSE(neighbour->atkEff && neighbour->atkEff->ActiveInHierarchy()) << "no strengthen effect shown";

    // A caster of the id started later decides for the shared buff.
    TowerBuffCaster* later = Caster({2, 0, 0});
    Step(3);
    EXPECT_EQ(later->castBuff, caster->castBuff);
    EXPECT_FALSE(caster->castBuff->noEffect);
}

TEST_F(TowerBuffCasterTest, TheArmedSecondBuffTravelsWithTheFirstAndIsDisarmedOnLeaving) {
    Tower* neighbour = Plain({1, 0, 0});
    Step(2);
    TowerBuffCaster* caster = Caster({0, 0, 0});
    auto second = std::make_shared<TowerBuffInstance>();
    second->buffType = TowerBuffType::Crit;
    second->buffStrength = 0.5f;
    caster->ReinforceFormTT223 = true;  // as the special talent arms it, before the first cast
    caster->buffFormTT223 = second;
    Step(3);
    EXPECT_TRUE(Holds(neighbour, second));
    EXPECT_FLOAT_EQ(neighbour->cirt, 0.5f);
    // One removal must take back both buffs, or the crit bonus would outlive its caster.
    caster->Recycle(true);
    Step();
    EXPECT_FALSE(Holds(neighbour, second));
    EXPECT_FLOAT_EQ(neighbour->cirt, 0);
}

}  // namespace
