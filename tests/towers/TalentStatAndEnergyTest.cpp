// The stat talents (one shared buff, the statistics panel) and the energy talents (per kill, per
// barrier, per wave) on towers of the headless battle scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/records/TowerBuffInstance.h"
#include "profile/SaveData.h"
#include "tests/towers/TalentFixture.h"
#include "towers/talents/TowerTalent1001.h"
#include "towers/talents/TowerTalent1003.h"
#include "towers/talents/TowerTalent1015.h"
#include "towers/talents/TowerTalent1017.h"
#include "towers/talents/TowerTalent1021.h"

namespace {

using lf::test::FakeUnit;

using TalentStatAndEnergyTest = lf::test::TalentFixture;

TEST_F(TalentStatAndEnergyTest, TwoTowersCarryingAStatTalentShareOneBuffAtThePlayersLevel) {
    MakeStage(0);
    auto atk = MakeTalent<TowerTalent1001>("TTW102", {0.1f, 0.2f, 0.3f});
    General(atk, 2);
    Tower* a = Place({0, 0, 0});
    Tower* b = Place({3, 0, 0});
    ASSERT_TRUE(atk->buff);
    EXPECT_FLOAT_EQ(atk->buff->buffStrength, 0.2f);
    EXPECT_EQ(a->buffList, (std::vector<std::shared_ptr<TowerBuffInstance>>{atk->buff}));
    EXPECT_EQ(b->buffList, a->buffList) << "the same record, once on each";
    EXPECT_FLOAT_EQ(a->damage, 12) << "10 x (1 + 0.2), not doubled by the second tower";
    EXPECT_FLOAT_EQ(b->damage, 12);
    EXPECT_EQ(atk->talentLv, 2);
    ASSERT_EQ(stage->talentList.size(), 1u) << "registered once with the battle";
    atk->ResetValue();
    EXPECT_FALSE(atk->buff);
    EXPECT_EQ(atk->talentLv, -1);
}

// Talents attach only to the player's towers: a tower of class None or of an "HS" id (the hero's forms and
// skill towers) takes none, whether general, special or of its class.
TEST_F(TalentStatAndEnergyTest, NoTalentsOnATowerOfClassNoneOrOfAnHSId) {
    struct Case {
        const char* id;
        TowerClass towerClass;
        std::size_t buffs;
    } cases[] = {
        {kId, TowerClass::Flower, 3},
        {kId, TowerClass::None, 0},
        {"HS4003", TowerClass::Flower, 0},
        {"HS1000", TowerClass::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + std::string(" of class ") + std::to_string(static_cast<int>(c.towerClass)));
        TearDown();
        SetUp();
        MakeStage(0);
        auto general = MakeTalent<TowerTalent1001>("TTW102", {0.1f});
        auto special = MakeTalent<TowerTalent1001>("TTW103", {0.1f});
        auto ofClass = MakeTalent<TowerTalent1001>("TTW104", {0.1f});
        General(general, 1);
        Special(c.id, special, 1);
        Class(c.towerClass, ofClass, 1);
        Tower* tower = Place({0, 0, 0}, c.id, c.towerClass);
        ASSERT_NE(tower, nullptr);
        EXPECT_EQ(tower->buffList.size(), c.buffs);
        EXPECT_FLOAT_EQ(tower->damage, c.buffs ? 10 * 1.3f : 10);
        if (!c.buffs) {
            EXPECT_EQ(general->talentLv, -1) << "never attached";
            EXPECT_TRUE(stage->talentList.empty());
        }
    }
}

TEST_F(TalentStatAndEnergyTest, TheStatisticsPanelAddsAStatTalentsValueOnlyAboveLevelZero) {
    auto crit = MakeTalent<TowerTalent1003>("TTW105", {0.01f, 0.02f, 0.03f});
    TalentStatistical sums;
    crit->StatisticalValue(sums, 0);
    EXPECT_FLOAT_EQ(sums.critValue, 0);
    crit->StatisticalValue(sums, 3);
    EXPECT_FLOAT_EQ(sums.critValue, 0.03f);
    EXPECT_FLOAT_EQ(sums.atkValue + sums.speedValue + sums.critDamageValue + sums.rangeValue, 0);
    // The roster sums the general talents of the game's catalogue when the battle begins; a class
    // talent (TTW203: Flower attack) is not summed.
    float shown[5] = {-1, -1, -1, -1, -1};
    roster->steps.DisplayTalentStatisticalPanel.Register(
        [&shown](float atkSum, float speed, float critSum, float critDamage, float rangeSum) {
            const float got[5] = {atkSum, speed, critSum, critDamage, rangeSum};
            std::copy(std::begin(got), std::end(got), shown);
        });
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SaveTalentWallLevel("TTW102", 2, false);  // attack: 0.04 at level 2
    SaveData::SaveTalentWallLevel("TTW105", 3, false);  // crit: 0.03 at level 3
    SaveData::SaveTalentWallLevel("TTW203", 5, false);
    roster->Init(HeroClass::None);
    EXPECT_FLOAT_EQ(shown[0], 0.04f);
    EXPECT_FLOAT_EQ(shown[1], 0);
    EXPECT_FLOAT_EQ(shown[2], 0.03f);
    EXPECT_FLOAT_EQ(shown[3], 0);
    EXPECT_FLOAT_EQ(shown[4], 0);
}

TEST_F(TalentStatAndEnergyTest, EnergyPerKillRaisesOnlyTheCarryingTowersKills) {
    MakeStage(0);
    Class(TowerClass::Flower, MakeTalent<TowerTalent1015>("TTW201", {0.25f}), 1);
    Class(TowerClass::Flower, MakeTalent<TowerTalent1021>("TTW202", {0.5f}), 1);
    Tower* carrier = Place({0, 0, 0}, kId, TowerClass::Flower);
    Tower* other = Place({3, 0, 0}, kId, TowerClass::Vegetable);
    EXPECT_FLOAT_EQ(carrier->enemyEnergyBuff, 0.25f);
    EXPECT_FLOAT_EQ(carrier->barrierEnergyBuff, 0.5f);
    EXPECT_FLOAT_EQ(other->enemyEnergyBuff, 0);
    FakeUnit* first = MakeEnemy({0, 1, 0});
    first->config.energyGet = 8;
    carrier->UnitBeKill(first->GetHitPosition(), first);
    EXPECT_FLOAT_EQ(stage->Energy(), 10);
    FakeUnit* second = MakeEnemy({3, 1, 0});
    second->config.energyGet = 8;
    other->UnitBeKill(second->GetHitPosition(), second);
    EXPECT_FLOAT_EQ(stage->Energy(), 18);
}

TEST_F(TalentStatAndEnergyTest, EnergyPerWaveIsPaidOncePerNewWaveHoweverManyTowersCarryIt) {
    auto wave = MakeTalent<TowerTalent1017>("TTW103", {5, 8, 11});
    General(wave, 3);
    MakeStage(0);
    for (int x = 0; x < 5; ++x)
        PlaceOnly({2 * x, 0, 0});
    Step(2);
    EXPECT_FLOAT_EQ(stage->Energy(), 0) << "nothing for the first wave";
    stage->OnRoundChange1017.Raise(2);
    EXPECT_FLOAT_EQ(stage->Energy(), 11) << "five carrying towers, paid once";
    stage->OnRoundChange1017.Raise(3);
    EXPECT_FLOAT_EQ(stage->Energy(), 22);
    EXPECT_EQ(wave->GetMainDescr(3, 5, true), wave->GetMainDescr(3, 5, false)) << "plain numbers";

    // The battle ends (its controller goes, resetting its talents); a second battle subscribes again.
    lf::DestroyImmediate(&stage->GetGameObject());
    EXPECT_EQ(wave->talentLv, -1);
    MakeStage(0);
    EXPECT_TRUE(stage->OnRoundChange1017.Empty());
    PlaceOnly({0, 2, 0});
    PlaceOnly({2, 2, 0});
    Step(2);
    stage->OnRoundChange1017.Raise(2);
    EXPECT_FLOAT_EQ(stage->Energy(), 11);
}

TEST_F(TalentStatAndEnergyTest, EnergyPerWaveGivesNothingInABattleOfOneWave) {
    General(MakeTalent<TowerTalent1017>("TTW103", {5}), 1);
    MakeStage(0);
    Place({0, 0, 0});
    // One wave: the controller never moves on to a next wave, so the event is never raised.
    StepSeconds(5);
    EXPECT_FLOAT_EQ(stage->Energy(), 0);
    EXPECT_EQ(stage->OnRoundChange1017.Count(), 1u);
}

}  // namespace
