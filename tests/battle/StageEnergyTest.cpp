// Battle energy and base HP: gains and costs with their buffs, the energy ad's bonus, the shield, the
// revive protection and the ceiling.
#include <gtest/gtest.h>

#include <vector>

#include "battle/stage/StageManager.h"
#include "engine/core/Scene.h"
#include "foundation/startup/Global.h"
#include "tests/battle/BattleFixture.h"

namespace {

// Checks how energy and base HP move when gains, costs and losses are applied to a loaded stage.
// Battle() loads it, attaches the recorders and steps one frame so the set-up runs; the tests then
// call the manager directly and compare its state with what the recorders caught. The energy
// listener is attached before that frame, so tests that count energy events clear raised first.
class StageEnergyTest : public lf::test::BattleFixture {
  protected:
    StageManager* Battle() {
        StageManager* s = Load();
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        RecordSteps(*s);
        s->OnEnegryChange.Add(*s, [this](float total) { raised.push_back(total); });
        Step(1);
        return s;
    }
    // Holds the totals passed to OnEnegryChange, in order, not the amounts gained or spent.
    std::vector<float> raised;
};

TEST_F(StageEnergyTest, GainsAndCostsWithTheirBuffs) {
    StageManager* s = Battle();
    s->barrierEnegryBuff = 0.5f;
    struct Case {
        const char* what;
        float energy, buff;
        bool barrier;
        // The two buffs are summed before they multiply: 10 with 0.2 and the barrier's 0.5 gives
        // 10 * 1.7 = 17, where applying them in turn would give 18.
        float added;
    } cases[] = {
        {"plain", 10, 0, false, 10},
        {"buffed", 10, 0.2f, false, 12},
        {"barrier with its buff", 10, 0.2f, true, 17},
        {"nothing", 0, 0.5f, true, 0},
        {"negative", -5, 0, false, 0},
    };
    for (const Case& c : cases) {
        raised.clear();
        const float before = s->Energy();
        // The preview is compared for positive amounts only; zero and negative ones go just to
        // TakeEnegry, which must leave the total alone and raise no event.
        if (c.energy > 0) {
            EXPECT_FLOAT_EQ(s->CheckEnergyAdd(c.energy, c.buff, c.barrier), c.added) << c.what;
        }
        s->TakeEnegry(c.energy, c.buff, false, {}, c.barrier, false);
        EXPECT_FLOAT_EQ(s->Energy() - before, c.added) << c.what;
        EXPECT_EQ(raised.size(), c.added > 0 ? 1u : 0u) << c.what;
    }
    raised.clear();
    const float before = s->Energy();
    // The cost buff is a discount, 100 * (1 - 0.2) = 80, and asking for the price spends nothing.
    EXPECT_FLOAT_EQ(s->CheckEnergyCost(100, 0.2f), 80);
    EXPECT_FLOAT_EQ(s->Energy(), before);
    s->EnegryCost(100, 0.2f);
    EXPECT_FLOAT_EQ(s->Energy(), before - 80);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_FLOAT_EQ(raised[0], before - 80);
    // Costs are not bounded here: the callers test first.
    s->EnegryCost(s->Energy() + 30, 0);
    EXPECT_FLOAT_EQ(s->Energy(), -30);
}

TEST_F(StageEnergyTest, FloatingGainsAndKillRewards) {
    StageManager* s = Battle();
    std::vector<std::string> shown;
    s->steps.EnegryUIFollow.Register([&](float amount, lf::Vector3) {
        shown.push_back("small " + std::to_string(static_cast<int>(amount)));
    });
    s->steps.EnegryUIFollowBig.Register([&](float amount, lf::Vector3) {
        shown.push_back("big " + std::to_string(static_cast<int>(amount)));
    });
    // These two gains differ only in the third argument, and only the one passing true shows a
    // number. Both add a plain 20, as this test sets no barrier buff.
    s->TakeEnegry(20, 0, true, {}, true, true);
    s->TakeEnegry(20, 0, false, {}, true, true);
    s->TakeResourceWhenEnemyKill(5, 3.5f, 2, {});
    s->TakeResourceWhenEnemyKill(0, 1, 1, {});
    EXPECT_EQ(shown, (std::vector<std::string>{"big 20", "small 5"}));
    EXPECT_FLOAT_EQ(s->getGold, 4.5f);
    EXPECT_FLOAT_EQ(s->getExp, 3);
    EXPECT_FLOAT_EQ(s->Energy(), 200 + 20 + 20 + 5);
}

TEST_F(StageEnergyTest, TheEnergyAdBonusServesOneBattle) {
    // Both values must be in place before Battle(), whose set-up uses them and clears the flag.
    tuning["adRewardEnergy"] = 1000;
    Global::SuperInitEnergy = true;
    StageManager* s = Battle();
    EXPECT_FLOAT_EQ(s->Energy(), 200 + 1000);
    EXPECT_FALSE(Global::SuperInitEnergy);
    // The tuning still holds 1000, so a plain 200 shows that the cleared flag withholds the bonus.
    s = Battle();
    EXPECT_FLOAT_EQ(s->Energy(), 200);
}

TEST_F(StageEnergyTest, TheShieldTakesALossItCoversWhole) {
    struct Case {
        int shield, hit;
        // A shield smaller than the hit is lost without softening it: 2 against 3 leaves shield 0
        // and HP 10 - 3 = 7, not 9.
        int shieldAfter, hpAfter;
    } cases[] = {
        {3, 2, 1, 10},
        {3, 3, 0, 10},
        {2, 3, 0, 7},
        {0, 4, 0, 6},
    };
    StageManager* s = Battle();
    for (const Case& c : cases) {
        s->SetHp(10);
        s->Shield = c.shield;
        hurt = 0;
        s->SetHpChange(-c.hit);
        EXPECT_EQ(s->Shield, c.shieldAfter) << c.shield << "/" << c.hit;
        EXPECT_EQ(s->GetHp(), c.hpAfter) << c.shield << "/" << c.hit;
        EXPECT_EQ(shownHp, c.hpAfter) << c.shield << "/" << c.hit;
        // The hero reacts to the whole loss, also when the shield took it.
        EXPECT_EQ(hurt, c.hit) << c.shield << "/" << c.hit;
    }
}

TEST_F(StageEnergyTest, NothingHappensWhileProtectedAndGainsStopAtTheCeiling) {
    StageManager* s = Battle();
    s->SetHp(6);
    s->Shield = 2;
    s->hpProtect = true;
    // A marker no HP here equals: finding it unchanged shows that the blocked loss did not refresh
    // the display.
    shownHp = -1;
    s->SetHpChange(-3);
    EXPECT_EQ(s->GetHp(), 6);
    EXPECT_EQ(s->Shield, 2);
    EXPECT_EQ(hurt, 0);
    EXPECT_EQ(shownHp, -1);
    // A gain is never blocked and never touches the shield; it stops at the hero's HP.
    s->SetHpChange(3);
    EXPECT_EQ(s->GetHp(), 9);
    s->SetHpChange(5);
    EXPECT_EQ(s->GetHp(), 10);
    EXPECT_EQ(s->Shield, 2);
    s->SetHpChange(0);
    EXPECT_EQ(shownHp, 10);
}

TEST_F(StageEnergyTest, ReachingZeroWithTheRevivesUsedUpIsADefeat) {
    StageManager* s = Battle();
    s->reviveCount = 3;  // the tuning's reviveLimt
    s->SetHp(2);
    // 2 - 5 stops at 0 instead of -3, and the hero does not react to the loss that ends the
    // battle.
    s->SetHpChange(-5);
    EXPECT_EQ(s->GetHp(), 0);
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Defeat);
    EXPECT_EQ(hurt, 0);
}

}  // namespace
