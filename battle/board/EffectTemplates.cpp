#include "battle/board/EffectTemplates.h"

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

lf::GameObject* BuildEffect(const std::string& name) {
    lf::GameObject* root = lf::GameObject::CreateTemplate(name);
    auto sprite = std::make_shared<lf::Sprite>();
    sprite->name = name;
    sprite->size = {64, 64};
    auto* renderer = root->AddComponent<lf::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(30);
    return root;
}

}  // namespace

void EffectTemplates::RegisterAll() {
    for (std::string_view name : kNames) {
        const std::string effect(name);
        lf::AssetStore::RegisterTemplate(kBundle, effect, [effect] { return BuildEffect(effect); });
    }
}
