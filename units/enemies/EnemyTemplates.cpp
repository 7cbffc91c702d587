/*
 * Registers a build function for each enemy kind and, when one is called, assembles that kind's
 * unit object from its prefab data. RegisterAll defines the layers and registers the skeleton
 * loader before any builder is registered, as BuildEnemy relies on both. The kind id is the link
 * between the steps: KindIds finds it, the builder keeps it, and BuildEnemy loads the data by it.
 */
#include "units/enemies/EnemyTemplates.h"

#include <memory>

#include "battle/board/BattleLayers.h"
#include "battle/board/BattleTemplates.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDataLoader.h"
#include "foundation/records/AssetRef.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyPrefabData.h"

namespace {

using lf::GameObject;

// The unit's behaviour: the Enemy component with `prefab.deadPrefab` as its death effect (its health bar
// is the battle's "BloodUI", taken on first need). The kinds whose `enemyClass` names a unit of their own
// (EnemyReborner, EnemyTurtle) walk as plain units until those classes come.
void AddUnitComponents(GameObject* unit, const EnemyPrefabData& prefab) {
    auto* enemy = unit->AddComponent<Enemy>();
    AssetRef dead;
    // When the text does not split into bundle and name, the component keeps its own deadPrefab.
    if (AssetRef::Split(prefab.deadPrefab, dead))
        enemy->deadPrefab = lf::AssetStore::LoadTemplate(dead.bundle, dead.name);
}

GameObject* BuildEnemy(const std::string& id) {
    auto prefab =
        lf::AssetStore::Load<EnemyPrefabData>(EnemyTemplates::kBundlePrefix + id, EnemyPrefabData::kName);
    // A kind whose data does not load still gets a unit, built from the record's defaults.
    if (!prefab) prefab = std::make_shared<EnemyPrefabData>();

    GameObject* root = GameObject::CreateTemplate(EnemyPrefabData::kName);
    root->SetTag("Enemy");
    root->SetLayer(BattleLayers::IUnit);
    auto* box = root->AddComponent<lf::BoxCollider2D>();
    box->SetSize(prefab->colliderSize);
    box->SetOffset(prefab->colliderOffset);
    box->SetTrigger(true);

    GameObject* skeletonGo = GameObject::Create("Skeleton", &root->GetTransform());
    auto* skeleton = skeletonGo->AddComponent<lf::SkeletonAnimation>();
    // The figure is larger than the box: the default 0.8 by 0.8 collider gives 0.96 by 1.12.
    skeleton->figureSize = {prefab->colliderSize.x * 1.2f, prefab->colliderSize.y * 1.4f};
    AssetRef art;
    if (AssetRef::Split(prefab->skeleton, art)) {
        if (auto data = lf::AssetStore::Load<lf::SkeletonData>(art.bundle, art.name))
            skeleton->SetSkeletonData(data);
    }
    GameObject* barRoot = GameObject::Create("HpBarRoot", &root->GetTransform());
    // The bar sits a quarter of the box height above its top edge: by default 0.4 + 0.8 * 0.75 =
    // 1.0, with the edge at 0.8.
    barRoot->GetTransform().SetLocalPosition(
        {0, prefab->colliderOffset.y + prefab->colliderSize.y * 0.75f, 0});
    GameObject::Create("HpBar", &barRoot->GetTransform());

    AddUnitComponents(root, *prefab);
    return root;
}

}  // namespace

std::vector<std::string> EnemyTemplates::KindIds() {
    return BattleTemplates::BundlesHolding("ABPrefab/Enemy", EnemyPrefabData::kName);
}

void EnemyTemplates::RegisterAll() {
    BattleLayers::Define();
    lf::SkeletonDataLoader::Register();
    // The id is captured by value because the builder outlives this loop and its temporary list.
    for (const std::string& id : KindIds())
        lf::AssetStore::RegisterTemplate(kBundlePrefix + id, EnemyPrefabData::kName,
                                         [id] { return BuildEnemy(id); });
}
