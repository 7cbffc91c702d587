/*
 * Tests the skills of the second and third hero on the loaded stage, with asset values chosen per
 * test. Each test loads the stage, usually begins the battle, makes its skill on the hero and then
 * casts it, clicks its button or raises the event it listens to. Results are read from the shared
 * managers: barriers and health on the stage, towers in the roster, cool-downs on the hero. What a
 * cast must find, such as a shield or a lost health point, is therefore set just before it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "battle/board/Barrier.h"
#include "battle/board/BarrierKind.h"
#include "battle/hud/Toucher.h"
#include "battle/hud/UIManager.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/startup/Global.h"
#include "tests/units/HeroStageFixture.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "towers/kinds/TowerHSAuto2.h"
#include "towers/kinds/TowerHSAutoBase.h"
#include "units/enemies/Enemy.h"
#include "units/hero_skills/HeroSkill1000.h"
#include "units/hero_skills/HeroSkill2001.h"
#include "units/hero_skills/HeroSkill2003.h"
#include "units/hero_skills/HeroSkill2004.h"
#include "units/hero_skills/HeroSkill3001.h"
#include "units/hero_skills/HeroSkill3002.h"
#include "units/hero_skills/HeroSkill3003.h"
#include "units/hero_skills/HeroSkill3004.h"

namespace lf::test {
namespace {

class HeroTwoThreeSkillsTest : public HeroStageFixture {};

TEST_F(HeroTwoThreeSkillsTest, TheBreakerRefusesWithOnlyMultiCellBarriersAndBreaksASingleOne) {
    Load(HeroClass::Hero2);
    Begin();
    ASSERT_GE(stage->barrierList.size(), 2u) << "stage 1-1 has barriers";
    // With each barrier turned into a kind of several cells, the breaker has nothing it may break.
    for (const auto& barrier : stage->barrierList)
        barrier->kind = BarrierKind::Horizontal;
    auto* breaker = Make<HeroSkill2003>(Asset("HS2003", SkillType::Cast, 0, 0, 0, 12), 1, 2);
    // The button and the hero's slot are independent: the skill sits on the first button but keeps
    // its time in slot 2.
    ui->skl01->Init(breaker);
    ui->skl01->OnBtnClick();
    // The refused click must leave no trace in either place, neither on the button nor in the
    // slot.
    EXPECT_FALSE(ui->skl01->IsCooling());
    EXPECT_EQ(hero->SkillIsCoolTime(2), 0);
    for (const auto& barrier : stage->barrierList)
        EXPECT_FALSE(barrier->IsDead());

    // One single barrier without a tower award: broken, and the stone stands on its cell.
    Barrier* single = stage->barrierList.front().Get();
    single->kind = BarrierKind::Single;
    // A barrier with an award would leave the awarded tower instead of the stone, so the award is
    // switched off.
    single->awardPoint.hasTowerAward = false;
    // The cell is copied before the click, because the barrier may be gone afterwards.
    const Vector3Int cell = single->anchor;
    const lf::Ref<Barrier> watched(single);
    ui->skl01->OnBtnClick();
    EXPECT_TRUE(ui->skl01->IsCooling());
    EXPECT_FLOAT_EQ(hero->SkillIsCoolTime(2), 12);
    // The reference turns empty when its object is destroyed, so both outcomes count as broken:
    // already destroyed, or still there and dead.
    EXPECT_TRUE(!watched || watched->IsDead());
    Step(2);
    Tower* stone = nullptr;
    ASSERT_TRUE(roster->GetTowerFormSeat(cell, stone));
    EXPECT_EQ(stone->towerID, "HS2002");
}

// A barrier holding a tower award gives its own tower when the breaker breaks it: no stone beside it.
TEST_F(HeroTwoThreeSkillsTest, TheBreakerOnABarrierHoldingATowerAwardLeavesTheAwardedTower) {
    Load(HeroClass::Hero2);
    Begin();
    ASSERT_FALSE(stage->barrierList.empty());
    Barrier* single = stage->barrierList.front().Get();
    // Exactly one barrier is single, so the breaker's target is certain.
    for (const auto& barrier : stage->barrierList)
        barrier->kind = barrier.Get() == single ? BarrierKind::Single : BarrierKind::Horizontal;
    single->awardPoint.hasTowerAward = true;
    single->awardPoint.towerID = "T201";
    single->awardPoint.towerLv = 2;
    const Vector3Int cell = single->anchor;
    auto* breaker = Make<HeroSkill2003>(Asset("HS2003", SkillType::Cast, 0, 0, 0, 12), 1, 2);
    ui->skl01->Init(breaker);
    ui->skl01->OnBtnClick();
    EXPECT_TRUE(ui->skl01->IsCooling());
    Step(2);
    Tower* awarded = nullptr;
    ASSERT_TRUE(roster->GetTowerFormSeat(cell, awarded));
    ASSERT_NE(awarded, nullptr);
    EXPECT_EQ(awarded->towerID, "T201") << "the award, not the stone";
    EXPECT_EQ(awarded->Level, 2);
    // The stones are counted over the whole roster, since a look at the barrier's cell alone would
    // miss one placed elsewhere.
    int stones = 0;
    for (const auto& [seat, tower] : roster->getSeatTowerDict())
        stones += tower && tower->towerID == "HS2002";
    EXPECT_EQ(stones, 0);
}

TEST_F(HeroTwoThreeSkillsTest, TheAuraGoesToTowersWithinReachOnlyOnceATowerIsAdded) {
    Load(HeroClass::Hero2);
    Begin();
    // The two empty seats nearest the hero, the reach between them.
    std::vector<Vector3Int> seats = roster->GetTotalEmptySeat();
    const Vector3 h = HeroPosition();
    auto distance = [&](Vector3Int s) { return Vector3::Distance({float(s.x), float(s.y), 0}, h); };
    std::sort(seats.begin(), seats.end(),
              [&](Vector3Int a, Vector3Int b) { return distance(a) < distance(b); });
    // Two seats take the towers to compare and the third takes the tower that sets off the aura.
    ASSERT_GE(seats.size(), 3u);
    // The distances must differ, or no reach could lie between them.
    ASSERT_LT(distance(seats[0]), distance(seats[1]));
    Tower* near = roster->BuildTower(seats[0], "T101", 1, false);
    Tower* far = roster->BuildTower(seats[1], "T101", 1, false);
    Step(2);
    // Halfway between the two distances: with 1 and 2 the reach is 1.5, which takes in the near
    // tower and leaves out the far one.
    const float reach = (distance(seats[0]) + distance(seats[1])) / 2;
    auto* aura = Make<HeroSkill2004>(Asset("HS2004", SkillType::PassiveSkill, 0.2f, reach), 1, 3);
    Step(3);
    EXPECT_FALSE(Carries(near, aura->buff.get()))
        << "standing before the skill: nothing until a tower is added";
    // Adding this tower is the trigger: the aura then goes to towers within reach, including one
    // that stood there before the skill.
    roster->BuildTower(seats[2], "T101", 1, false);
    Step(3);
    EXPECT_TRUE(Carries(near, aura->buff.get()));
    EXPECT_FALSE(Carries(far, aura->buff.get())) << "beyond the reach";
    // The hero's own tower form stands on the hero's cell, so distance cannot be what keeps the
    // aura from it.
    auto* form = dynamic_cast<HeroSkill1000*>(hero->autoAtkSkill.Get());
    ASSERT_TRUE(form && form->skillTower);
    EXPECT_FALSE(Carries(form->skillTower.Get(), aura->buff.get())) << "a tower of no class never takes it";
}

TEST_F(HeroTwoThreeSkillsTest, TheSkillModeWaitsForTheBattleAndLastsValue1SecondsOfGameTime) {
    Load(HeroClass::Hero2);
    // Here value1 is the length of the mode, 4 s, and value2 the length of the dazed buff, 6 s.
    auto* mode = Make<HeroSkill2001>(Asset("HS2001", SkillType::Cast, 4, 6, 0.5f, 25), 1, 0);
    ASSERT_TRUE(mode->skillTower);
    EXPECT_EQ(mode->skillTower->dazedBuff, mode->dazedBuff);
    EXPECT_EQ(mode->dazedBuff->dazedKind, 1);
    EXPECT_FLOAT_EQ(mode->dazedBuff->buffDuration, 6);
    // The battle has not begun yet, so the cast is refused; after Begin the same cast succeeds.
    EXPECT_FALSE(mode->CastSkill(HeroPosition()));
    Begin();
    ASSERT_TRUE(mode->CastSkill(HeroPosition()));
    EXPECT_TRUE(mode->skillTower->useSkill);
    SetTimeScale(0.5f);
    StepSeconds(7.9);  // 3.95 s of game time
    EXPECT_TRUE(mode->skillTower->useSkill);
    // The scale is still 0.5, so this adds 0.1 s of game time: 4.05 s in all, past the 4 s of the
    // mode.
    StepSeconds(0.2);
    EXPECT_FALSE(mode->skillTower->useSkill);
}

TEST_F(HeroTwoThreeSkillsTest, EachQuickNextRoundHealsOneHpAndGivesWholeEnergy) {
    Load(HeroClass::Hero3);
    Begin();
    // The fraction is dropped, not rounded: 30.9 gives 30 energy. The skill stays on the hero and
    // answers the event by itself.
    Make<HeroSkill3002>(Asset("HS3002", SkillType::PassiveSkill, 30.9f), 1, 1);
    // Two points are taken away so that the heal has room to show.
    const int hp = stage->GetHp() - 2;
    stage->SetHp(hp);
    const float energy = stage->Energy();
    ui->onQuickNextRoundUse.Raise();
    EXPECT_EQ(stage->GetHp(), hp + 1);
    EXPECT_FLOAT_EQ(stage->Energy(), energy + 30);
}

TEST_F(HeroTwoThreeSkillsTest, TheBloodRushAtOneHpLeadsToTheDefeatAndStillGivesTheBuff) {
    Load(HeroClass::Hero3);
    Begin();
    // Shield and protection are cleared so that the cost really takes the last health point.
    stage->Shield = 0;
    stage->hpProtect = false;
    stage->SetHp(1);
    // This tower stands before the skill is made; the cast reaches it at once, without waiting for
    // another tower to be added.
    Tower* tower = BuildOnSeat(0);
    ASSERT_NE(tower, nullptr);
    Step();
    auto* rush = Make<HeroSkill3001>(Asset("HS3001", SkillType::Cast, 0.5f, 6), 1, 0);
    ASSERT_TRUE(rush->CastSkill(HeroPosition()));
    EXPECT_EQ(stage->GetHp(), 0);
    EXPECT_TRUE(Carries(tower, rush->buff.get()));
    auto* form = dynamic_cast<HeroSkill1000*>(hero->autoAtkSkill.Get());
    EXPECT_TRUE(form && Carries(form->skillTower.Get(), rush->buff.get()));
    // The battle moves to its end: the revive offer or the defeat.
    for (int i = 0; i < 200 && stage->SettledEnd() == StageManager::BattleEnd::None; ++i)
        Step(1, 0.05);
    // The loop stops after 200 steps of 0.05 s at the latest, so None here means the battle did
    // not reach an end within 10 s.
    EXPECT_NE(stage->SettledEnd(), StageManager::BattleEnd::None);
    EXPECT_NE(stage->SettledEnd(), StageManager::BattleEnd::Win);
}

TEST_F(HeroTwoThreeSkillsTest, TheBloodRushCostIsTakenByTheShieldAndRefusedWhileProtected) {
    Load(HeroClass::Hero3);
    Begin();
    auto* rush = Make<HeroSkill3001>(Asset("HS3001", SkillType::Cast, 0.5f, 6), 1, 0);
    const int hp = stage->GetHp();
    stage->Shield = 1;
    ASSERT_TRUE(rush->CastSkill(HeroPosition()));
    // The cost is one point, and a shield of 1 takes it whole.
    EXPECT_EQ(stage->Shield, 0);
    EXPECT_EQ(stage->GetHp(), hp);
    stage->hpProtect = true;
    // Protection refuses the loss, not the cast: the skill still succeeds and health stays as it
    // was.
    ASSERT_TRUE(rush->CastSkill(HeroPosition()));
    EXPECT_EQ(stage->GetHp(), hp);
}

// One row gives the round, the shield before the loss, the growth per round as v2 and the damage
// expected on the enemy.
struct BacklashCase {
    const char* name;
    int round;
    int shield;
    float v2;
    float damage;
};

TEST_F(HeroTwoThreeSkillsTest, TheBacklashFiresOnEveryLossAlsoOneTheShieldTookWhole) {
    const BacklashCase cases[] = {
        {"round 1, no shield", 1, 0, 0.5f, 40},
        {"round 1, the shield took it whole", 1, 2, 0.5f, 40},
        {"round 3 with growth 0.5: twice value1", 3, 1, 0.5f, 80},
    };
    for (const BacklashCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row loads the stage again, so skills and enemies of the row before cannot add
        // damage.
        Load(HeroClass::Hero3);
        Begin(c.round);
        auto* form = dynamic_cast<HeroSkill1000*>(hero->autoAtkSkill.Get());
        ASSERT_TRUE(form && form->skillTower);
        // The hero's tower form is switched off so that its own attacks do not mix into the
        // measured damage.
        form->skillTower->GetGameObject().SetActive(false);
        // The health is far above the largest damage, so the enemy survives and the difference
        // shows the full hit.
        Enemy* enemy = SpawnAt(HeroPosition() + Vector3{0, 6, 0}, 10000);
        ASSERT_NE(enemy, nullptr);
        const float before = HpOf(enemy);
        Make<HeroSkill3003>(Asset("HS3003", SkillType::PassiveSkill, 40, c.v2, 0), 1, 2);
        stage->Shield = c.shield;
        const int hp = stage->GetHp();
        stage->SetHpChange(-1);
        EXPECT_EQ(stage->GetHp(), c.shield > 0 ? hp : hp - 1);
        // The damage is value1 x (1 + v2 x (round - 1)): 40 in round 1, and 40 x (1 + 0.5 x 2) =
        // 80 in round 3.
        EXPECT_FLOAT_EQ(before - HpOf(enemy), c.damage);
    }
}

TEST_F(HeroTwoThreeSkillsTest, TheUpgradeHealCountsUpgradesOnItsButtonAndHasNoCoolDown) {
    Load(HeroClass::Hero3);
    Begin();
    // value1 is the number of upgrades needed, here 3.
    auto* heal = Make<HeroSkill3004>(Asset("HS3004", SkillType::Cast, 3), 1, 3);
    ui->skl02->Init(heal);
    EXPECT_EQ(heal->ProgressText(), "0/3");
    Tower* tower = BuildOnSeat(0);
    const int hp = stage->GetHp() - 1;
    stage->SetHp(hp);
    for (int upgrade = 1; upgrade <= 4; ++upgrade) {
        // The event is raised by hand, so the tower itself keeps its level; the skill counts the
        // events.
        Global::OnTowerGrowUp.Raise(tower, 2);
        // The count stops at the target: the fourth upgrade leaves it at 3 and is not saved for
        // the next heal.
        EXPECT_EQ(heal->currCount, std::min(upgrade, 3));
        if (upgrade < 3) {
            EXPECT_FALSE(heal->CastSkill(HeroPosition()));
        }
    }
    ASSERT_TRUE(heal->CastSkill(HeroPosition()));
    EXPECT_EQ(stage->GetHp(), hp + 1);
    // A successful cast uses up the whole count, so the next heal needs three new upgrades.
    EXPECT_EQ(heal->ProgressText(), "0/3");
    // The asset does carry a cool-down, the fixture's default of 5, but this skill starts none:
    // the upgrades alone hold it back.
    EXPECT_FALSE(ui->skl02->IsCooling());
    EXPECT_EQ(hero->SkillIsCoolTime(3), 0);
}

TEST_F(HeroTwoThreeSkillsTest, AnUpgradeHealWithATargetOfZeroIsReadyAtOnceAndDividesByNothing) {
    Load(HeroClass::Hero3);
    Begin();
    auto* heal = Make<HeroSkill3004>(Asset("HS3004", SkillType::Cast, 0), 1, 3);
    ui->skl02->Init(heal);
    // The event comes without a tower, and the count, limited to the target of 0, does not rise.
    Global::OnTowerGrowUp.Raise(nullptr, 2);
    EXPECT_EQ(heal->currCount, 0);
    const int hp = stage->GetHp() - 1;
    stage->SetHp(hp);
    // A count of 0 already meets a target of 0, so the heal works without a single upgrade.
    EXPECT_TRUE(heal->CastSkill(HeroPosition()));
    EXPECT_EQ(stage->GetHp(), hp + 1);
}

}  // namespace
}  // namespace lf::test
