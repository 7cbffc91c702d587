#include "units/hero/HeroTemplates.h"

#include <memory>
#include <string>

#include "battle/board/BattleLayers.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "units/hero/HeroPrefabData.h"

namespace {

using lf::GameObject;

constexpr const char* kHeroNames[] = {"Girl", "Hero2", "Hero3", "Hero4", "Hero5"};

// The Hero component, with HPMax, YOffest, inSkill, the skill list and the auto-attack of `prefab`. Not
// built yet.
void AddHeroComponents(GameObject* /*hero*/, const HeroPrefabData& /*prefab*/) {}

GameObject* BuildHero(const std::string& name) {
    auto prefab = lf::AssetStore::Load<HeroPrefabData>("ABPrefab/Hero/" + name, HeroPrefabData::kName);
    if (!prefab) prefab = std::make_shared<HeroPrefabData>();
    GameObject* root = GameObject::CreateTemplate(HeroPrefabData::kName);
    root->SetTag("Hero");
    root->SetLayer(BattleLayers::Hero);
    auto* box = root->AddComponent<lf::BoxCollider2D>();
    box->SetSize({2, 2});
    box->SetTrigger(true);
    AddHeroComponents(root, *prefab);
    return root;
}

}  // namespace

void HeroTemplates::RegisterAll() {
    BattleLayers::Define();
    for (const char* name : kHeroNames) {
        const std::string hero = name;
        lf::AssetStore::RegisterTemplate("ABPrefab/Hero/" + hero, HeroPrefabData::kName,
                                         [hero] { return BuildHero(hero); });
    }
}
