/*
 * Builds the hero skills' effect objects in code and registers a builder for each under its hero's
 * bundle. RegisterAll walks the five heroes, adds the cast and take shapes of skills 0 to 4, then
 * the extras that only some heroes need. The small builders share Picture, Shown and OneShot,
 * while Ball, Tree, Volley and Label assemble the composite objects. Volley looks up two other
 * templates of the same bundle while it builds, so it depends on the names registered here.
 */
#include "units/hero_skills/SkillTemplates.h"

#include <functional>
#include <memory>

#include "battle/board/BattleLayers.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/ParticleAutoDestruction.h"
#include "towers/launchers/BulletTrigger.h"
#include "units/hero_skills/HS2004Holder.h"
#include "units/hero_skills/HS5001Holder.h"
#include "units/hero_skills/HS5002Holder.h"

namespace {

using lf::GameObject;

// Indexed by hero digit minus one and used as the last part of the bundle path, so both the order
// and the spelling must match what the skin assets name.
constexpr const char* kHeroNames[] = {"Girl", "Hero2", "Hero3", "Hero4", "Hero5"};

// Gives the object a sprite with only a name and a size; no image is assigned here. Callers choose
// the sorting order: 20 for the ball, 30 for the plain shapes.
lf::SpriteRenderer* Picture(GameObject* go, const std::string& name, lf::Vector2 size, int order) {
    auto sprite = std::make_shared<lf::Sprite>();
    sprite->name = name;
    sprite->size = size;
    auto* renderer = go->AddComponent<lf::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    return renderer;
}

// A shape that stays until hidden.
GameObject* Shown(const std::string& name, lf::Vector2 size = {64, 64}) {
    // Nothing here switches the shape off, so whoever shows it must also hide it. Callers that
    // give no size get 64 by 64.
    GameObject* root = GameObject::CreateTemplate(name);
    Picture(root, name, size, 30);
    return root;
}

// A shape that plays once (its particles for under a second) and switches itself off.
GameObject* OneShot(const std::string& name) {
    GameObject* root = Shown(name);
    // With looping off, 10 particles a second over 0.8 seconds come to about 8 in all. The looping
    // flag matters because a looping system would never finish.
    auto* particles = root->AddComponent<lf::ParticleSystem>();
    particles->main.duration = 0.8f;
    particles->main.loop = false;
    particles->main.startLifetime = 0.4f;
    particles->main.startSpeed = 1;
    particles->main.startSize = 0.1f;
    particles->emission.rateOverTime = 10;
    root->AddComponent<ParticleAutoDestruction>();
    return root;
}

// The collider is a trigger, so contacts are reported without pushing anything, and BulletTrigger
// sits on the same object to receive them.
GameObject* Ball() {
    GameObject* root = GameObject::CreateTemplate("HS1001_Ball");
    root->SetLayer(BattleLayers::Bullet);
    Picture(root, "HS1001_Ball", {32, 32}, 20);
    auto* body = root->AddComponent<lf::CircleCollider2D>();
    body->SetRadius(0.2f);
    body->SetTrigger(true);
    root->AddComponent<BulletTrigger>();
    return root;
}

GameObject* Tree() {
    GameObject* root = GameObject::CreateTemplate("HS5001_Tree");
    for (const char* part : {"Grey", "Color", "Mask"}) {
        GameObject* child = GameObject::Create(part, &root->GetTransform());
        auto* renderer = child->AddComponent<lf::SpriteRenderer>();
        // Color and Mask share order 11 and so draw above Grey at 10. The string_view makes this a
        // comparison of characters; comparing the raw pointers would not be reliable.
        renderer->SetSortingOrder(std::string_view(part) == "Grey" ? 10 : 11);
    }
    // The holder is added after the three children, so they already exist when it joins the
    // object.
    root->AddComponent<HS5001Holder>();
    return root;
}

// Fills the holder's two template fields at build time. The names must stay equal to those
// RegisterAll uses for the shot and the appear effect.
GameObject* Volley(const std::string& bundle) {
    GameObject* root = GameObject::CreateTemplate("HS5002_Holder");
    auto* holder = root->AddComponent<HS5002Holder>();
    holder->bulletPrefab = lf::AssetStore::LoadTemplate(bundle, "HS5002_Shot");
    holder->apearPrefab = lf::AssetStore::LoadTemplate(bundle, "HS5002_Appear");
    return root;
}

GameObject* Label() {
    GameObject* root = GameObject::CreateTemplate("HS5003_Label", new lf::RectTransform());
    // The text object is created with a RectTransform, which is what makes the static_cast on the
    // next line valid.
    GameObject* text = GameObject::CreateWith<lf::RectTransform>("txtCount", &root->GetTransform());
    static_cast<lf::RectTransform&>(text->GetTransform()).SetSizeDelta({40, 24});
    text->AddComponent<lf::Text>();
    return root;
}

}  // namespace

std::string SkillTemplates::BundleOf(int heroDigit) {
    // The range check protects the array index below: digit 1 gives "ABPrefab/Hero/Girl", while 0
    // or 6 gives an empty string.
    if (heroDigit < 1 || heroDigit > 5) return {};
    return std::string("ABPrefab/Hero/") + kHeroNames[heroDigit - 1];
}

void SkillTemplates::RegisterAll() {
    BattleLayers::Define();
    for (int hero = 1; hero <= 5; ++hero) {
        const std::string bundle = BundleOf(hero);
        // Capturing the bundle by reference is fine here because add is called only within this
        // pass of the loop. The builders it receives are handed to the store, so they must own
        // what they capture.
        auto add = [&bundle](const std::string& name, std::function<GameObject*()> build) {
            lf::AssetStore::RegisterTemplate(bundle, name, std::move(build));
        };
        for (int k = 0; k <= 4; ++k) {
            // Hero 2 with k = 4 gives "HS2004". Both lambdas below copy the id, since the string
            // ends with this pass.
            const std::string id = "HS" + std::to_string(hero) + "00" + std::to_string(k);
            add(id + "_Cast", [id] { return OneShot(id + "_Cast"); });
            add(id + "_Take", [id] { return Shown(id + "_Take", {48, 48}); });
        }
        if (hero == 1) {
            add("HS1001_Ball", Ball);
            add("HS1001_BallHit", [] { return OneShot("HS1001_BallHit"); });
        } else if (hero == 2) {
            add("HS2004_Holder", [] {
                GameObject* root = GameObject::CreateTemplate("HS2004_Holder");
                root->AddComponent<HS2004Holder>();
                return root;
            });
        } else if (hero == 3) {
            add("HS3003_Hit", [] { return OneShot("HS3003_Hit"); });
        } else if (hero == 5) {
            add("HS5001_Tree", Tree);
            add("HS5002_Shot", [] { return Shown("HS5002_Shot", {24, 24}); });
            add("HS5002_Appear", [] { return OneShot("HS5002_Appear"); });
            // The bundle is captured by value because the builder may run after this loop variable
            // is gone.
            add("HS5002_Holder", [bundle] { return Volley(bundle); });
            add("HS5003_Label", Label);
            add("HS5004_Seed", [] { return Shown("HS5004_Seed", {40, 40}); });
        }
    }
}
