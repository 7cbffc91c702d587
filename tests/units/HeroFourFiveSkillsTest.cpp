/*
 * Tests the skills of Hero4 and Hero5 in a running stage: energy loans, alternating discounts, a
 * rage tied to the energy, and skills that work on seats and their towers. A test loads the hero,
 * usually begins the battle, makes a skill from an asset with round numbers, and then drives it
 * through a button, an event or the roster. Results are read from shared state: the stage's
 * energy, the roster's seats and signs, and the skills' own dictionaries. Time moves only when a
 * test steps it, so waits are placed just short of and just past a deadline.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "battle/hud/Toucher.h"
#include "battle/hud/UIManager.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/records/TowerBuffInstance.h"
#include "tests/units/HeroStageFixture.h"
#include "towers/core/SeatSign.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "towers/kinds/TowerHSAutoBase.h"
#include "units/enemies/Enemy.h"
#include "units/hero_skills/HS5002Holder.h"
#include "units/hero_skills/HeroSkill1000.h"
#include "units/hero_skills/HeroSkill4001.h"
#include "units/hero_skills/HeroSkill4002.h"
#include "units/hero_skills/HeroSkill4004.h"
#include "units/hero_skills/HeroSkill5001.h"
#include "units/hero_skills/HeroSkill5002.h"
#include "units/hero_skills/HeroSkill5003.h"
#include "units/hero_skills/HeroSkill5004.h"

namespace lf::test {
namespace {

class HeroFourFiveSkillsTest : public HeroStageFixture {
  protected:
    // Two registered seats side by side, both empty.
    bool NeighbouringSeats(Vector3Int& a, Vector3Int& b) {
        // Takes the first pair in list order where t lies directly to the right of s. When there
        // is none, a and b are left as they were, so the caller must check the result.
        const std::vector<Vector3Int> seats = roster->GetTotalEmptySeat();
        for (const Vector3Int& s : seats)
            for (const Vector3Int& t : seats)
                if (t.y == s.y && t.x == s.x + 1) {
                    a = s;
                    b = t;
                    return true;
                }
        return false;
    }
    // Sells the tower on `seat` through the roster's sale, as the upgrade ring does.
    void Sell(Vector3Int seat) {
        // The sale takes its target from the roster's current tower and seat, so both are set
        // before Sale. A failed ASSERT here leaves only this helper; the calling test goes on.
        Tower* tower = nullptr;
        ASSERT_TRUE(roster->GetTowerFormSeat(seat, tower));
        roster->currOperationTower = tower;
        roster->currOpeationSeat = seat;
        roster->Sale();
    }
};

TEST_F(HeroFourFiveSkillsTest, EachLoanIsLargerUpToTheLastStepAndIsRepaidWhenTheCoolDownEnds) {
    Load(HeroClass::Hero4);
    Begin();
    auto* loan = Make<HeroSkill4001>(Asset("HS4001", SkillType::Cast, 30, 0.5f, 0, 5), 1, 0);
    // Phases run from 0 to 2, each adding half of the first loan: 30 x 1 = 30, 30 x 1.5 = 45, 30 x
    // 2 = 60. The fourth loan stays at phase 2 and is 60 again.
    loan->maxPhaseIndex = 2;
    ui->skl01->Init(loan);
    const float base = stage->Energy();
    for (const float expected : {30.0f, 45.0f, 60.0f, 60.0f}) {
        SCOPED_TRACE(expected);
        ui->skl01->OnBtnClick();
        EXPECT_FLOAT_EQ(stage->Energy(), base + expected);
        // Repaid on game time at the end of the 5 s cool-down, not before.
        StepSeconds(4.9);
        EXPECT_FLOAT_EQ(stage->Energy(), base + expected);
        // Brings the wait to 5.1 s, just past the cool-down. The energy must be back at base
        // before the next pass, which measures its loan from the same base.
        StepSeconds(0.2);
        EXPECT_FLOAT_EQ(stage->Energy(), base);
    }
}

TEST_F(HeroFourFiveSkillsTest, ALoanCannotBeTakenWhileTheEnergyIsBelowZero) {
    Load(HeroClass::Hero4);
    Begin();
    auto* loan = Make<HeroSkill4001>(Asset("HS4001", SkillType::Cast, 30, 0.5f, 0, 5), 1, 0);
    ui->skl01->Init(loan);
    ui->skl01->OnBtnClick();
    // Spends the loan along with the rest, down to 0, so the repayment of 30 has nothing to draw
    // on and takes the energy to -30.
    stage->EnegryCost(stage->Energy(), 0);  // spent
    StepSeconds(5.1);
    EXPECT_FLOAT_EQ(stage->Energy(), -30);
    ui->skl01->OnBtnClick();
    // A refused loan must not start the cool-down either, or the button would be blocked with
    // nothing lent.
    EXPECT_FALSE(ui->skl01->IsCooling());
    EXPECT_FLOAT_EQ(stage->Energy(), -30);
}

TEST_F(HeroFourFiveSkillsTest, TheDiscountAlternatesBetweenBuildingAndUpgrading) {
    Load(HeroClass::Hero4);
    Make<HeroSkill4002>(Asset("HS4002", SkillType::PassiveSkill, 0.1f, 0.2f), 1, 1);
    // The building discount applies as soon as the skill is made, before a round change. Each
    // change then swaps the two, and the one not in turn goes back to 0.
    EXPECT_FLOAT_EQ(roster->hs4002BuildOff, 0.1f);
    EXPECT_FLOAT_EQ(roster->hs4002GrowUpOff, 0);
    stage->OnRoundChange.Raise(2);
    EXPECT_FLOAT_EQ(roster->hs4002BuildOff, 0);
    EXPECT_FLOAT_EQ(roster->hs4002GrowUpOff, 0.2f);
    stage->OnRoundChange.Raise(3);
    EXPECT_FLOAT_EQ(roster->hs4002BuildOff, 0.1f);
}

TEST_F(HeroFourFiveSkillsTest, TheRageHoldsAtTheThresholdAndLeavesAboveIt) {
    Load(HeroClass::Hero4);
    Begin();
    Tower* tower = BuildOnSeat(0);
    ASSERT_NE(tower, nullptr);
    auto* rage = Make<HeroSkill4004>(Asset("HS4004", SkillType::PassiveSkill, 100, 0.3f), 1, 3);
    // Costs whatever lies above 100, so the energy lands exactly on the threshold, where the rage
    // must still hold. One more point, 101, has to end it.
    stage->EnegryCost(stage->Energy() - 100, 0);
    ASSERT_FLOAT_EQ(stage->Energy(), 100);
    EXPECT_TRUE(Carries(tower, rage->buff.get()));
    const float buffed = tower->damage;
    stage->TakeEnegry(1, 0, false, {}, false, false);
    ASSERT_FLOAT_EQ(stage->Energy(), 101);
    EXPECT_FALSE(Carries(tower, rage->buff.get()));
    EXPECT_LT(tower->damage, buffed);
    // Besides taking the buff off the tower, the skill must forget the towers it had buffed.
    EXPECT_TRUE(rage->currTowerList.empty());
}

TEST_F(HeroFourFiveSkillsTest, ALevelThreeSaleGrowsATreeThatClosesTheSeatThenGivesItsEnergy) {
    Load(HeroClass::Hero5);
    Begin();
    Make<HeroSkill5001>(Asset("HS5001", SkillType::PassiveSkill, 10.8f, 2), 1, 0);
    const Vector3Int seat = roster->GetTotalEmptySeat().at(0);
    // Built at level 3, the level whose sale grows a tree. The tree's energy is the level times
    // value1 cut to a whole number: 3 x 10 = 30.
    ASSERT_NE(roster->BuildTower(seat, "T101", 3, false), nullptr);
    Step();
    Sell(seat);
    // Read after the sale, so that the refund is not mistaken for the tree's energy.
    const float afterSale = stage->Energy();
    Tower* none = nullptr;
    // HasTower tells three states apart by number; -1 is a closed seat and 0 an open, empty one.
    EXPECT_EQ(roster->HasTower(seat, none), -1) << "the tree closes the seat";
    // Paused, the tree does not grow; on game time (at double speed, 1 s of real time) it takes 2 s.
    SetTimeScale(0);
    StepSeconds(3);
    EXPECT_EQ(roster->HasTower(seat, none), -1);
    SetTimeScale(2);
    // At double speed 0.9 s is 1.8 s of game time, short of the tree's 2 s; the further 0.2 s
    // brings it to 2.2 s.
    StepSeconds(0.9);
    EXPECT_EQ(roster->HasTower(seat, none), -1);
    EXPECT_FLOAT_EQ(stage->Energy(), afterSale);
    StepSeconds(0.2);
    EXPECT_EQ(roster->HasTower(seat, none), 0) << "open and empty again";
    EXPECT_FLOAT_EQ(stage->Energy(), afterSale + 30) << "3 x (10.8 cut to 10)";
}

TEST_F(HeroFourFiveSkillsTest, StacksGoToTheNeighboursOnUpgradeAndPassOnFromASoldTowersTree) {
    Load(HeroClass::Hero5);
    Begin();
    Vector3Int left, right;
    ASSERT_TRUE(NeighbouringSeats(left, right));
    Tower* a = roster->BuildTower(left, "T101", 1, false);
    Tower* b = roster->BuildTower(right, "T101", 1, false);
    ASSERT_TRUE(a && b);
    Step();
    // This skill grows the tree on a sold tower's seat, here for 1 s. The stacks of the other
    // skill are handed on when that tree completes, so the test needs both.
    Make<HeroSkill5001>(Asset("HS5001", SkillType::PassiveSkill, 10, 1), 1, 0);
    auto* stacks = Make<HeroSkill5003>(Asset("HS5003", SkillType::PassiveSkill, 0.05f), 1, 2);
    // Two upgrades at a: b takes one stack each.
    roster->OnUIGrowClick.Raise(a, left);
    roster->OnUIGrowClick.Raise(a, left);
    ASSERT_TRUE(stacks->dict.count(b->GetInstanceID()));
    // The strength grows with the stacks: 2 x 0.05 = 0.1.
    EXPECT_EQ(stacks->dict[b->GetInstanceID()]->layoutCount, 2);
    EXPECT_FLOAT_EQ(stacks->dict[b->GetInstanceID()]->buffStrength, 0.1f);
    ASSERT_TRUE(stacks->txtDict[b->GetInstanceID()]);
    EXPECT_EQ(stacks->txtDict[b->GetInstanceID()]->GetText(), "2");
    // b sold with its 2 stacks: when the tree completes, a (beside its seat) takes them.
    const int soldId = b->GetInstanceID();
    // The sold tower's id was read beforehand, because both dictionaries are keyed by it and b is
    // not touched after its sale.
    Sell(right);
    // The stacks do not move at the sale itself; they wait for the tree, which is done within the
    // 1.1 s below.
    EXPECT_FALSE(stacks->dict.count(a->GetInstanceID()));
    StepSeconds(1.1);
    ASSERT_TRUE(stacks->dict.count(a->GetInstanceID()));
    EXPECT_EQ(stacks->dict[a->GetInstanceID()]->layoutCount, 2);
    EXPECT_FALSE(stacks->dict.count(soldId));
    EXPECT_FALSE(stacks->txtDict.count(soldId)) << "the sold tower's label went back";
}

TEST_F(HeroFourFiveSkillsTest, TheVolleyFiresFromEveryEmptySeatFourAFrameAndLostShotsHitNothing) {
    Load(HeroClass::Hero5);
    Begin();
    auto* form = dynamic_cast<HeroSkill1000*>(hero->autoAtkSkill.Get());
    ASSERT_TRUE(form && form->skillTower);
    // The hero's own form is switched off, as its shots would add to the damage counted here.
    form->skillTower->GetGameObject().SetActive(false);
    const Vector3 h = HeroPosition();
    // With 100000 health neither enemy can die from the volley, so the health lost equals the
    // damage dealt.
    Enemy* a = SpawnAt({h.x - 2, h.y + 4, 0}, 100000);
    Enemy* b = SpawnAt({h.x + 2, h.y + 4, 0}, 100000);
    ASSERT_TRUE(a && b);
    auto* volley = Make<HeroSkill5002>(Asset("HS5002", SkillType::Cast, 10, 0, 0, 20), 1, 1);
    ASSERT_TRUE(volley->holder);
    Step(40);  // the holder's warm-up, one object a frame
    const int seats = static_cast<int>(roster->GetTotalEmptySeat().size());
    // With fewer than 9 seats the third frame would have no further effect to show, and the count
    // would stay at 8.
    ASSERT_GE(seats, 9);
    auto shown = [&] {
        return std::count_if(volley->holder->apearEffectList.begin(), volley->holder->apearEffectList.end(),
                             [](const lf::Ref<GameObject>& go) { return go && go->ActiveSelf(); });
    };
    const float before = HpOf(a) + HpOf(b);
    ASSERT_TRUE(volley->CastSkill(h));
    // The seats' appear effects come four a frame.
    EXPECT_EQ(shown(), 4);
    Step();
    EXPECT_EQ(shown(), 8);
    Step();
    EXPECT_EQ(shown(), std::min(seats, 12));
    StepSeconds(3);
    EXPECT_FLOAT_EQ(before - HpOf(a) - HpOf(b), 10.0f * seats) << "every shot hit one of the two";

    // b dies before the next volley's shots leave: its shots vanish without damage, a's land.
    const float aBefore = HpOf(a);
    // Only a little over 3 s of the 20 s cool-down have passed, so it is cleared by hand to allow
    // the second cast.
    hero->SetSkillCooldown(1, 0);
    ASSERT_TRUE(volley->CastSkill(h));
    // Killed after the cast, so that shots already meant for b lose their target.
    b->Dead(true);
    StepSeconds(3);
    const float dealt = aBefore - HpOf(a);
    EXPECT_LT(dealt, 10.0f * seats);
    // Each shot that lands deals its full 10, so the total stays a multiple of 10 however the
    // shots were shared out.
    EXPECT_EQ(static_cast<int>(dealt) % 10, 0);
}

TEST_F(HeroFourFiveSkillsTest, ASeedlingSeatBuildsForNothingAndASeedlingNeedsAnUnmarkedSeat) {
    Load(HeroClass::Hero5);
    Begin();
    auto* seedling = Make<HeroSkill5004>(Asset("HS5004", SkillType::Cast, 0, 0, 0, 10), 1, 3);
    ASSERT_TRUE(seedling->CastSkill(HeroPosition()));
    ASSERT_EQ(roster->seatToSignDict.Count(), 1);
    const Vector3Int marked = roster->seatToSignDict.Keys().front();
    // The reference is copied out before the build, so the seed can still be checked afterwards,
    // whatever becomes of its dictionary entry.
    lf::Ref<GameObject> seed = *seedling->seatToSeedGoDict.Find(marked);
    ASSERT_TRUE(seed && seed->ActiveSelf());
    const float energy = stage->Energy();
    roster->currOpeationSeat = marked;
    roster->Build(0, marked);
    Tower* built = nullptr;
    ASSERT_TRUE(roster->GetTowerFormSeat(marked, built));
    EXPECT_FLOAT_EQ(stage->Energy(), energy) << "the build cost 0";
    EXPECT_EQ(roster->seatToSignDict.ValueOr(marked, SeatSign::None), SeatSign::None);
    EXPECT_FALSE(seed->ActiveSelf());

    // Every empty seat marked: refused, no cool-down.
    for (const Vector3Int& s : roster->GetTotalEmptySeat())
        roster->RegisterSeatSign(s, SeatSign::Seedling);
    // The first cast started a 10 s cool-down. Clearing it leaves the marked seats as the reason
    // for the refusal, and makes the 0 below show that no new one began.
    hero->SetSkillCooldown(3, 0);
    EXPECT_FALSE(seedling->CastSkill(HeroPosition()));
    EXPECT_EQ(hero->SkillIsCoolTime(3), 0);
}

}  // namespace
}  // namespace lf::test
