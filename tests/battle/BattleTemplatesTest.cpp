/*
 * Registers the battle's templates from code, loads some of them back by bundle and name, and
 * checks the parts that can be looked up on the resulting objects. Each test calls RegisterAll
 * itself before it loads anything. They run on the plain engine fixture, so no stage or scene is
 * involved.
 */
#include <string>

#include "battle/board/BattleLayers.h"
#include "battle/board/BattleTemplates.h"
#include "battle/board/EffectTemplates.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/EngineTest.h"

namespace {

using BattleTemplatesTest = lf::test::EngineTest;

TEST_F(BattleTemplatesTest, ATowerHasItsRangeTriggerArtPlinthHintAndMuzzle) {
    BattleTemplates::RegisterAll();
    lf::Ref<lf::GameObject> tower = lf::AssetStore::LoadTemplate("ABPrefab/Tower/T104", "TowerPrefab");
    // Asserted rather than expected, because everything after it dereferences the tower.
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->Tag(), "Tower");
    EXPECT_EQ(tower->Layer(), BattleLayers::Tower);
    auto* range = tower->GetComponent<lf::CircleCollider2D>();
    ASSERT_TRUE(range);
    EXPECT_TRUE(range->IsTrigger());
    for (const char* child : {"Puppet", "Stack", "Shadow", "Tips", "FirePosition"})
        EXPECT_TRUE(tower->GetTransform().Find(child)) << child;
    auto* puppet =
        tower->GetTransform().Find("Puppet")->GetGameObject().GetComponent<lf::SkeletonAnimation>();
    // Covers both the component and its data, as the animation lookup goes through the two
    // pointers.
    ASSERT_TRUE(puppet && puppet->GetSkeletonData());
    EXPECT_TRUE(puppet->GetSkeletonData()->FindAnimation("attack"));
    // Its projectiles and effects, under the names its configuration gives.
    for (const char* name : {"Bullet", "BulletHit", "BulletHead", "BulletOther1"})
        EXPECT_TRUE(lf::AssetStore::LoadTemplate("ABPrefab/Tower/T104", name)) << name;
    // Catches problems that were only logged while the templates were built and loaded, without
    // making a load return null.
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(BattleTemplatesTest, AnEnemyHasItsBoxSkeletonAndHealthBarPoint) {
    BattleTemplates::RegisterAll();
    lf::Ref<lf::GameObject> turtle = lf::AssetStore::LoadTemplate("ABPrefab/Enemy/3", "Enemy");
    ASSERT_TRUE(turtle);
    EXPECT_EQ(turtle->Tag(), "Enemy");
    EXPECT_EQ(turtle->Layer(), BattleLayers::IUnit);
    EXPECT_TRUE(turtle->GetComponent<lf::BoxCollider2D>());
    // The path walks two levels, so the bar has to sit under its root and not directly under the
    // enemy.
    EXPECT_TRUE(turtle->GetTransform().Find("HpBarRoot/HpBar"));
    auto* skeleton =
        turtle->GetTransform().Find("Skeleton")->GetGameObject().GetComponent<lf::SkeletonAnimation>();
    ASSERT_TRUE(skeleton && skeleton->GetSkeletonData());
    EXPECT_TRUE(skeleton->GetSkeletonData()->FindAnimation("defend_in"));
    // Skins are looked up by text, the same form in which a stage's skinID is written.
    EXPECT_TRUE(skeleton->GetSkeletonData()->HasSkin("2"));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(BattleTemplatesTest, HeroesAndTheSharedEffectsAreBuilt) {
    BattleTemplates::RegisterAll();
    for (const char* hero : {"Girl", "Hero2", "Hero3", "Hero4", "Hero5"}) {
        // The template name is the same for all five heroes; only the bundle tells them apart.
        lf::Ref<lf::GameObject> go =
            lf::AssetStore::LoadTemplate(std::string("ABPrefab/Hero/") + hero, "HeroPrefab");
        ASSERT_TRUE(go) << hero;
        EXPECT_EQ(go->Tag(), "Hero");
    }
    // Checks registration alone: no effect is loaded here, so a name in the list without a
    // template fails, but a faulty build would not.
    for (std::string_view effect : EffectTemplates::kNames)
        EXPECT_TRUE(lf::AssetStore::HasTemplate(EffectTemplates::kBundle, effect)) << effect;
    // The engine's layer table and the battle's constant have to agree on the number, or lookups
    // by name and by constant would reach different layers.
    EXPECT_EQ(lf::LayerMask::NameToLayer("IUnit"), BattleLayers::IUnit);
}

}  // namespace
