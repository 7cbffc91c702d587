/*
 * Registers builder functions for two effect templates that share one construction path and differ
 * only in name and in whether they carry the self-ending component.
 */
#include "towers/talents/TalentTemplates.h"

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/widgets/ParticleAutoDestruction.h"

namespace {

lf::GameObject* BuildEffect(const std::string& name, bool oneShot) {
    lf::GameObject* root = lf::GameObject::CreateTemplate(name);
    auto sprite = std::make_shared<lf::Sprite>();
    sprite->name = name;
    sprite->size = {56, 56};
    auto* renderer = root->AddComponent<lf::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(22);
    // The looping effect goes without this component, so nothing built here ends it.
    if (oneShot) root->AddComponent<ParticleAutoDestruction>();
    return root;
}

}  // namespace

// Registration passes functions, not built objects; both names sit under the same bundle key.
void TalentTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate(kT202Bundle, "T202BuffCast",
                                     [] { return BuildEffect("T202BuffCast", true); });
    lf::AssetStore::RegisterTemplate(kT202Bundle, "T202BuffLoop",
                                     [] { return BuildEffect("T202BuffLoop", false); });
}
