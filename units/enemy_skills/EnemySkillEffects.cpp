#include "units/enemy_skills/EnemySkillEffects.h"

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/widgets/ParticleAutoDestruction.h"

namespace {

lf::GameObject* BuildEffect(const std::string& name) {
    lf::GameObject* root = lf::GameObject::CreateTemplate(name);
    auto sprite = std::make_shared<lf::Sprite>();
    sprite->name = name;
    sprite->size = {56, 56};
    auto* renderer = root->AddComponent<lf::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(25);
    if (name.ends_with("_Hold")) return root;
    // A burst: one short particle system that is over after kBurst seconds, and the switch that turns the
    // effect off then.
    auto* particles = root->AddComponent<lf::ParticleSystem>();
    particles->main.duration = EnemySkillEffects::kBurst;
    particles->main.loop = false;
    particles->main.startLifetime = EnemySkillEffects::kBurst / 2;
    particles->main.startSpeed = 1;
    particles->main.startSize = 0.2f;
    // Its own seed: a burst draws nothing from the game's random numbers.
    particles->useAutoRandomSeed = false;
    root->AddComponent<ParticleAutoDestruction>();
    return root;
}

}  // namespace

void EnemySkillEffects::RegisterAll() {
    for (std::string_view name : kNames) {
        const std::string effect(name);
        lf::AssetStore::RegisterTemplate(kBundle, effect, [effect] { return BuildEffect(effect); });
    }
}
