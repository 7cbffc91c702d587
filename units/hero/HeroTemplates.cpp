/*
 * Registers builder functions with the asset store under a bundle and a name. A hero's builder
 * reads its tuning record, makes the tagged and layered root, then adds the hero component with
 * its loaded skills and bar template. Figures are found by scanning each hero's bundle directory,
 * so a new skin is registered once its data file is there. The hero's builder loads the bar from
 * the same store, so the bar has to be registered before a hero is built.
 */
#include "units/hero/HeroTemplates.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "battle/board/BattleLayers.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDataLoader.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/records/HeroSkill.h"
#include "units/hero/BloodUIHero.h"
#include "units/hero/Hero.h"
#include "units/hero/HeroPrefabData.h"
#include "units/hero_skills/SkillTemplates.h"

namespace {

using lf::GameObject;

// Each name is appended to "ABPrefab/Hero/" to form a bundle name, so its spelling must match the
// bundle: Girl gives ABPrefab/Hero/Girl.
constexpr const char* kHeroNames[] = {"Girl", "Hero2", "Hero3", "Hero4", "Hero5"};

// The hero's health bar: "blood" holds the frame (HP and shield side by side), the HP number, the
// shield icon and the shield number; BloodUIHero finds them by these names.
GameObject* BuildHeroBar() {
    GameObject* root = GameObject::CreateTemplate("BloodUIHero", new lf::RectTransform());
    auto rect = [](const char* name, GameObject* parent, lf::Vector2 size) {
        GameObject* go = GameObject::CreateWith<lf::RectTransform>(name, &parent->GetTransform());
        static_cast<lf::RectTransform&>(go->GetTransform()).SetSizeDelta(size);
        return go;
    };
    GameObject* blood = rect("blood", root, {95, 30});
    GameObject* frame = rect("Frame", blood, {95, 10});
    auto* row = frame->AddComponent<lf::HorizontalLayoutGroup>();
    row->SetChildControlWidth(true);
    row->SetChildForceExpandWidth(false);
    for (const char* part : {"Blood", "Shield"}) {
        GameObject* go = rect(part, frame, {0, 10});
        auto* image = go->AddComponent<lf::Image>();
        image->SetColor(std::string_view(part) == "Blood" ? lf::Color{0.35f, 0.85f, 0.3f, 1}
                                                          : lf::Color{0.8f, 0.85f, 0.95f, 1});
        // Only Blood is flexible, so it takes the row's spare width while Shield, starting at
        // width 0, claims none of it.
        go->AddComponent<lf::LayoutElement>()->SetFlexibleWidth(std::string_view(part) == "Blood" ? 1 : 0);
    }
    rect("txtHp", blood, {60, 24})->AddComponent<lf::Text>();
    GameObject* icon = rect("ShieldIcon", blood, {20, 20});
    icon->AddComponent<lf::Image>();
    icon->SetActive(false);
    GameObject* shieldText = rect("txtShield", blood, {40, 24});
    shieldText->AddComponent<lf::Text>();
    shieldText->SetActive(false);
    root->AddComponent<BloodUIHero>();
    return root;
}

// The Hero component, with HPMax, YOffest, inSkill, the skill assets of the list and the auto-attack of
// `prefab` (in the hero's bundle) and the bar template.
void AddHeroComponents(GameObject* hero, const HeroPrefabData& prefab, const std::string& bundle) {
    auto* h = hero->AddComponent<Hero>();
    h->HPMax = prefab.HPMax;
    h->YOffest = prefab.YOffest;
    h->inSkill = prefab.inSkill;
    // The position in the list is the skill's slot. A load that gives null is still pushed, so the
    // skills after it keep their slots: with the second of three missing, the third stays at index
    // 2.
    for (const std::string& id : prefab.skillList)
        h->skillList.push_back(lf::AssetStore::Load<HeroSkill>(bundle, id));
    if (!prefab.AutoAtk.empty()) h->AutoAtk = lf::AssetStore::Load<HeroSkill>(bundle, prefab.AutoAtk);
    h->HUIPrefab = lf::AssetStore::LoadTemplate(HeroTemplates::kBarBundle, HeroTemplates::kBarName);
}

GameObject* BuildHero(const std::string& name) {
    auto prefab = lf::AssetStore::Load<HeroPrefabData>("ABPrefab/Hero/" + name, HeroPrefabData::kName);
    // A hero without the asset is still built, on the record's defaults: HPMax 10, YOffest 1, no
    // skills and no auto-attack.
    if (!prefab) prefab = std::make_shared<HeroPrefabData>();
    GameObject* root = GameObject::CreateTemplate(HeroPrefabData::kName);
    root->SetTag("Hero");
    root->SetLayer(BattleLayers::Hero);
    auto* box = root->AddComponent<lf::BoxCollider2D>();
    box->SetSize({2, 2});
    box->SetTrigger(true);
    AddHeroComponents(root, *prefab, "ABPrefab/Hero/" + name);
    return root;
}

// One skin's figure: a skeleton on the board playing the skeleton data `name` of `bundle`, idling.
GameObject* BuildPuppet(const std::string& bundle, const std::string& name) {
    GameObject* root = GameObject::CreateTemplate(name);
    auto* skeleton = root->AddComponent<lf::SkeletonAnimation>();
    skeleton->figureSize = {HeroTemplates::kPuppetWidth, HeroTemplates::kPuppetHeight};
    skeleton->sortingOrder = HeroTemplates::kPuppetOrder;
    if (auto data = lf::AssetStore::Load<lf::SkeletonData>(bundle, name)) skeleton->SetSkeletonData(data);
    skeleton->Core().startingAnimation = "idle";
    skeleton->Core().startingLoop = true;
    // Initialize runs last, once the data, animation name and loop flag are set. Missing data
    // skips only SetSkeletonData, so a figure object still results.
    skeleton->Initialize(true);
    return root;
}

// The figures a hero's bundle holds: the skeleton data files "Puppet_<skin>.json".
std::vector<std::string> PuppetNames(const std::string& bundle) {
    std::vector<std::string> names;
    std::error_code ec;
    // Passing the error code keeps a missing directory from throwing when it is opened; the loop
    // then runs zero times and the hero has no figures.
    for (const auto& entry : std::filesystem::directory_iterator(lf::AssetStore::BundleDir(bundle), ec)) {
        const std::string stem = entry.path().stem().string();
        // Searching back from position 0 makes rfind a starts-with test: Puppet_1.json passes and
        // gives Puppet_1, while Puppet_1.png fails on its extension.
        if (entry.path().extension() == ".json" && stem.rfind(HeroTemplates::kPuppetPrefix, 0) == 0)
            names.push_back(stem);
    }
    return names;
}

}  // namespace

void HeroTemplates::RegisterAll() {
    // Layers are defined before any builder is registered, because BuildHero reads
    // BattleLayers::Hero.
    BattleLayers::Define();
    lf::SkeletonDataLoader::Register();
    lf::AssetStore::RegisterTemplate(kBarBundle, kBarName, BuildHeroBar);
    SkillTemplates::RegisterAll();
    for (const char* name : kHeroNames) {
        const std::string hero = name;
        // The name is captured by value because the builder outlives this pass of the loop.
        lf::AssetStore::RegisterTemplate("ABPrefab/Hero/" + hero, HeroPrefabData::kName,
                                         [hero] { return BuildHero(hero); });
        const std::string bundle = "ABPrefab/Hero/" + hero;
        // The directory is read here, during registration, so a figure added later stays
        // unregistered until this runs again.
        for (const std::string& puppet : PuppetNames(bundle))
            lf::AssetStore::RegisterTemplate(bundle, puppet,
                                             [bundle, puppet] { return BuildPuppet(bundle, puppet); });
    }
}
