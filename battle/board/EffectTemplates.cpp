/*
 * Registers one builder per name in kNames. A builder runs when the store calls it and makes an
 * object with a single sprite renderer, so the check for a picture file happens at that time and
 * not at registration.
 */
#include "battle/board/EffectTemplates.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

lf::GameObject* BuildEffect(const std::string& name) {
    lf::GameObject* root = lf::GameObject::CreateTemplate(name);
    auto* renderer = root->AddComponent<lf::SpriteRenderer>();
    // The effect's picture beside the templates when the art has one, else a shape of its name.
    if (std::filesystem::exists(lf::AssetStore::BundleDir(EffectTemplates::kBundle) / (name + ".png"))) {
        renderer->SetSprite(lf::AssetStore::Load<lf::Sprite>(EffectTemplates::kBundle, name, true));
    } else {
        auto sprite = std::make_shared<lf::Sprite>();
        sprite->name = name;
        sprite->size = {64, 64};
        renderer->SetSprite(sprite);
    }
    renderer->SetSortingOrder(30);
    return root;
}

}  // namespace

void EffectTemplates::RegisterAll() {
    for (std::string_view name : kNames) {
        const std::string effect(name);
        // The builder outlives this loop turn, so it captures its own copy of the name.
        lf::AssetStore::RegisterTemplate(kBundle, effect, [effect] { return BuildEffect(effect); });
    }
}
