// The special talents: their counters, chances and buffs, and the parameters of their towers' attack
// kinds; a special talent on a tower of another id does nothing at all.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "tests/towers/TalentFixture.h"
#include "towers/kinds/TowerAreaEnergyCreator.h"
#include "towers/kinds/TowerAreaSuper.h"
#include "towers/kinds/TowerFission.h"
#include "towers/kinds/TowerRaycast.h"
#include "towers/kinds/TowerSplash.h"
#include "towers/kinds/TowerSplashChance.h"
#include "towers/kinds/TowerThrow.h"
#include "towers/talents/TalentTemplates.h"
#include "towers/talents/TowerTalent2001.h"
#include "towers/talents/TowerTalent2002.h"
#include "towers/talents/TowerTalent2003.h"
#include "towers/talents/TowerTalent2005.h"
#include "towers/talents/TowerTalent2006.h"
#include "towers/talents/TowerTalent2007.h"
#include "towers/talents/TowerTalent2008.h"
#include "towers/talents/TowerTalent2009.h"
#include "towers/talents/TowerTalent2011.h"
#include "towers/talents/TowerTalent2012.h"
#include "towers/talents/TowerTalent2015.h"
#include "towers/talents/TowerTalent2016.h"
#include "towers/talents/TowerTalent2018.h"
#include "towers/talents/TowerTalent2019.h"
#include "towers/talents/TowerTalent2020.h"

namespace {

using lf::test::FakeUnit;

class TalentOfTowerTest : public lf::test::TalentFixture {
  protected:
    void SetUp() override {
        TalentFixture::SetUp();
        MakeStage(0);
    }
    // A tower of `id` of the attack kind `towerKind` fired through `launcher`, set up.
    template <class Kind>
    Kind* PlaceKind(const char* id, const char* towerKind, const char* launcher,
                    std::shared_ptr<TowerData> data = nullptr, int lv = 1) {
        // Chosen before Build, which makes the tower from these settings; they stay in force for
        // later builds of the same test.
        kind.towerKind = towerKind;
        kind.launcher = launcher;
        if (!data) data = MakeData();
        data->bulletOther1 = std::string(kBundle) + "/BulletOther1";
        data->bulletOther2 = std::string(kBundle) + "/BulletOther2";
        Tower* tower = Build({0, 0, 0}, data, lv);
        // Replaced after Build but before the first frame, because the talents compare this id
        // when the tower's start attaches them.
        if (tower) tower->towerID = id;
        Step(2);
        // Null when no tower was built or it is of another kind, so callers check the result
        // before they use its fields.
        return dynamic_cast<Kind*>(tower);
    }
};

// With value 1 = 3, blasts 1 to 3 charge and the hook after the third arms blast 4. The super
// blast's own hook disarms it without counting, so three more are needed and the next one is 8,
// not 7.
TEST_F(TalentOfTowerTest, EveryNBlastsTheNextIsASuperBlastWithTheRangeDoubled) {
    auto talent = MakeTalent<TowerTalent2003>("TTW302", {3});
    Special("T102", talent, 1);
    auto* tower = PlaceKind<TowerAreaSuper>("T102", "TowerAreaSuper", "BulletAreaControl");
    ASSERT_NE(tower, nullptr);
    std::vector<int> supers;
    for (int blast = 1; blast <= 8; ++blast) {
        // Read before the hook runs: this is the state the blast is fired with, while the hook
        // prepares the one after it.
        if (tower->useSuperPower) {
            supers.push_back(blast);
            EXPECT_FLOAT_EQ(tower->range, 4) << "blast " << blast << ": the range doubled";
        } else {
            EXPECT_FLOAT_EQ(tower->range, 2) << "blast " << blast;
        }
        tower->EndHitCalculate(nullptr);  // an area blast's after-hook, once per blast
    }
    EXPECT_EQ(supers, (std::vector<int>{4, 8}));
}

TEST_F(TalentOfTowerTest, AfterNHitsTheNextAttackIsASureCritWithTheLoopEffectShown) {
    // Needed before the tower is placed, since the talent copies its effects from these templates
    // when it is attached.
    TalentTemplates::RegisterAll();
    auto talent = MakeTalent<TowerTalent2005>("TTW306", {2});
    Special("T202", talent, 1);
    Tower* tower = Place({0, 0, 0}, "T202");
    lf::Transform* loop = tower->GetTransform().Find("T202BuffLoop");
    lf::Transform* cast = tower->GetTransform().Find("T202BuffCast");
    ASSERT_TRUE(loop && cast) << "the effects are copies under the tower, named as their templates";
    EXPECT_FALSE(loop->GetGameObject().ActiveSelf());
    FakeUnit* unit = MakeEnemy({1, 0, 0}, 1000);
    std::vector<bool> sure;
    for (int hit = 1; hit <= 6; ++hit) {
        // Taken before the damage, because the hit itself moves the count on and may switch the
        // sure crit on or off. A chance of 1 or more makes the crit certain.
        sure.push_back(tower->cirt >= 1);
        tower->SendDamage(unit, 0, false, {});
        // The loop effect shows only while a sure crit is waiting: on after hits 2 and 5, off
        // again once hit 3 or 6 has spent it.
        EXPECT_EQ(loop->GetGameObject().ActiveSelf(), hit % 3 == 2) << "after hit " << hit;
    }
    // Hits 1 and 2 normal; the attack after hit 2 is sure; the hit after it switches back; and so on.
    EXPECT_EQ(sure, (std::vector<bool>{false, false, true, false, false, true}));
}

TEST_F(TalentOfTowerTest, EveryNthAttackRaisesTheAttackFactorAndANewCarrierRestartsTheCounts) {
    auto talent = MakeTalent<TowerTalent2006>("TTW307", {3});
    Special("T203", talent, 1);
    Tower* a = Place({0, 0, 0}, "T203");
    Tower* b = Place({3, 0, 0}, "T203");
    // Runs only the start of the attack animation, where this talent counts. No shot or target is
    // needed.
    auto attack = [](Tower* t) { t->ActionAtkAnimBegin(); };
    attack(a);
    attack(a);
    attack(b);
    EXPECT_FLOAT_EQ(a->damage, 10);
    // Tower a has two attacks behind it here. Without the restart its next one would be the third
    // and raise the damage to 20 at once.
    Place({6, 0, 0}, "T203");  // restarts both counts
    attack(a);
    attack(b);
    EXPECT_FLOAT_EQ(a->damage, 10) << "a counted 1 again, not 3";
    attack(a);
    attack(a);
    // The counts are kept per tower: a attacked three times since the restart and b once in
    // between. With one shared count a's second attack would have been the third, and this one the
    // fourth, back at 10.
    EXPECT_FLOAT_EQ(a->damage, 20) << "the third attack since the restart: factor 1 + 1";
    attack(a);
    EXPECT_FLOAT_EQ(a->damage, 10) << "only the N-th";
    EXPECT_FLOAT_EQ(b->damage, 10);
}

TEST_F(TalentOfTowerTest, TheFollowUpChanceSkipsTheIntervalWait) {
    struct Case {
        float percent;
        // Chances of 0 and 1 leave nothing to luck, so the test needs no fixed random seed.
        bool ready;
    } cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        // Starts a new battle for each case, as both use the same seat and the same tower id.
        TearDown();
        SetUp();
        Special("T402", MakeTalent<TowerTalent2009>("TTW314", {c.percent}), 1);
        Tower* tower = Place({0, 0, 0}, "T402");
        for (int attack = 0; attack < 20; ++attack) {
            // Cleared before every attack, so a true value afterwards can only come from this
            // attack's completion.
            tower->attackReady = false;
            tower->ActionAtkAnimCompleted();
            EXPECT_EQ(tower->attackReady, c.ready) << c.percent;
        }
    }
}

TEST_F(TalentOfTowerTest, StacksGrowWithEveryAttackUpToTheCapAndDropAfterAPause) {
    // Each stack is worth 0.1, the cap of 3.7 counts as 3 whole stacks, and the stacks last 1 s
    // after the latest attack.
    auto talent = MakeTalent<TowerTalent2011>("TTW303", {0.1f}, {3.7f}, {1});
    Special("T103", talent, 1);
    Tower* tower = Place({0, 0, 0}, "T103");
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.3f};
    for (float strength : expected) {
        tower->ActionAtkAnimCompleted();
        EXPECT_NEAR(Strength(*tower, TowerBuffType::Atk), strength, 1e-6f) << "at most 3 stacks";
        // Half the hold time, so the stacks survive from one attack to the next. The loop also
        // ends with this wait, which leaves 0.5 s already counted after the fourth attack.
        StepSeconds(0.5);
    }
    // 0.96 s after the fourth attack but 1.46 s after the third: the stacks would be gone if an
    // attack at the cap did not restart the timer. The next 0.06 s bring it to 1.02 s.
    StepSeconds(0.46);
    EXPECT_NEAR(Strength(*tower, TowerBuffType::Atk), 0.3f, 1e-6f) << "the fourth attack restarted the timer";
    StepSeconds(0.06);
    EXPECT_FLOAT_EQ(Strength(*tower, TowerBuffType::Atk), 0) << "a pause longer than value 3";
    tower->ActionAtkAnimCompleted();
    EXPECT_NEAR(Strength(*tower, TowerBuffType::Atk), 0.1f, 1e-6f) << "one stack again";
    // Resetting the talent has to forget the buffs it keeps per tower, or entries of one battle
    // would be carried into the next.
    talent->ResetValue();
    EXPECT_TRUE(talent->buffDict.empty());
}

TEST_F(TalentOfTowerTest, TheStrongerSlowFollowsTheTowersLevelAndTheSplashedKeepTheTowersOwn) {
    auto data = MakeData();
    data->value1List = {0.8f, 0.8f, 0.8f};
    data->value2List = {0.5f, 0.5f, 0.5f};
    // The only list here that differs by level, so the strength shows which level was read: 0.4 at
    // level 2 and 0.5 at level 3.
    data->value3List = {0.3f, 0.4f, 0.5f};
    data->eBuffInstance.buffType = EnemyBuffType::MoveSpeedDown;
    data->eBuffInstance.buffDuration = 2;
    Special("T401", MakeTalent<TowerTalent2008>("TTW313", {0.1f}), 1);
    auto* tower = PlaceKind<TowerSplash>("T401", "TowerSplash", "BulletControl", data, 2);
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(tower->specialDebuff);
    EXPECT_TRUE(tower->specicalMainDebuff);
    EXPECT_FLOAT_EQ(tower->specialDebuff->buffStrength, 0.4f + 0.1f) << "value 3 of level 2 + value 1";
    // Type and duration come from the tower's own debuff; the talent changes only the strength.
    EXPECT_FLOAT_EQ(tower->specialDebuff->buffDuration, 2);
    EXPECT_EQ(tower->specialDebuff->buffType, EnemyBuffType::MoveSpeedDown);
    tower->LevelUp(Tower::kNoNextCost);
    EXPECT_FLOAT_EQ(tower->specialDebuff->buffStrength, 0.5f + 0.1f) << "rebuilt at the level-up";
    FakeUnit* struck = MakeEnemy({1, 0, 0}, 1000);
    // 0.3 from the struck unit, near enough to be caught by the splash of the same shot.
    FakeUnit* splashed = MakeEnemy({1.3f, 0, 0}, 1000);
    tower->SendDamage(struck, 0, false, {});
    // Compares shared pointers, so each unit must carry that very buff object: the struck one the
    // talent's stronger debuff, the splashed one the tower's ordinary debuff.
    EXPECT_EQ(struck->buffs, std::vector<std::shared_ptr<EnemyBuffInstance>>{tower->specialDebuff});
    EXPECT_EQ(splashed->buffs, std::vector<std::shared_ptr<EnemyBuffInstance>>{tower->debuff});
}

TEST_F(TalentOfTowerTest, AUnitWhoseSplashDebuffRunsOutIsDazedUnlessItDied) {
    auto talent = MakeTalent<TowerTalent2001>("TTW310", {0.6f});
    Special("T302", talent, 1);
    auto* tower = PlaceKind<TowerSplash>("T302", "TowerSplash", "BulletControl");
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(tower->whenBuffTimeOut);
    FakeUnit* alive = MakeEnemy({1, 0, 0});
    FakeUnit* dead = MakeEnemy({1, 1, 0});
    // Sets the hp directly, so the unit counts as dead while its object still exists and can be
    // passed to the callback.
    dead->hp = 0;
    // Calls the time-out callback by hand instead of waiting for a debuff to run out. The cast
    // gives the argument the callback's parameter type.
    CallIfLive(tower->whenBuffTimeOut, static_cast<IUnit*>(alive), 0, false);
    CallIfLive(tower->whenBuffTimeOut, static_cast<IUnit*>(dead), 0, false);
    ASSERT_EQ(alive->buffs.size(), 1u);
    EXPECT_EQ(alive->buffs[0]->buffType, EnemyBuffType::Dazed);
    EXPECT_FLOAT_EQ(alive->buffs[0]->buffDuration, 0.6f);
    EXPECT_TRUE(dead->buffs.empty());
    EXPECT_EQ(talent->GetMainDescr(1, 5, true), talent->GetMainDescr(1, 5, false)) << "plain numbers";
}

// Each talent writes one field of its tower's attack kind. The field is read after PlaceKind's two
// frames, the second of which attaches the talents.
TEST_F(TalentOfTowerTest, ParameterTalentsSetTheirKindsFieldsFromTheSecondFrame) {
    Special("T101", MakeTalent<TowerTalent2002>("TTW301", {0.3f}), 1);
    Special("T104", MakeTalent<TowerTalent2012>("TTW304", {0.4f}), 1);
    Special("T404", MakeTalent<TowerTalent2016>("TTW316", {0.5f}), 1);
    Special("T304", MakeTalent<TowerTalent2015>("TTW312", {0.06f}), 1);
    Special("T504", MakeTalent<TowerTalent2020>("TTW320", {0.2f}), 1);
    Special("T503", MakeTalent<TowerTalent2019>("TTW319", {0.25f}), 1);
    EXPECT_FLOAT_EQ(PlaceKind<TowerSplash>("T101", "TowerSplash", "BulletControl")->radiusAdd, 0.3f);
    // PlaceKind builds on one fixed seat, so every tower gets a battle of its own, and its talent
    // is filed again for that battle's roster.
    TearDown();
    SetUp();
    Special("T104", MakeTalent<TowerTalent2012>("TTW304", {0.4f}), 1);
    EXPECT_FLOAT_EQ(PlaceKind<TowerThrow>("T104", "TowerThrow", "BulletTossControl")->thorwDistanceAdd, 0.4f);
    TearDown();
    SetUp();
    Special("T404", MakeTalent<TowerTalent2016>("TTW316", {0.5f}), 1);
    EXPECT_FLOAT_EQ(PlaceKind<TowerSplashChance>("T404", "TowerSplashChance", "BulletControl")->spDistance,
                    0.5f);
    TearDown();
    SetUp();
    Special("T304", MakeTalent<TowerTalent2015>("TTW312", {0.06f}), 1);
    EXPECT_FLOAT_EQ(
        PlaceKind<TowerAreaEnergyCreator>("T304", "TowerAreaEnergyCreator", "BulletAreaControl")->spPercent,
        0.06f);
    TearDown();
    SetUp();
    Special("T504", MakeTalent<TowerTalent2020>("TTW320", {0.2f}), 1);
    EXPECT_FLOAT_EQ(PlaceKind<TowerFission>("T504", "TowerFission", "BulletFissionControl")->spAddDamage,
                    0.2f);
    TearDown();
    SetUp();
    Special("T503", MakeTalent<TowerTalent2019>("TTW319", {0.25f}), 1);
    auto* ray = PlaceKind<TowerRaycast>("T503", "TowerRaycast", "BulletRaycast");
    ASSERT_NE(ray, nullptr);
    EXPECT_FLOAT_EQ(ray->spPercent, 0.25f);
    // The side rays need launchers of their own, which this tower has only because the talent
    // applies to it.
    EXPECT_TRUE(ray->bullet2 && ray->bullet3) << "the side-ray launchers exist from the second frame";
}

TEST_F(TalentOfTowerTest, ARayTowerOfAnotherIdHasNeitherTheSideRaysNorTheChance) {
    Special("T503", MakeTalent<TowerTalent2019>("TTW319", {0.25f}), 1);
    // Filed under T999 as well, so the talent does reach this tower. It is the talent's own check
    // of the tower id that has to turn it away, not a failed lookup in the roster.
    Special("T999", MakeTalent<TowerTalent2019>("TTW319", {0.25f}), 1);
    auto* ray = PlaceKind<TowerRaycast>("T999", "TowerRaycast", "BulletRaycast");
    ASSERT_NE(ray, nullptr);
    EXPECT_FLOAT_EQ(ray->spPercent, 0);
    EXPECT_FALSE(ray->bullet2 || ray->bullet3);
}

TEST_F(TalentOfTowerTest, ASpecialTalentOnATowerOfAnotherIdDoesNothingAndDoesNotRegister) {
    std::vector<std::shared_ptr<TowerTalent>> talents = {
        MakeTalent<TowerTalent2003>("TTW302", {3}),    MakeTalent<TowerTalent2005>("TTW306", {2}),
        MakeTalent<TowerTalent2006>("TTW307", {3}),    MakeTalent<TowerTalent2007>("TTW309", {0.1f}),
        MakeTalent<TowerTalent2009>("TTW314", {1}),    MakeTalent<TowerTalent2018>("TTW318", {0.1f}, {2}),
        MakeTalent<TowerTalent2001>("TTW310", {0.5f}), MakeTalent<TowerTalent2008>("TTW313", {0.1f}),
    };
    for (const auto& talent : talents) {
        // The talent objects are made once, before the loop, but each one meets a new stage and
        // roster, so a registration left by one talent cannot show up in the checks of the next.
        TearDown();
        SetUp();
        // Filed with level 3 under the fixture's default id, so the -1 below shows that the talent
        // never took its level over.
        Special(kId, talent, 3);
        Tower* tower = Place({0, 0, 0});
        EXPECT_EQ(talent->talentLv, -1) << talent->id;
        EXPECT_TRUE(stage->talentList.empty()) << talent->id;
        EXPECT_TRUE(tower->buffList.empty()) << talent->id;
        // The counts are unsigned, so their sum is 0 only when none of the three events has a
        // listener.
        EXPECT_EQ(tower->OnHitAfter.Count() + tower->OnAttackAnimBegin.Count() +
                      tower->OnAttackAnimCompleted.Count(),
                  0u)
            << talent->id << ": no hook";
        EXPECT_TRUE(tower->talentFocusList.empty()) << talent->id << ": no label";
    }
}

TEST_F(TalentOfTowerTest, TheRangeAndSpeedTalentsGiveTheirTowersPermanentBuffs) {
    Special("T301", MakeTalent<TowerTalent2007>("TTW309", {0.15f}), 1);
    Special("T502", MakeTalent<TowerTalent2018>("TTW318", {0.25f}, {3}), 1);
    Tower* sniper = Place({0, 0, 0}, "T301");
    Tower* needle = Place({3, 0, 0}, "T502");
    // Value 1 is a share of the base range: 2 x 1.15 = 2.3.
    EXPECT_FLOAT_EQ(sniper->range, 2 * 1.15f);
    // The same talent gives two buffs: value 1 divides the interval, 1 / 1.25 = 0.8 s, and value 2
    // is added to the flight speed as a plain number, 50 + 3 = 53.
    EXPECT_FLOAT_EQ(needle->attackInterval, 1 / 1.25f);
    EXPECT_FLOAT_EQ(needle->bulletFlySpeed, 50 + 3);
}

}  // namespace
