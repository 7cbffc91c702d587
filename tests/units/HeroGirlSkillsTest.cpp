/*
 * Tests the Girl's skills one at a time: a ball that jumps between enemies, a shield, a barrier
 * bonus and a timed boost of her auto-attack form. The fixture loads her with the profile's skills
 * at level 0, and each test makes its own from an asset with chosen values. Casts go through the
 * skill directly or through a hud button, and effects are read from the enemies' health, the stage
 * or the form. Casting needs a begun battle, while the shield and the bonus act as soon as they
 * are made.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/hud/Toucher.h"
#include "battle/hud/UIManager.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/records/TowerBuffInstance.h"
#include "tests/units/HeroStageFixture.h"
#include "towers/kinds/TowerHSAutoBase.h"
#include "units/enemies/Enemy.h"
#include "units/hero_skills/HeroSkill1000.h"
#include "units/hero_skills/HeroSkill1001.h"
#include "units/hero_skills/HeroSkill1002.h"
#include "units/hero_skills/HeroSkill1003.h"
#include "units/hero_skills/HeroSkill1004.h"

namespace lf::test {
namespace {

class HeroGirlSkillsTest : public HeroStageFixture {
  protected:
    // The base SetUp has to run first, since Load relies on what it prepares.
    void SetUp() override {
        HeroStageFixture::SetUp();
        // No skill of the profile: the tests make their own.
        Load(HeroClass::Girl, {{"HS1001", 0}, {"HS1002", 0}});
    }
};

TEST_F(HeroGirlSkillsTest, TheBallStrikesNearestFirstThenTheNearestUnstruckAndDealsItsRoundDamage) {
    Begin(4);
    // The hero's own form stays out of it.
    auto* form = dynamic_cast<HeroSkill1000*>(hero->autoAtkSkill.Get());
    // The form must exist before it can be switched off; left on, its shots would lower the
    // enemies' health and spoil both the order and the damage.
    ASSERT_TRUE(form && form->skillTower);
    form->skillTower->GetGameObject().SetActive(false);
    const Vector3 h = HeroPosition();
    // From the hero the nearest is a; from a it is b (c is farther); c last.
    Enemy* a = SpawnAt({h.x, h.y + 3, 0}, 10000);
    Enemy* b = SpawnAt({h.x + 3, h.y + 3, 0}, 10000);
    // From the hero, a is 3 away, b about 4.2 and c about 7.6. From a, b is 3 away and c is 5, so
    // the ball goes to b before c.
    Enemy* c = SpawnAt({h.x + 3, h.y + 7, 0}, 10000);
    ASSERT_TRUE(a && b && c);
    auto* ball = Make<HeroSkill1001>(Asset("HS1001", SkillType::Cast, 100, 0.5f));
    ASSERT_TRUE(ball->CastSkill(h));
    std::vector<Enemy*> order;
    std::map<Enemy*, float> before{{a, HpOf(a)}, {b, HpOf(b)}, {c, HpOf(c)}};
    // Finds the order by watching, frame by frame, whose health drops first. The limit of 300
    // frames ends the loop if an enemy is never struck, and the comparison below then fails.
    for (int frame = 0; frame < 300 && order.size() < 3; ++frame) {
        Step();
        for (Enemy* e : {a, b, c})
            if (HpOf(e) < before[e] && std::find(order.begin(), order.end(), e) == order.end())
                order.push_back(e);
    }
    EXPECT_EQ(order, (std::vector<Enemy*>{a, b, c}));
    // 100 x (0.5 x (4 - 1) + 1), once each.
    StepSeconds(2);
    // The extra 2 s give the ball time for a second strike; a loss of exactly 250 each shows there
    // was none.
    for (Enemy* e : {a, b, c})
        EXPECT_FLOAT_EQ(before[e] - HpOf(e), 250) << e->GetGameObject().Name();
}

TEST_F(HeroGirlSkillsTest, TheBallWithNoEnemyAboutIsRefusedAndLeavesTheButtonReady) {
    Begin();
    auto* ball = Make<HeroSkill1001>(Asset("HS1001", SkillType::Cast, 100, 0.5f, 0, 8));
    ui->skl01->Init(ball);
    ui->skl01->OnBtnClick();
    EXPECT_FALSE(ui->skl01->IsCooling());
    EXPECT_EQ(hero->SkillIsCoolTime(0), 0);
    // Despite its name, isCoolDown is true when the skill is ready to cast, as it is here after
    // the refusal.
    EXPECT_TRUE(ball->isCoolDown);
    // With an enemy in reach the same button casts and cools for the asset's 8 s of game time.
    SpawnAt(HeroPosition() + Vector3{2, 0, 0}, 10000);
    ui->skl01->OnBtnClick();
    EXPECT_TRUE(ui->skl01->IsCooling());
    StepSeconds(7.9);
    EXPECT_TRUE(ui->skl01->IsCooling());
    StepSeconds(0.2);
    EXPECT_FALSE(ui->skl01->IsCooling());
}

TEST_F(HeroGirlSkillsTest, TheShieldIsValue1CutToAWholeNumber) {
    Make<HeroSkill1002>(Asset("HS1002", SkillType::PassiveSkill, 3.7f));
    // The fraction is dropped, not rounded: 3.7 gives 3, where rounding would give 4.
    EXPECT_EQ(stage->Shield, 3);
}

struct LevelCase {
    const char* name;
    int level;
    int shield;
    float barrierBonus;
    bool logged;
};

TEST_F(HeroGirlSkillsTest, NumberedSkillsReadTheFirstEntryAtLevelZeroWithALogLineAndTheLastPastTheList) {
    const LevelCase cases[] = {
        {"level 0: the first entry, logged", 0, 1, 0.1f, true},
        {"level 2: its own entry", 2, 2, 0.2f, false},
        {"level 9: past the list, the last", 9, 3, 0.3f, false},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The bonus is set back to 0, so each case reads only its own. The shield is not reset,
        // yet must read 1, 2, 3 and not the running sums 1, 3, 6.
        stage->barrierEnegryBuff = 0;
        auto shield = Asset("HS1002", SkillType::PassiveSkill, 0);
        shield->value1List = {1, 2, 3};
        // Levels count from 1: level 2 reads the second entry, 2. Level 9 stops at the third and
        // last, 3.
        Make<HeroSkill1002>(shield, c.level, 1);
        EXPECT_EQ(stage->Shield, c.shield);
        auto bonus = Asset("HS1003", SkillType::PassiveSkill, 0);
        bonus->value1List = {0.1f, 0.2f, 0.3f};
        Make<HeroSkill1003>(bonus, c.level, 2);
        EXPECT_FLOAT_EQ(stage->barrierEnegryBuff, c.barrierBonus);
        EXPECT_EQ(log.Count("the first entry serves", LogType::Warning) > 0, c.logged);
    }
}

TEST_F(HeroGirlSkillsTest, TheBoostWaitsForTheBattleAndEndsWithItsDurationOnGameTime) {
    auto* boost = Make<HeroSkill1004>(Asset("HS1004", SkillType::Cast, 0.3f, 4, 0.5f, 20), 1, 3);
    TowerHSAutoBase* form = boost->hs1000 ? boost->hs1000->skillTower.Get() : nullptr;
    ASSERT_NE(form, nullptr);
    // Refused before the battle begins, and without a cool-down, so the later cast is still
    // possible.
    EXPECT_FALSE(boost->CastSkill(HeroPosition()));
    EXPECT_EQ(hero->SkillIsCoolTime(3), 0);
    Begin();
    const float interval = form->attackInterval;
    ASSERT_TRUE(boost->CastSkill(HeroPosition()));
    EXPECT_TRUE(form->attackReady);
    EXPECT_LT(form->attackInterval, interval);
    // Paused, the boost holds; on game time it ends after its 4 s.
    SetTimeScale(0);
    StepSeconds(6);
    // The 6 s spent paused exceed the boost's 4 s, so a boost running on real time would have
    // ended by now.
    EXPECT_LT(form->attackInterval, interval);
    SetTimeScale(1);
    StepSeconds(3.9);
    EXPECT_LT(form->attackInterval, interval);
    StepSeconds(0.2);
    // The interval returns to the value read before the cast.
    EXPECT_FLOAT_EQ(form->attackInterval, interval);
}

}  // namespace
}  // namespace lf::test
