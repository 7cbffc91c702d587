#include <string>

#include "battle/board/Barrier.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/records/MapPoint.h"
#include "foundation/records/PropType.h"
#include "profile/SaveData.h"
#include "tests/units/ItemSkillFixture.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"
#include "units/hero/Hero.h"
#include "units/props/ItemSkill02.h"

namespace lf::test {
namespace {

class ItemSkill02Test : public ItemSkillFixture {
  protected:
    // The bomb prop with `count` left; the stage's prop cell at (2, 0).
    ItemSkill02* Bomb(int count) {
        SaveData::SavePropCount(PropType::PropTwo, count);
        stage->item102Position = {2, 0, 0};
        ItemSkill::SetUpBattleProps(*stage, false);
        return stage->GetGameObject().GetComponent<ItemSkill02>();
    }
    // An enemy standing at (x, 0) with `hp` health.
    Enemy* EnemyAt(float x, float hp, bool boss = false) {
        EnemyConfig e = Entry(hp, 0);
        e.isBoss = boss;
        Enemy* unit = Spawn(e, {{x, 0, 0, 0}, {x + 100, 0, 0, 0}});
        if (unit) unit->GetTransform().SetPosition({x, 0, unit->GetTransform().Position().z});
        return unit;
    }
    // A one-cell barrier at (x, 0) with `hp` and the energy of level 1.
    Barrier* BarrierAt(float x, int hp) {
        GameObject* go = GameObject::Create("Barrier");
        go->SetTag("Barrier");
        go->SetLayer(BattleScene::kLayerIUnit);
        go->GetTransform().SetPosition({x, 0, 0});
        go->AddComponent<BoxCollider2D>()->SetTrigger(true);
        auto* barrier = go->AddComponent<Barrier>();
        barrier->Init(0, 1, {static_cast<int>(x), 0, 0}, Barrier::SingleBreak(),
                      MapPoint(MapMain::Barrier, 1, 0, 1, 1), static_cast<float>(hp));
        return barrier;
    }
    static float Health(IUnit* u) {
        float hp = 0, full = 0, shield = 0;
        u->GetHp(hp, full, shield);
        return hp;
    }
};

TEST_F(ItemSkill02Test, TheBlastDealsTheTableToBossOrdinaryEnemyAndBarrierAndPaysItsKills) {
    ItemSkill02* bomb = Bomb(1);
    ASSERT_NE(bomb, nullptr);
    Enemy* boss = EnemyAt(2.5f, 10000, true);
    Enemy* tough = EnemyAt(1.5f, 200000);
    Enemy* weak = EnemyAt(3, 50);
    Enemy* outside = EnemyAt(5, 50);
    Barrier* wall = BarrierAt(2, 1000);
    Barrier* chest = BarrierAt(1, 100);
    ASSERT_TRUE(boss && tough && weak && outside && wall && chest);
    const Ref<Enemy> weakRef(weak);
    const Ref<Barrier> chestRef(chest);
    const float chestEnergy = static_cast<float>(chest->GetBarrierEnergy());
    // The boss's arrival holds the board for 3 s of real time.
    StepSeconds(3.1);
    ASSERT_TRUE(bomb->CastSkill({0, 0, 0}));
    ASSERT_NE(bomb->bombNow, nullptr);
    EXPECT_EQ(bomb->bombNow->GetTransform().Position().x, 2);
    const float energy = stage->Energy();
    // The enemies stand on the bomb: the next step sets it off, 0.25 s later it blows.
    Step(5);
    EXPECT_FLOAT_EQ(Health(boss), 10000);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Health(boss), 10000 - kBombBoss);
    EXPECT_FLOAT_EQ(Health(tough), 200000 - ItemSkill02::kOrdinaryDamage);
    EXPECT_TRUE(!weakRef || weakRef->IsDead());
    EXPECT_FLOAT_EQ(Health(outside), 50);
    EXPECT_FLOAT_EQ(Health(wall), 1000 - kBombBarrier);
    EXPECT_TRUE(!chestRef || chestRef->IsDead());
    // The weak enemy's energy (10) and the broken barrier's energy (its level's, 0 without the tuning
    // asset here) are paid.
    EXPECT_FLOAT_EQ(stage->Energy(), energy + 10 + chestEnergy);
    EXPECT_FALSE(bomb->bombNow->ActiveSelf());
    EXPECT_TRUE(bomb->bombEffect->ActiveSelf());
}

TEST_F(ItemSkill02Test, ABombThatCannotBeLaidRefusesBeforeItSpends) {
    ItemSkill02* bomb = Bomb(3);
    ASSERT_TRUE(bomb->CastSkill({0, 0, 0}));
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropTwo), 2);
    // A bomb still waits on the board.
    hero->SetItemCooldown(1, 0);
    EXPECT_FALSE(bomb->CastSkill({0, 0, 0}));
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropTwo), 2);
    EXPECT_TRUE(log.Contains("嘟嘟嘟"));
    // Once it has gone off, the next one is laid.
    EnemyAt(2, 100000);
    StepSeconds(0.5);
    ASSERT_FALSE(bomb->BombWaits());
    EXPECT_TRUE(bomb->CastSkill({0, 0, 0}));
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropTwo), 1);
}

TEST_F(ItemSkill02Test, WithoutItsTemplateTheBombSpendsNothing) {
    WriteProp(2, {{"bombPrefab", "ABPrefab/Item/Common/NoSuchBomb"}});
    ItemSkill02* bomb = Bomb(3);
    ASSERT_NE(bomb, nullptr);
    EXPECT_FALSE(bomb->CastSkill({0, 0, 0}));
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropTwo), 3);
}

}  // namespace
}  // namespace lf::test
