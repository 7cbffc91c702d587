/*
 * Builds the bomb and the apple from one shared body and hands the asset store a builder function
 * for each. RegisterAll has to run before a prop's Init looks up its template by the bundle and
 * name used here.
 */
#include "units/props/ItemTemplates.h"

#include <memory>
#include <string>

#include "battle/board/BattleLayers.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "towers/launchers/BulletTrigger.h"
#include "towers/launchers/BulletTriggerBomb.h"
#include "units/props/GoldApple.h"

namespace {

lf::GameObject* Body(const std::string& name, float radius) {
    lf::GameObject* root = lf::GameObject::CreateTemplate(name);
    root->SetLayer(BattleLayers::Bullet);
    auto sprite = std::make_shared<lf::Sprite>();
    sprite->name = name;
    // The sprite gets a name and a size here, but no picture.
    sprite->size = {64, 64};
    auto* renderer = root->AddComponent<lf::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(40);
    auto* circle = root->AddComponent<lf::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetTrigger(true);
    return root;
}

lf::GameObject* BuildBomb() {
    lf::GameObject* root = Body(ItemTemplates::kBomb, ItemTemplates::kBombRadius);
    root->AddComponent<BulletTriggerBomb>();
    return root;
}

lf::GameObject* BuildGoldApple() {
    lf::GameObject* root = Body(ItemTemplates::kGoldApple, ItemTemplates::kAppleRadius);
    // The apple hits barriers too, but only enemies count (the prop's touch step).
    root->AddComponent<BulletTrigger>();
    root->AddComponent<GoldApple>();
    return root;
}

}  // namespace

void ItemTemplates::RegisterAll() {
    // The builders put their objects on BattleLayers::Bullet, so the layers are defined before a
    // builder can be called.
    BattleLayers::Define();
    lf::AssetStore::RegisterTemplate(kBundle, kBomb, &BuildBomb);
    lf::AssetStore::RegisterTemplate(kBundle, kGoldApple, &BuildGoldApple);
}
