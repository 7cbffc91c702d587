#include "towers/core/TowerTemplates.h"

#include <memory>

#include "battle/board/BattleLayers.h"
#include "battle/board/BattleTemplates.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDataLoader.h"
#include "foundation/records/AssetRef.h"
#include "foundation/records/TowerData.h"
#include "foundation/widgets/ParticleAutoDestruction.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerPrefabData.h"
#include "towers/launchers/BulletControl.h"

namespace {

using lf::GameObject;

std::shared_ptr<lf::Sprite> Shape(const std::string& name, lf::Vector2 size) {
    auto sprite = std::make_shared<lf::Sprite>();
    sprite->name = name;
    sprite->size = size;
    return sprite;
}

GameObject* Child(GameObject* parent, const char* name, lf::Vector3 position) {
    GameObject* child = GameObject::Create(name, &parent->GetTransform());
    child->GetTransform().SetLocalPosition(position);
    return child;
}

lf::SpriteRenderer* Picture(GameObject* go, const std::string& spriteName, lf::Vector2 size, int order) {
    auto* renderer = go->AddComponent<lf::SpriteRenderer>();
    renderer->SetSprite(Shape(spriteName, size));
    renderer->SetSortingOrder(order);
    return renderer;
}

// The behaviour of the kind and its launcher. Each attack kind adds its tower component (TowerSplash,
// TowerArea, ...) and the launcher its data names (BulletControl, BulletAreaControl, ...) here, reading
// its template numbers from `prefab.kindValues`. Until an id's kind and launcher are built it plays as
// the plain Tower with the plain BulletControl. The launcher comes first: the tower finds it when it
// wakes.
void AddKindComponents(GameObject* tower, const TowerData& /*data*/, const TowerPrefabData& /*prefab*/) {
    tower->AddComponent<BulletControl>();
    tower->AddComponent<Tower>();
}

GameObject* BuildTower(const std::string& id) {
    const std::string bundle = TowerTemplates::kBundlePrefix + id;
    auto data = lf::AssetStore::Load<TowerData>(bundle, "Config");
    auto prefab = lf::AssetStore::Load<TowerPrefabData>(bundle, TowerPrefabData::kName);
    if (!data) data = std::make_shared<TowerData>();
    if (!prefab) prefab = std::make_shared<TowerPrefabData>();

    GameObject* root = GameObject::CreateTemplate(TowerPrefabData::kName);
    root->SetTag("Tower");
    root->SetLayer(BattleLayers::Tower);
    auto* range = root->AddComponent<lf::CircleCollider2D>();
    range->SetRadius(2);
    range->SetTrigger(true);

    GameObject* puppet = Child(root, "Puppet", {0, 0, 0});
    auto* skeleton = puppet->AddComponent<lf::SkeletonAnimation>();
    AssetRef art;
    if (AssetRef::Split(data->puppetRight, art)) {
        if (auto skeletonData = lf::AssetStore::Load<lf::SkeletonData>(art.bundle, art.name))
            skeleton->SetSkeletonData(skeletonData);
    }
    Picture(Child(root, "Stack", {0, -0.3f, 0}), "Stack", {100, 60}, -301);
    Picture(Child(root, "Shadow", {0, -0.35f, 0}), "Shadow", {80, 30}, -301);
    Picture(Child(root, "Tips", {0, 0.7f, 0}), "Tips", {30, 30}, 10)->GetGameObject().SetActive(false);
    Child(root, "FirePosition", data->lvLowFirePositionRight);

    AddKindComponents(root, *data, *prefab);
    return root;
}

GameObject* BuildProjectile(const std::string& id, const char* name) {
    GameObject* root = GameObject::CreateTemplate(name);
    root->SetLayer(BattleLayers::Bullet);
    Picture(root, id + "_" + name, {24, 24}, 20);
    auto* body = root->AddComponent<lf::CircleCollider2D>();
    body->SetRadius(0.15f);
    body->SetTrigger(true);
    return root;
}

GameObject* BuildEffect(const std::string& id, const char* name) {
    GameObject* root = GameObject::CreateTemplate(name);
    Picture(root, id + "_" + name, {48, 48}, 21);
    // A one-shot effect switches itself off when its particles end (at once without any), so that its
    // launcher finds it free again.
    root->AddComponent<ParticleAutoDestruction>();
    return root;
}

}  // namespace

std::vector<std::string> TowerTemplates::TowerIds() {
    return BattleTemplates::BundlesHolding("ABPrefab/Tower", TowerPrefabData::kName);
}

void TowerTemplates::RegisterAll() {
    BattleLayers::Define();
    lf::SkeletonDataLoader::Register();
    for (const std::string& id : TowerIds()) {
        const std::string bundle = kBundlePrefix + id;
        lf::AssetStore::RegisterTemplate(bundle, TowerPrefabData::kName, [id] { return BuildTower(id); });
        for (const char* name : kProjectiles)
            lf::AssetStore::RegisterTemplate(bundle, name, [id, name] { return BuildProjectile(id, name); });
        for (const char* name : kEffects)
            lf::AssetStore::RegisterTemplate(bundle, name, [id, name] { return BuildEffect(id, name); });
    }
}
