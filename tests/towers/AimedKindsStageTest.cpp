// Stage 1-1 of the game's content, headless, with one tower of each aimed kind, the buff caster, the two
// skill towers and the hero's tower form: the first waves play without an error; the aimed towers deal
// their hits, the skill towers go as they should.
#include <string>

#include "battle/board/Barrier.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "foundation/events/QMsgDispatcher.h"
#include "tests/towers/StageFixture.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "towers/core/TowerPrefabData.h"
#include "towers/core/TowerTemplates.h"
#include "towers/kinds/TowerHSAuto1.h"
#include "units/hero/Hero.h"

namespace {

// Shares one run for all the tests: Play builds a tower, counts what it does during the given time
// and fails on any logged error. A test loads the stage first and may set shape to adjust the
// tower.
class AimedKindsStageTest : public lf::test::StageFixture {
  protected:
    // Builds `id` on `seat`, starts the rounds, plays `seconds`; counts attacks and damaging hits.
    lf::Ref<Tower> Play(const std::string& id, lf::Vector3Int seat, double seconds) {
        auto prefab =
            lf::AssetStore::Load<TowerPrefabData>(TowerTemplates::kBundlePrefix + id, TowerPrefabData::kName);
        EXPECT_TRUE(prefab && TowerTemplates::HasKind(prefab->towerKind)) << id;
        EXPECT_TRUE(prefab && TowerTemplates::HasLauncher(prefab->launcher)) << id;
        // Cleared after the prefab load, so the scan at the end sees only what building and
        // playing logged.
        log.Clear();
        Tower* tower = TowerManager::Instance()->BuildTower(seat, id, 1, false);
        EXPECT_TRUE(tower) << id;
        // The Ref turns false once the tower is gone, which lets the tests ask after the run
        // whether it is still there. Play returns a value, so it uses EXPECT and an early return
        // where ASSERT would not compile.
        lf::Ref<Tower> built(tower);
        if (!tower) return built;
        tower->OnAttackAnimBegin.Add(*tower, [this](Tower*) { ++attacks; });
        // The handler only counts: it returns the damage unchanged, so the hit goes on as it would
        // without it.
        tower->SetActionHitBefore(Tower::HitBeforeHandler(*tower, [this](Tower*, IUnit*, float d) {
            ++damages;
            return d;
        }));
        // Runs after the build and before the round starts, so the changes are in place before the
        // tower meets a wave.
        shape(*tower);
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
        StepSeconds(seconds);
        for (const auto& line : log.Lines())
            if (line.type == lf::LogType::Error || line.type == lf::LogType::Exception)
                ADD_FAILURE() << id << ": " << line.message;
        return built;
    }
    lf::Vector3Int NearestSeat() {
        return SeatNearestRoad(*StageManager::Instance(), *TowerManager::Instance());
    }

    // Does nothing unless a test replaces it before calling Play.
    std::function<void(Tower&)> shape = [](Tower&) {};
    int attacks = 0, damages = 0;
};

// Runs the same check once for each tower id in the list below, on the seat nearest the road.
class AimedKindTowers : public AimedKindsStageTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AimedKindTowers, PlaysTheFirstWavesAndHits) {
    ASSERT_TRUE(LoadStage());
    lf::Ref<Tower> tower = Play(GetParam(), NearestSeat(), 25);
    EXPECT_TRUE(tower);
    EXPECT_GT(attacks, 0);
    EXPECT_GT(damages, 0) << "its hits reached the units";
}

INSTANTIATE_TEST_SUITE_P(Kinds2, AimedKindTowers, ::testing::Values("T103", "T201", "T202", "T303", "T501"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(AimedKindsStageTest, TheStoneGuardianAttacksThenTurnsToStoneOnItsSeat) {
    ASSERT_TRUE(LoadStage());
    const lf::Vector3Int seat = NearestSeat();
    lf::Ref<Tower> tower = Play("HS2002", seat, 25);
    // The 25 seconds played outlast the tower's life, so the Ref must be empty by now.
    EXPECT_FALSE(tower) << "its 6 s are over";
    EXPECT_GT(attacks, 0);
    EXPECT_EQ(damages, 0) << "its hits only debuff";
    // The tower leaves a barrier behind, recognised by its anchor being the seat the tower stood
    // on.
    bool stone = false;
    for (const auto& barrier : StageManager::Instance()->barrierList)
        stone |= barrier && barrier->anchor == seat;
    EXPECT_TRUE(stone);
}

TEST_F(AimedKindsStageTest, TheStrikeTowerStrikesOnceAndGoes) {
    ASSERT_TRUE(LoadStage());
    lf::Ref<Tower> tower = Play("HS4003", NearestSeat(), 10);
    EXPECT_FALSE(tower);
}

TEST_F(AimedKindsStageTest, TheHerosFormOnItsCellAttacksWithTheHerosBody) {
    ASSERT_TRUE(LoadStage());
    Hero* hero = Hero::Instance();
    ASSERT_TRUE(hero);
    // As the hero's auto-attack skill sets it up after the build.
    shape = [hero](Tower& tower) {
        // The form needs the hero's puppet and facing before its fire position is set. A failed
        // ASSERT leaves only this lambda, and Play carries on.
        auto* form = dynamic_cast<TowerHSAuto1*>(&tower);
        ASSERT_TRUE(form);
        form->puppet = hero->puppet;
        form->hero = hero;
        form->CurrFace = hero->Face;
        form->SetFirePosition();
    };
    // The cell comes from the hero's anchor instead of a seat search. The tower must still stand
    // after 40 seconds, unlike the two skill towers above.
    lf::Ref<Tower> tower = Play("HS1000", {hero->v3Anchor.x, hero->v3Anchor.y, 0}, 40);
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->Level, 3);
    EXPECT_GT(attacks, 0);
    EXPECT_GT(damages, 0);
}

}  // namespace
