/*
 * Tests how a hero's auto-attack skill becomes a tower, the form, which stands on the hero's cell
 * with an attack worked out from the skill's asset and the hero's level. A test loads a hero, lets
 * the helper anchor it and make the skill, then compares the skill's own tower data with the tower
 * the roster reports for that cell. The last test goes through Hero::Init instead, with the skills
 * locked. Load has to come first, because the helper works on the hero and roster it leaves
 * behind.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "profile/SaveData.h"
#include "tests/units/HeroStageFixture.h"
#include "towers/core/TowerManager.h"
#include "towers/kinds/TowerHSAuto1.h"
#include "towers/kinds/TowerHSAuto2.h"
#include "units/hero/Hero.h"
#include "units/hero_skills/HeroSkill1000.h"
#include "units/hero_skills/HeroSkill2000.h"
#include "units/hero_skills/HeroSkill3000.h"

namespace lf::test {
namespace {

class HeroAutoAttackTest : public HeroStageFixture {
  protected:
    // The auto-attack of kind K with these entry-0 values, built with the hero standing on an empty seat.
    template <class K>
    K* BuildOnEmptySeat(const std::string& id, std::vector<float> v1, std::vector<float> v2, float v3,
                        int skillLevel = 1) {
        auto asset = Asset(id, SkillType::PassiveSkill, 0, 0, v3);
        asset->value1List = std::move(v1);
        asset->value2List = std::move(v2);
        // The form is expected on this cell as soon as Make returns, so the anchor has to be set
        // before it. at(0) throws if the stage has no empty seat.
        hero->v3Anchor = roster->GetTotalEmptySeat().at(0);
        return Make<K>(asset, skillLevel, -1);
    }
};

struct AttackCase {
    const char* name;
    int heroLevel;
    std::vector<float> v1, v2;
    int skillLevel;
    // The expected attack. In the third case, reading the second entries for skill level 2 would
    // give 50 + 50 x 1 = 100; the 12 shows that entry 0 serves whatever the skill's level.
    float attack;
};

TEST_F(HeroAutoAttackTest, TheFormsAttackIsValue1PlusValue2TimesTheHeroLevelAtEveryTowerLevel) {
    const AttackCase cases[] = {
        {"level 1: 10 + 2 x 1", 1, {10}, {2}, 1, 12},
        {"level 7: 10 + 2 x 7", 7, {10}, {2}, 1, 24},
        {"the skill's own level plays no part", 1, {10, 50}, {2, 50}, 2, 12},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load(HeroClass::Girl, {}, c.heroLevel);
        auto* skill = BuildOnEmptySeat<HeroSkill1000>("HS1000", c.v1, c.v2, 0.05f, c.skillLevel);
        ASSERT_TRUE(skill->towerData);
        EXPECT_EQ(skill->towerData->atkValue1List, (std::vector<float>{c.attack, c.attack, c.attack}));
        ASSERT_TRUE(skill->skillTower);
        EXPECT_NE(dynamic_cast<TowerHSAuto1*>(skill->skillTower.Get()), nullptr);
        Tower* onCell = nullptr;
        ASSERT_TRUE(roster->GetTowerFormSeat(hero->v3Anchor, onCell));
        EXPECT_EQ(onCell, skill->skillTower.Get());
        if (c.heroLevel == 1) {
            // The hero-level bonus of every tower and the form's wave buff apply on top.
            const TowerHSAutoBase& f = *skill->skillTower;
            // The two bonuses multiply and a missing buff counts as 0. For example, attack 12 with
            // bonuses of 0.1 and 0.5 gives 12 x 1.1 x 1.5 = 19.8, not 12 x 1.6 = 19.2.
            EXPECT_FLOAT_EQ(f.damage,
                            c.attack * (1 + f.baseAtkUp) * (1 + (f.buff ? f.buff->buffStrength : 0)));
        }
        // The battle's copy took the attack; the shared configuration keeps its own.
        auto shared = ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/HS1000");
        ASSERT_TRUE(shared);
        // Tells the two apart only while the configured first attack is neither 12 nor 24, the
        // attacks of the cases.
        EXPECT_NE(shared->atkValue1List.front(), c.attack);
    }
}

TEST_F(HeroAutoAttackTest, OnlyTheGirlsFormTakesValue3AsItsWaveGrowthAndEachFormIsItsHerosClass) {
    Load(HeroClass::Girl);
    auto* girl = BuildOnEmptySeat<HeroSkill1000>("HS1000", {10}, {2}, 0.777f);
    ASSERT_TRUE(girl->skillTower);
    EXPECT_FLOAT_EQ(girl->skillTower->roundUp, 0.777f);
    EXPECT_EQ(girl->skillTower->hero.Get(), hero);
    EXPECT_EQ(girl->skillTower->CurrFace, hero->Face);

    Load(HeroClass::Hero2);
    auto* second = BuildOnEmptySeat<HeroSkill2000>("HS2000", {10}, {2}, 0.777f);
    ASSERT_NE(second->Form(), nullptr);
    // The asset carried 0.777 here too, so a different growth means value3 did not reach this
    // form.
    EXPECT_NE(second->skillTower->roundUp, 0.777f);

    Load(HeroClass::Hero3);
    auto* third = BuildOnEmptySeat<HeroSkill3000>("HS3000", {10}, {2}, 0.777f);
    ASSERT_NE(dynamic_cast<TowerHSAuto1*>(third->skillTower.Get()), nullptr);
    EXPECT_NE(third->skillTower->roundUp, 0.777f);
}

TEST_F(HeroAutoAttackTest, WithSkillsLockedTheFormIsStillBuiltAndNoSkillIsSetUp) {
    Load(HeroClass::Girl);
    Hero* locked = GameObject::Create("LockedHero")->AddComponent<Hero>();
    locked->AutoAtk = Asset("HS1000", SkillType::PassiveSkill, 10, 2, 0);
    // The locked hero gets the loaded hero's skill list, so that the empty skills at the end come
    // from the lock and not from a hero without a list.
    locked->skillList = hero->skillList;
    const Vector3Int cell = roster->GetTotalEmptySeat().at(0);
    std::vector<std::string> towers;
    locked->Init(cell, TowerFace::Right, true, 0, towers);
    Tower* form = nullptr;
    ASSERT_TRUE(roster->GetTowerFormSeat(cell, form));
    EXPECT_NE(dynamic_cast<TowerHSAuto1*>(form), nullptr);
    EXPECT_TRUE(locked->skills.empty());
}

}  // namespace
}  // namespace lf::test
