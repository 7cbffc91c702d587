#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "tests/units/UnitsFixture.h"
#include "units/enemies/EnemyManager.h"
#include "units/enemies/EnemyTurtle.h"

namespace lf::test {
namespace {

class EnemyTurtleTest : public UnitsFixture {
  protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        AddKind("E03", "EnemyTurtle");
        // First hold 0.5 s after set-up, holding 1 s; the shell 0.5 x full health for 2 s.
        WriteKindSkill("ES1010", 1, {{"sklValueList", {0.5, 0.6, 0.7}}, {"sklDurationList", {2, 2, 2}}}, 0.5f,
                       1, 30);
    }
    EnemyTurtle* Turtle(float speed = 1) {
        EnemyConfig e = Entry(100, speed);
        e.KindId = "E03";
        e.skl1ID = "ES1010";
        e.skl1Lv = 1;
        return dynamic_cast<EnemyTurtle*>(Spawn(e, Line(1000)));
    }
    static std::string Track(Enemy* e, int track) {
        auto entry = e->skeleton->State()->GetCurrent(track);
        return entry ? entry->Animation() : std::string();
    }
    static float Shield(Enemy* e) {
        float hp = 0, full = 0, shield = 0;
        e->GetHp(hp, full, shield);
        return shield;
    }
    static std::shared_ptr<EnemyBuffInstance> Stun(float seconds) {
        auto b = std::make_shared<EnemyBuffInstance>();
        b->buffType = EnemyBuffType::Dazed;
        b->buffDuration = seconds;
        return b;
    }
};

TEST_F(EnemyTurtleTest, TheShellStopsShieldsAndOpensWhenItsBuffRunsOut) {
    EnemyTurtle* turtle = Turtle();
    ASSERT_NE(turtle, nullptr);
    StepSeconds(0.7);
    EXPECT_EQ(Track(turtle, 0), "defend_in");
    EXPECT_FLOAT_EQ(Shield(turtle), 0);
    StepSeconds(0.9);  // the hold ends at 1.5 s
    EXPECT_FLOAT_EQ(Shield(turtle), 50);
    EXPECT_TRUE(turtle->inDefend);
    EXPECT_EQ(Track(turtle, 0), "defend_idle");
    const float x = turtle->GetTransform().Position().x;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(turtle->GetTransform().Position().x, x);
    // Hits land on the shield and show the shell's hit.
    turtle->TakeDamage(20, nullptr, false);
    EXPECT_FLOAT_EQ(Shield(turtle), 30);
    EXPECT_EQ(Track(turtle, 1), "defend_hit");
    EXPECT_EQ(Track(turtle, 2), "");
    // Two seconds after the cast the buff runs out: the shield goes and the shell opens.
    StepSeconds(1.6);
    EXPECT_FLOAT_EQ(Shield(turtle), 0);
    EXPECT_FALSE(turtle->inDefend);
    EXPECT_EQ(Track(turtle, 0), "defend_out");
    StepSeconds(1);
    EXPECT_EQ(Track(turtle, 0), "walk");
    EXPECT_GT(turtle->GetTransform().Position().x, x);
}

TEST_F(EnemyTurtleTest, TheWaitAndTheHoldAreGameTime) {
    // At speed 2 the 0.5 s wait and the 1 s hold pass in 0.75 s; paused, the hold never ends.
    SetTimeScale(2);
    EnemyTurtle* turtle = Turtle();
    ASSERT_NE(turtle, nullptr);
    StepSeconds(0.7);
    EXPECT_EQ(Track(turtle, 0), "defend_in");
    EXPECT_FLOAT_EQ(Shield(turtle), 0);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Shield(turtle), 50);
    lf::Destroy(&turtle->GetGameObject());
    Step();

    SetTimeScale(1);
    turtle = Turtle();
    ASSERT_NE(turtle, nullptr);
    StepSeconds(1);  // half the hold
    SetTimeScale(0);
    StepSeconds(5);
    EXPECT_FLOAT_EQ(Shield(turtle), 0);
    EXPECT_EQ(Track(turtle, 0), "defend_in");
    SetTimeScale(1);
    StepSeconds(0.46);
    EXPECT_FLOAT_EQ(Shield(turtle), 0);
    StepSeconds(0.08);
    EXPECT_FLOAT_EQ(Shield(turtle), 50);
}

TEST_F(EnemyTurtleTest, AStunDuringTheHoldClosesTheShellAtOnce) {
    EnemyTurtle* turtle = Turtle();
    ASSERT_NE(turtle, nullptr);
    StepSeconds(0.7);
    ASSERT_EQ(Track(turtle, 0), "defend_in");
    turtle->TakeBuff(Stun(3));
    // The stun cuts the hold short: the cast comes in the next frame, half a second early.
    Step(2);
    EXPECT_FLOAT_EQ(Shield(turtle), 50);
    EXPECT_EQ(turtle->buffs.List().size(), 2u);
}

TEST_F(EnemyTurtleTest, AShellOpeningUnderAStunShowsTheStunLook) {
    EnemyTurtle* turtle = Turtle();
    ASSERT_NE(turtle, nullptr);
    StepSeconds(1.6);  // shelled at 1.5 s until 3.5 s
    ASSERT_TRUE(turtle->inDefend);
    turtle->TakeBuff(Stun(4));
    StepSeconds(2.2);  // the shell's buff has run out, the stun lasts
    EXPECT_FALSE(turtle->inDefend);
    EXPECT_EQ(Track(turtle, 0), "stun");
}

}  // namespace
}  // namespace lf::test
