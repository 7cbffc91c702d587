// The widgets that float over the board: health bars (width and shield share, a barrier's bar hiding 3 s
// of game time after its last refresh), crit numbers, energy gains and the icon flight, on their clocks.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/hud/BloodUI.h"
#include "battle/hud/CritUI.h"
#include "battle/hud/EnergyAnimControler.h"
#include "battle/hud/EnergyFollow.h"
#include "battle/hud/UIManager.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/TimeScaler.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "tests/battle/HudFixture.h"

namespace lf::test {
namespace {

class FloatingWidgetsTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        // A fatal failure here skips the test body, so the tests can use ui and unit unchecked.
        ASSERT_NE(StartBattle(), nullptr);
        ui = UIManager::Instance();
        unit = PlaceEnemy(World(Cell(3, 1)));
    }
    // Each call makes a fresh bar from the template, under the same parent as the battle's own. It
    // shows nothing useful until the test calls Init with a unit.
    BloodUI* Bar() {
        GameObject* parent = GameObject::Find(BattleScene::kUnitInfoParent);
        GameObject* go =
            Instantiate(AssetStore::LoadTemplate<GameObject>("ABPrefab/Common/General", "BloodUI").Get(),
                        &parent->GetTransform());
        return go->GetComponent<BloodUI>();
    }

    UIManager* ui = nullptr;
    StandingUnit* unit = nullptr;
};

// A unit with a shield.
class ShieldedUnit : public StandingUnit {
  public:
    float shield = 0;
    // Full hp is fixed at 100, which lets the expected widths be worked out straight from hp and
    // shield.
    void GetHp(float& outHp, float& outOriHp, float& outShield) override {
        outHp = hp;
        outOriHp = 100;
        outShield = shield;
    }
};

// The width is 95 * (hp + shield) / 100, kept between 0 and 95, and the share is shield / (hp +
// shield). 50 and 25 give 71.25 and a third. 90 and 30 make 120, so the width stops at 95 while
// the share is still 30 / 120 = 0.25. With -5 and 0 both are 0.
TEST_F(FloatingWidgetsTest, TheBarIsHpAndShieldOverFullHpOf95NeverMoreWithTheShieldsShare) {
    GameObject* go = GameObject::Create("Shielded");
    auto* shielded = go->AddComponent<ShieldedUnit>();
    BloodUI* bar = Bar();
    bar->Init(nullptr, &go->GetTransform(), shielded);
    struct Case {
        float hp, shield, width, share;
    };
    for (Case c : {Case{50, 25, 71.25f, 1 / 3.0f}, Case{90, 30, 95, 0.25f}, Case{100, 0, 95, 0},
                   Case{0, 40, 38, 1}, Case{-5, 0, 0, 0}}) {
        shielded->hp = c.hp;
        shielded->shield = c.shield;
        // Reads the unit at once, so no frame has to pass between the cases.
        bar->RefreshNow();
        EXPECT_FLOAT_EQ(bar->Width(), c.width) << c.hp << "+" << c.shield;
        EXPECT_FLOAT_EQ(bar->ShieldShare(), c.share) << c.hp << "+" << c.shield;
    }
}

TEST_F(FloatingWidgetsTest, AnEnemysBarFollowsItsPointAndGoesWithIt) {
    BloodUI* bar = Bar();
    bar->Init(nullptr, &unit->GetTransform(), unit);
    const Vector3 before = bar->GetTransform().Position();
    unit->GetTransform().SetPosition(World(Cell(3, 3)));
    Step(2);
    EXPECT_NE(bar->GetTransform().Position(), before);
    // A Ref turns false once its object is destroyed, whereas the plain pointer would be left
    // dangling.
    Ref<BloodUI> held(bar);
    Destroy(&unit->GetGameObject());
    // Destroy takes effect later, not within the call, and the bar then has to notice that its
    // point is gone, so a few frames are stepped.
    Step(3);
    EXPECT_FALSE(held) << "the bar goes when the point it follows is gone";
}

TEST_F(FloatingWidgetsTest, ABarriersBarHidesThreeSecondsOfGameTimeAfterItsLastRefresh) {
    BloodUI* bar = Bar();
    // The last argument, 1, makes this a barrier's bar. Calls that leave it out give an enemy's
    // bar.
    bar->Init(nullptr, &unit->GetTransform(), unit, 1);
    bar->SetBlood(true);
    bar->RefreshNow();
    // 2.9 s and then 3.1 s bracket the three seconds.
    StepSeconds(2.9);
    EXPECT_TRUE(bar->IsShown());
    StepSeconds(0.2);
    EXPECT_FALSE(bar->IsShown());
    // Hit again 2 s after a hit: it stays until 3 s after the second.
    bar->SetBlood(true);
    bar->RefreshNow();
    StepSeconds(2);
    bar->SetBlood(true);
    bar->RefreshNow();
    // By now 4.9 s have passed since the first hit but 2.9 s since the second, so a bar still
    // counting from the first would be hidden.
    StepSeconds(2.9);
    EXPECT_TRUE(bar->IsShown());
    // Paused, it stays.
    TimeScaler::PauseGame(999, false);
    StepSeconds(2);
    EXPECT_TRUE(bar->IsShown());
    // Resumed under the id it was paused with. The two paused seconds do not count, so the next
    // 0.2 s brings the bar to 3.1 s.
    TimeScaler::ResumeGame(999, false);
    StepSeconds(0.2);
    EXPECT_FALSE(bar->IsShown());
}

TEST_F(FloatingWidgetsTest, APooledBarIsRaisedFromItsRestingPlaceEachTime) {
    BloodUI* bar = Bar();
    // Read before the first Init, because Init is what moves it.
    const Vector3 home = bar->blood->GetTransform().LocalPosition();
    bar->Init(nullptr, &unit->GetTransform(), unit, 1);
    const Vector3 raised = bar->blood->GetTransform().LocalPosition();
    EXPECT_GT(raised.y, home.y);
    // A second Init on the same bar is what reuse from a pool amounts to. Raising it from where it
    // stands, not from its resting place, would lift it further each time.
    bar->Init(nullptr, &unit->GetTransform(), unit, 1);
    EXPECT_EQ(bar->blood->GetTransform().LocalPosition(), raised) << "not raised twice";
    bar->Init(nullptr, &unit->GetTransform(), unit);
    EXPECT_EQ(bar->blood->GetTransform().LocalPosition(), home)
        << "an enemy's bar stands where the template has it";
}

TEST_F(FloatingWidgetsTest, ACritShowsTheDamageRoundedUpAndGoesBackToItsPoolOnGameTime) {
    // 12.1 shows as 13, while the whole number 7 below stays 7.
    ui->DisplayCritDamage(&unit->GetTransform(), 12.1f, false);
    // The number is in use, so it is not in the queue. It comes back there when its animation
    // ends.
    ASSERT_TRUE(ui->critUIQueue->empty());
    GameObject* go = GameObject::Find("CanvasParent/AboveCanvas/UnitInfoParent/CritUI1");
    ASSERT_NE(go, nullptr);
    CritUI* crit = go->GetComponent<CritUI>();
    EXPECT_EQ(crit->critText->GetText(), RVLocalization::GetText("UI_UIManagerText_CRIT") + "13");
    TimeScaler::PauseGame(999, false);
    StepSeconds(2);
    EXPECT_TRUE(go->ActiveSelf()) << "frozen while paused";
    TimeScaler::ResumeGame(999, false);
    // The two paused seconds did not move it, so its full duration is still to run.
    StepSeconds(crit->moveDuration + 0.1);
    EXPECT_FALSE(go->ActiveSelf());
    ASSERT_EQ(ui->critUIQueue->size(), 1u);
    ui->DisplayCritDamage(&unit->GetTransform(), 7, true);
    EXPECT_TRUE(go->ActiveSelf()) << "the pooled number is used again";
    EXPECT_EQ(crit->critText->GetText(), RVLocalization::GetText("UI_UIManagerText_CRIT") + "7");
}

TEST_F(FloatingWidgetsTest, AnEnergyGainShowsItsWholePartAndAFreeTextIsReused) {
    // The fraction is dropped: 7.9 shows as 7, the opposite of a crit's rounding up.
    ui->EnegryUIFollow(World(Cell(3, 1)), 7.9f);
    ASSERT_EQ(ui->eFollowList.size(), 1u);
    EnergyFollow* gain = ui->eFollowList[0].Get();
    EXPECT_EQ(gain->txt->GetText(), "7");
    ui->EnegryUIFollow(World(Cell(3, 2)), 3);
    EXPECT_EQ(ui->eFollowList.size(), 2u) << "the first is still showing";
    StepSeconds(gain->delay + gain->duration + 0.1);
    EXPECT_FALSE(gain->GetGameObject().ActiveSelf());
    // The first text has finished and is inactive, so it is taken again and the list stays at two.
    ui->EnegryUIFollow(World(Cell(3, 1)), 10);
    EXPECT_EQ(ui->eFollowList.size(), 2u);
    // Big gains have a list of their own, so this one starts at its first entry though the small
    // list has free texts.
    ui->EnegryUIFollowBig(World(Cell(3, 1)), 30.5f);
    ASSERT_EQ(ui->eFollowBigList.size(), 1u);
    EXPECT_EQ(ui->eFollowBigList[0]->txt->GetText(), "30");
}

TEST_F(FloatingWidgetsTest,
       IconsFlyTwoToFourAQuarterSecondApartAndTheFirstArrivesAfterTwoPointFifteenSeconds) {
    EnergyAnimControler* anim = ui->EnergyAnim();
    ASSERT_NE(anim, nullptr);
    // Icons are counted as children beyond those already there.
    const int before = anim->GetTransform().ChildCount();
    // Stays negative until the callback runs, so a value below 0 means that nothing has arrived
    // yet.
    double arrived = -1;
    const double start = Time::TimeAsDouble();
    anim->Create([&] { arrived = Time::TimeAsDouble() - start; }, 1);
    EXPECT_EQ(anim->GetTransform().ChildCount() - before, 1) << "the first at once";
    // At a quarter second apart a fourth icon starts at 0.75 s, so after one second all of them
    // are out and none has arrived.
    StepSeconds(1);
    const int icons = anim->GetTransform().ChildCount() - before;
    EXPECT_GE(icons, 2);
    EXPECT_LE(icons, 4);
    // 2.1 s in all, just short of the arrival at 2.15 s. The next step goes to 2.2 s.
    StepSeconds(1.1);
    EXPECT_LT(arrived, 0);
    StepSeconds(0.1);
    EXPECT_NEAR(arrived, 2.15, 0.07);
    // The last icon starts at most 0.75 s after the first, so three more seconds outlast it.
    StepSeconds(3);
    EXPECT_EQ(anim->GetTransform().ChildCount(), before) << "every icon goes after it arrives";
}

TEST_F(FloatingWidgetsTest, AFlightWithoutATargetOrEasesDoesNothing) {
    EnergyAnimControler* anim = ui->EnergyAnim();
    const int before = anim->GetTransform().ChildCount();
    int called = 0;
    // The first call lacks a target. The second is given one but has no eases to choose from, so
    // each call is stopped by one missing thing.
    anim->Create([&] { ++called; }, [&] { ++called; }, nullptr, 3, anim->prefab.Get(), nullptr, 1);
    anim->targetPosition = &unit->GetTransform();
    anim->CurveList.clear();
    anim->Create([&] { ++called; }, 1);
    // Well past the 2.15 s a flight takes, so a late callback would be caught.
    StepSeconds(4);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(anim->GetTransform().ChildCount(), before);
}

}  // namespace
}  // namespace lf::test
