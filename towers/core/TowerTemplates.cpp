/*
 * Builds the templates of the towers and of their projectiles and effects in code, driven by each
 * tower's config and TowerPrefabData. RegisterAll hands AssetStore one maker function per template
 * name for each tower id found. A tower template gets its collider, skeleton and child parts
 * first, then a launcher and an attack kind, both looked up by name in two tables of adder
 * functions. A projectile template is shaped by a role derived from its name and from the same
 * kind and launcher names. The strings in the tables, in RoleOf and in BuildProjectile therefore
 * have to agree with one another and with the assets.
 */
#include "towers/core/TowerTemplates.h"

#include <filesystem>
#include <memory>

#include "battle/board/BattleLayers.h"
#include "battle/board/BattleTemplates.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDataLoader.h"
#include "foundation/records/AssetRef.h"
#include "foundation/records/TowerData.h"
#include "foundation/widgets/ParticleAutoDestruction.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerPrefabData.h"
#include "towers/kinds/TowerArea.h"
#include "towers/kinds/TowerAreaEightDir.h"
#include "towers/kinds/TowerAreaEnergyCreator.h"
#include "towers/kinds/TowerAreaSuper.h"
#include "towers/kinds/TowerBoomerang.h"
#include "towers/kinds/TowerBuffCaster.h"
#include "towers/kinds/TowerComboRaycast.h"
#include "towers/kinds/TowerCriter.h"
#include "towers/kinds/TowerFarthestIgnoreFocus.h"
#include "towers/kinds/TowerFission.h"
#include "towers/kinds/TowerHSAuto1.h"
#include "towers/kinds/TowerHSAuto2.h"
#include "towers/kinds/TowerHeroSkill2002.h"
#include "towers/kinds/TowerHeroSkill4003.h"
#include "towers/kinds/TowerImpale.h"
#include "towers/kinds/TowerImpaleFission.h"
#include "towers/kinds/TowerRaycast.h"
#include "towers/kinds/TowerSector.h"
#include "towers/kinds/TowerSplash.h"
#include "towers/kinds/TowerSplashChance.h"
#include "towers/kinds/TowerThreeAtk.h"
#include "towers/kinds/TowerThrow.h"
#include "towers/launchers/BulletAnimatorCollider.h"
#include "towers/launchers/BulletAreaControl.h"
#include "towers/launchers/BulletBoomerang.h"
#include "towers/launchers/BulletControl.h"
#include "towers/launchers/BulletControlWaitForHead.h"
#include "towers/launchers/BulletFissionControl.h"
#include "towers/launchers/BulletImpaleControl.h"
#include "towers/launchers/BulletImpaleFissionControl.h"
#include "towers/launchers/BulletImpaleHoodleControl.h"
#include "towers/launchers/BulletImpaleOnceHitControl.h"
#include "towers/launchers/BulletLineControl.h"
#include "towers/launchers/BulletRaycast.h"
#include "towers/launchers/BulletThrowControl.h"
#include "towers/launchers/BulletTossControl.h"
#include "towers/launchers/BulletTrigger.h"
#include "towers/launchers/BulletTriggerOnceHit.h"

namespace {

using lf::GameObject;

// ---- The kinds and launchers by name ----

struct KindEntry {
    // Compared whole and case-sensitively with `towerKind` of the asset.
    const char* name;
    // A plain function pointer, so each adder below must keep this exact signature, even when it
    // has no use for the prefab.
    void (*add)(GameObject& tower, const TowerPrefabData& prefab);
};

// For kinds that take nothing from the asset: any `kindValues` written for them are not read here.
template <class Kind>
void AddKind(GameObject& tower, const TowerPrefabData&) {
    tower.AddComponent<Kind>();
}

// Unlike the adders that fall back to the component's own default, this one falls back to 0, so a
// template without the key ends with `noDamage` false whatever the kind's constructor set. Any
// value other than 0 counts as true.
template <class Kind>
void AddBlastKind(GameObject& tower, const TowerPrefabData& prefab) {
    auto* kind = tower.AddComponent<Kind>();
    kind->noDamage = prefab.Value("noDamage", 0) != 0;
}

void AddComboRaycast(GameObject& tower, const TowerPrefabData& prefab) {
    auto* kind = tower.AddComponent<TowerComboRaycast>();
    // The component's own value is the fallback, so it must be created before the key is read; an
    // absent key leaves the default as it was.
    kind->atkComboInterval = prefab.Value("atkComboInterval", kind->atkComboInterval);
}

void AddBuffCaster(GameObject& tower, const TowerPrefabData& prefab) {
    // Set in both cases: without the key the flag becomes false, not the component's default.
    tower.AddComponent<TowerBuffCaster>()->buffNoEffect = prefab.Value("buffNoEffect", 0) != 0;
}

template <class Kind>
void AddHeroForm(GameObject& tower, const TowerPrefabData& prefab) {
    auto* kind = tower.AddComponent<Kind>();
    kind->roundUp = prefab.Value("roundUp", kind->roundUp);
}

// Declared ahead because the hero form below builds a child part, while both helpers are defined
// further down with the other template parts.
GameObject* Child(GameObject* parent, const char* name, lf::Vector3 position);
lf::SpriteRenderer* Picture(GameObject* go, const std::string& spriteName, lf::Vector2 size, int order);

// Hero 2's form also carries the look of its skill mode, "HS2001EFF", hidden until the skill runs.
void AddHeroFormWithSkill(GameObject& tower, const TowerPrefabData& prefab) {
    AddHeroForm<TowerHSAuto2>(tower, prefab);
    // Parented to the tower at its origin, so the look moves with it.
    GameObject* look = Child(&tower, "HS2001EFF", {0, 0, 0});
    Picture(look, "HS2001EFF", {90, 90}, 5);
    look->SetActive(false);
}

// Only `hold` is tunable here; without the key the component keeps its own value.
void AddStone(GameObject& tower, const TowerPrefabData& prefab) {
    auto* kind = tower.AddComponent<TowerHeroSkill2002>();
    kind->hold = prefab.Value("hold", kind->hold);
}

// The strike tower's art carries the animator of its strike (the plane's pass over the board), which the
// tower holds until the first wave starts.
void AddStrike(GameObject& tower, const TowerPrefabData& prefab) {
    // The kind goes on first with its `noDamage` flag, as for the area kinds; the animator then
    // joins it on the same object.
    AddBlastKind<TowerHeroSkill4003>(tower, prefab);
    auto controller = std::make_shared<lf::AnimatorController>();
    controller->name = "HS4003Strike";
    // Must equal the name of an entry in `states`; rename both together.
    controller->defaultState = "strike";
    controller->states = {{"strike", 1, false}};
    tower.AddComponent<lf::Animator>()->SetController(std::move(controller));
}

// The first entry is the fallback of AddKindComponents for an unknown name, so "Tower" has to stay
// first; the order of the others is free. A new kind needs a row here, and also a branch in RoleOf
// if its extra projectiles are not flying bodies.
constexpr KindEntry kKinds[] = {
    {"Tower", &AddKind<Tower>},
    {"TowerSplash", &AddKind<TowerSplash>},
    {"TowerSplashChance", &AddKind<TowerSplashChance>},
    {"TowerThrow", &AddKind<TowerThrow>},
    {"TowerArea", &AddBlastKind<TowerArea>},
    {"TowerAreaEightDir", &AddBlastKind<TowerAreaEightDir>},
    {"TowerAreaEnergyCreator", &AddBlastKind<TowerAreaEnergyCreator>},
    {"TowerAreaSuper", &AddKind<TowerAreaSuper>},
    {"TowerRaycast", &AddKind<TowerRaycast>},
    {"TowerComboRaycast", &AddComboRaycast},
    {"TowerImpale", &AddKind<TowerImpale>},
    {"TowerImpaleFission", &AddKind<TowerImpaleFission>},
    {"TowerFission", &AddKind<TowerFission>},
    {"TowerSector", &AddKind<TowerSector>},
    {"TowerThreeAtk", &AddKind<TowerThreeAtk>},
    {"TowerBoomerang", &AddKind<TowerBoomerang>},
    {"TowerCriter", &AddKind<TowerCriter>},
    {"TowerFarthestIgnoreFocus", &AddKind<TowerFarthestIgnoreFocus>},
    {"TowerBuffCaster", &AddBuffCaster},
    {"TowerHSAuto1", &AddHeroForm<TowerHSAuto1>},
    {"TowerHSAuto2", &AddHeroFormWithSkill},
    {"TowerHeroSkill2002", &AddStone},
    {"TowerHeroSkill4003", &AddStrike},
};

// Differs from KindEntry in two ways: the adder gets the bundle, because some launchers load
// further templates from it, and it returns the launcher as its base BulletControl, so that the
// shared fields can be set afterwards without knowing the concrete type.
struct LauncherEntry {
    const char* name;
    BulletControl* (*add)(GameObject& tower, const std::string& bundle, const TowerPrefabData& prefab);
};

// Called while the tower's own template is being built. The makers of projectiles and effects load
// only the TowerPrefabData asset and pictures, not the tower template, so this nested load does
// not lead back into BuildTower.
lf::Ref<GameObject> ChildTemplate(const std::string& bundle, const char* name) {
    return lf::AssetStore::LoadTemplate(bundle, name);
}

// For launchers with no fields of their own in the asset; the shared ones still reach them through
// SetLauncherFields.
template <class Launcher>
BulletControl* AddLauncher(GameObject& tower, const std::string&, const TowerPrefabData&) {
    return tower.AddComponent<Launcher>();
}

// Both times fall back to what the fresh component holds, so an asset needs to list only the
// values it changes.
BulletControl* AddArea(GameObject& tower, const std::string&, const TowerPrefabData& prefab) {
    auto* launcher = tower.AddComponent<BulletAreaControl>();
    launcher->damageHitTime = prefab.Value("damageHitTime", launcher->damageHitTime);
    launcher->effDuration = prefab.Value("effDuration", launcher->effDuration);
    return launcher;
}

BulletControl* AddThrow(GameObject& tower, const std::string&, const TowerPrefabData& prefab) {
    auto* launcher = tower.AddComponent<BulletThrowControl>();
    launcher->atkInterval = prefab.Value("atkInterval", launcher->atkInterval);
    // Keys are matched letter for letter, so an asset must spell this one "YOffest", as the field
    // does.
    launcher->YOffest = prefab.Value("YOffest", launcher->YOffest);
    launcher->RandomRadius = prefab.Value("RandomRadius", launcher->RandomRadius);
    // The curves come from `kindCurves`, a separate dictionary from the numbers.
    // TowerPrefabData::Read drops a curve without keys, so such an entry ends here with the
    // launcher's default curve.
    launcher->curveY1 = prefab.Curve("curveY1", launcher->curveY1);
    launcher->curveY2 = prefab.Curve("curveY2", launcher->curveY2);
    return launcher;
}

// Mixes two numbers and one curve; each is looked up on its own, so a template may set the curve
// and keep the default durations, or the reverse.
BulletControl* AddToss(GameObject& tower, const std::string&, const TowerPrefabData& prefab) {
    auto* launcher = tower.AddComponent<BulletTossControl>();
    launcher->flyDuration = prefab.Value("flyDuration", launcher->flyDuration);
    launcher->effDuration = prefab.Value("effDuration", launcher->effDuration);
    launcher->curve = prefab.Curve("curve", launcher->curve);
    return launcher;
}

// Returns the concrete type rather than BulletControl, because AddSpearFission still has to fill a
// field that the base pointer would not give it.
template <class Launcher>
Launcher* AddPiercing(GameObject& tower, const TowerPrefabData& prefab) {
    auto* launcher = tower.AddComponent<Launcher>();
    launcher->MaxFlyDuration = prefab.Value("MaxFlyDuration", launcher->MaxFlyDuration);
    // Some piercing launchers have no `StopLookAt`. The test is made when the template is
    // instantiated and the branch is discarded for those types, which works only because
    // `launcher` depends on the template parameter. The flag travels as a number: a default of
    // true is passed as 1, and a 0 in the asset turns it off.
    if constexpr (requires { launcher->StopLookAt; })
        launcher->StopLookAt = prefab.Value("StopLookAt", launcher->StopLookAt ? 1 : 0) != 0;
    return launcher;
}

// Adapts AddPiercing to the signature of the launcher table; the concrete pointer converts to
// BulletControl on return.
template <class Launcher>
BulletControl* AddSpear(GameObject& tower, const std::string&, const TowerPrefabData& prefab) {
    return AddPiercing<Launcher>(tower, prefab);
}

BulletControl* AddSpearFission(GameObject& tower, const std::string& bundle, const TowerPrefabData& prefab) {
    auto* launcher = AddPiercing<BulletImpaleFissionControl>(tower, prefab);
    // The child spear is the "BulletOther1" of the same tower; BuildProjectile gives that template
    // a once-hit relay when the launcher is this one.
    launcher->childBulletPrefab = ChildTemplate(bundle, "BulletOther1");
    return launcher;
}

// Takes no numbers from the asset, only two templates of the tower's own bundle: the child bullet
// and its hit effect.
BulletControl* AddFission(GameObject& tower, const std::string& bundle, const TowerPrefabData&) {
    auto* launcher = tower.AddComponent<BulletFissionControl>();
    launcher->childBulletPrefab = ChildTemplate(bundle, "BulletOther1");
    launcher->childHitPrefab = ChildTemplate(bundle, "BulletHit");
    return launcher;
}

// The launcher sets how long the line lasts; the line itself is a LineRenderer that
// BuildProjectile puts on the "Bullet" template for this launcher name.
BulletControl* AddLine(GameObject& tower, const std::string&, const TowerPrefabData& prefab) {
    auto* launcher = tower.AddComponent<BulletLineControl>();
    launcher->duration = prefab.Value("duration", launcher->duration);
    return launcher;
}

BulletControl* AddRaycast(GameObject& tower, const std::string&, const TowerPrefabData& prefab) {
    auto* launcher = tower.AddComponent<BulletRaycast>();
    // Two independent waits, each keeping the component's value when its key is absent.
    launcher->waitForRaycast = prefab.Value("waitForRaycast", launcher->waitForRaycast);
    launcher->waitForClose = prefab.Value("waitForClose", launcher->waitForClose);
    return launcher;
}

// A single number is its own; the rest of its set-up is the shared fields.
BulletControl* AddWaitForHead(GameObject& tower, const std::string&, const TowerPrefabData& prefab) {
    auto* launcher = tower.AddComponent<BulletControlWaitForHead>();
    launcher->waitForHead = prefab.Value("waitForHead", launcher->waitForHead);
    return launcher;
}

BulletControl* AddAnimated(GameObject& tower, const std::string&, const TowerPrefabData& prefab) {
    auto* launcher = tower.AddComponent<BulletAnimatorCollider>();
    launcher->atkDuration = prefab.Value("atkDuration", launcher->atkDuration);
    // The one launcher field read from `kindTexts`; a "triggerName" put among the numbers would
    // not be found here.
    launcher->triggerName = prefab.Text("triggerName", launcher->triggerName);
    return launcher;
}

// As with the kinds, the first entry is the fallback for an unknown name, so "BulletControl" must
// stay first. BuildProjectile and RoleOf compare some of these names again as literals, so a
// renamed or added launcher has to be checked there too.
constexpr LauncherEntry kLaunchers[] = {
    {"BulletControl", &AddLauncher<BulletControl>},
    {"BulletAreaControl", &AddArea},
    {"BulletThrowControl", &AddThrow},
    {"BulletTossControl", &AddToss},
    {"BulletImpaleControl", &AddSpear<BulletImpaleControl>},
    {"BulletImpaleOnceHitControl", &AddSpear<BulletImpaleOnceHitControl>},
    {"BulletImpaleFissionControl", &AddSpearFission},
    {"BulletImpaleHoodleControl", &AddSpear<BulletImpaleHoodleControl>},
    {"BulletFissionControl", &AddFission},
    {"BulletLineControl", &AddLine},
    {"BulletRaycast", &AddRaycast},
    {"BulletBoomerang", &AddLauncher<BulletBoomerang>},
    {"BulletControlWaitForHead", &AddWaitForHead},
    {"BulletAnimatorCollider", &AddAnimated},
};

// Linear search over either table, whose length is deduced from the array. It returns a pointer
// into the table, valid for the whole run, or null when the name is unknown or empty; callers must
// test it.
template <class Entry, std::size_t N>
const Entry* Find(const Entry (&table)[N], const std::string& name) {
    for (const Entry& entry : table)
        if (name == entry.name) return &entry;
    return nullptr;
}

// The fields every launcher's template may set.
void SetLauncherFields(BulletControl& launcher, const TowerPrefabData& prefab) {
    // Flags pass through the float dictionary: a default of true becomes 1, comes back as 1 when
    // the key is absent, and `!= 0` makes it true again. The launcher must already exist, since
    // its current values are the fallbacks.
    launcher.AutoRotatoin = prefab.Value("AutoRotatoin", launcher.AutoRotatoin ? 1 : 0) != 0;
    launcher.rotationSp = prefab.Value("rotationSp", launcher.rotationSp);
    launcher.NeedLookAt = prefab.Value("NeedLookAt", launcher.NeedLookAt ? 1 : 0) != 0;
    launcher.swordLookAt = prefab.Value("swordLookAt", launcher.swordLookAt ? 1 : 0) != 0;
    launcher.stopDistance = prefab.Value("stopDistance", launcher.stopDistance);
    launcher.stayTime = prefab.Value("stayTime", launcher.stayTime);
}

// ---- Template parts ----

std::shared_ptr<lf::Sprite> Shape(const std::string& name, lf::Vector2 size) {
    // A sprite with a name and a size only, made anew on each call and not shared.
    auto sprite = std::make_shared<lf::Sprite>();
    sprite->name = name;
    sprite->size = size;
    return sprite;
}

GameObject* Child(GameObject* parent, const char* name, lf::Vector3 position) {
    GameObject* child = GameObject::Create(name, &parent->GetTransform());
    // Relative to the parent, so the part keeps its offset wherever the tower is placed.
    child->GetTransform().SetLocalPosition(position);
    return child;
}

lf::SpriteRenderer* Picture(GameObject* go, const std::string& spriteName, lf::Vector2 size, int order) {
    auto* renderer = go->AddComponent<lf::SpriteRenderer>();
    // The part's picture when the art has one (the shadow, the upgrade hint), else a shape of its name.
    std::shared_ptr<const lf::Sprite> picture;
    // The file is looked for first, so a part without a picture goes straight to the shape and no
    // load is tried for it.
    if (std::filesystem::exists(lf::AssetStore::BundleDir(TowerTemplates::kPartsBundle) /
                                (spriteName + ".png")))
        picture = lf::AssetStore::Load<lf::Sprite>(TowerTemplates::kPartsBundle, spriteName, true);
    // `size` matters only for the shape; a loaded picture keeps its own. A null result of the load
    // ends here as well, so the renderer gets a sprite in either case.
    renderer->SetSprite(picture ? picture : Shape(spriteName, size));
    renderer->SetSortingOrder(order);
    return renderer;
}

GameObject* BuildTower(const std::string& id) {
    const std::string bundle = TowerTemplates::kBundlePrefix + id;
    auto data = lf::AssetStore::Load<TowerData>(bundle, "Config");
    auto prefab = lf::AssetStore::Load<TowerPrefabData>(bundle, TowerPrefabData::kName);
    // Defaults stand in for a missing asset, so the code below may dereference both pointers. A
    // tower without TowerPrefabData becomes kind "Tower" with launcher "BulletControl".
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
    // `art` is used only when the split succeeds. If it fails, or the skeleton data does not load,
    // the puppet keeps a SkeletonAnimation with no data set and the build goes on.
    if (AssetRef::Split(data->puppetRight, art)) {
        if (auto skeletonData = lf::AssetStore::Load<lf::SkeletonData>(art.bundle, art.name))
            skeleton->SetSkeletonData(skeletonData);
    }
    // Stack and Shadow share the sorting order -301, far from the Tips at 10.
    Picture(Child(root, "Stack", {0, -0.3f, 0}), "Stack", {100, 60}, -301);
    Picture(Child(root, "Shadow", {0, -0.35f, 0}), "Shadow", {80, 30}, -301);
    // Built inactive, so the hint stays hidden until something activates it.
    Picture(Child(root, "Tips", {0, 0.7f, 0}), "Tips", {30, 30}, 10)->GetGameObject().SetActive(false);
    // A bare transform without a renderer; its offset comes from the tower's config, not from
    // TowerPrefabData.
    Child(root, "FirePosition", data->lvLowFirePositionRight);

    // The same root receives the launcher and the kind, after its child parts are in place.
    TowerTemplates::AddKindComponents(root, bundle, *prefab);
    return root;
}

GameObject* BuildEffect(const std::string& id, const std::string& name) {
    GameObject* root = GameObject::CreateTemplate(name);
    // The picture name joins id and template name: id "12" and "BulletHit" give "12_BulletHit".
    Picture(root, id + "_" + name, {48, 48}, 21);
    // A one-shot effect switches itself off when its particles end (at once without any), so that its
    // launcher finds it free again.
    root->AddComponent<ParticleAutoDestruction>();
    return root;
}

// What a template of the kind is: a flying bullet with a body, a shown object without one, or an effect.
enum class Role { Flying, Shown, Effect };

// Decides from the template name, the kind and the launcher, and the order of the tests matters:
// the strike kind comes first, so even its "Bullet" is an effect. For a TowerSplash with
// BulletAreaControl, "Bullet" is Shown by the launcher and "BulletOther1" is Effect by the kind.
Role RoleOf(const std::string& name, const TowerPrefabData& prefab) {
    const std::string& kind = prefab.towerKind;
    const std::string& launcher = prefab.launcher;
    // The strike tower only shows its strike and hit effects, once each, and keeps them after it goes.
    if (kind == "TowerHeroSkill4003") return Role::Effect;
    // The main bullet is judged by the launcher alone; the kind tests further down concern only
    // the other names.
    if (name == "Bullet") {
        const bool shown =
            launcher == "BulletAreaControl" || launcher == "BulletRaycast" || launcher == "BulletLineControl";
        return shown ? Role::Shown : Role::Flying;
    }
    // The splash kinds' hit effect, the super blast and its hit effect.
    if (kind == "TowerSplash" || kind == "TowerSplashChance" || kind == "TowerThrow")
        return name == "BulletOther1" ? Role::Effect : Role::Flying;
    // For this kind any name besides "Bullet" and "BulletOther1" is an effect.
    if (kind == "TowerAreaSuper") return name == "BulletOther1" ? Role::Shown : Role::Effect;
    // The crit tower's crit projectile and its hit effect.
    if (kind == "TowerCriter") return name == "BulletOther2" ? Role::Effect : Role::Flying;
    // Names no rule has claimed get a body and can touch things.
    return Role::Flying;
}

}  // namespace

// Tells whether a name is in the table, so a caller can find out beforehand whether
// AddKindComponents would fall back to the plain kind.
bool TowerTemplates::HasKind(const std::string& towerKind) {
    return Find(kKinds, towerKind) != nullptr;
}

bool TowerTemplates::HasLauncher(const std::string& launcher) {
    return Find(kLaunchers, launcher) != nullptr;
}

// Puts exactly one launcher and one kind on the tower, the launcher first. The two lookups fall
// back independently, so an unknown launcher does not cost the tower its kind.
void TowerTemplates::AddKindComponents(GameObject* tower, const std::string& bundle,
                                       const TowerPrefabData& prefab) {
    // A name the game does not know is an asset fault: it is logged and the tower plays as the plain one.
    const LauncherEntry* launcher = Find(kLaunchers, prefab.launcher);
    if (!launcher) {
        lf::Debug::LogWarning("炮塔" + bundle + "的发射器" + prefab.launcher + "不存在，使用BulletControl");
        launcher = &kLaunchers[0];
    }
    // The adder sets the launcher's own fields and returns it; the shared fields follow. The
    // result is dereferenced at once, so an adder must not return null.
    SetLauncherFields(*launcher->add(*tower, bundle, prefab), prefab);
    const KindEntry* kind = Find(kKinds, prefab.towerKind);
    if (!kind) {
        lf::Debug::LogWarning("炮塔" + bundle + "的攻击种类" + prefab.towerKind + "不存在，使用Tower");
        kind = &kKinds[0];
    }
    // Not null here: either the lookup succeeded or the first row was taken.
    kind->add(*tower, prefab);
}

GameObject* TowerTemplates::BuildProjectile(const std::string& id, const std::string& name,
                                            const TowerPrefabData& prefab) {
    const Role role = RoleOf(name, prefab);
    // Effects leave before the Bullet layer is set and never get a collider.
    if (role == Role::Effect) return BuildEffect(id, name);
    GameObject* root = GameObject::CreateTemplate(name);
    root->SetLayer(BattleLayers::Bullet);
    // Order 20 puts projectiles one step from the effects, which use 21.
    Picture(root, id + "_" + name, {24, 24}, 20);
    if (role == Role::Shown) {
        // A beam carries its line from the fire position to the target.
        if (name == "Bullet" && prefab.launcher == "BulletLineControl") {
            auto* line = root->AddComponent<lf::LineRenderer>();
            line->SetPositionCount(2);
            // The two points are world positions, so they are not shifted by the transform of the
            // bullet object.
            line->SetUseWorldSpace(true);
        }
        return root;
    }
    auto* body = root->AddComponent<lf::CircleCollider2D>();
    // A small trigger body: it reports overlaps and does not push what it meets.
    body->SetRadius(0.15f);
    body->SetTrigger(true);
    // The relays of the piercing launchers: the spear's and the ball's report every contact, the once-hit
    // bullet's and a splitting spear's child stop at the first.
    const std::string& launcher = prefab.launcher;
    // Relays go on flying templates only, since the other roles have returned by now. With
    // BulletImpaleFissionControl, "Bullet" gets BulletTrigger and "BulletOther1" gets
    // BulletTriggerOnceHit; with plain BulletControl neither gets a relay.
    if (name == "Bullet") {
        if (launcher == "BulletImpaleOnceHitControl")
            root->AddComponent<BulletTriggerOnceHit>();
        else if (launcher == "BulletImpaleControl" || launcher == "BulletImpaleFissionControl" ||
                 launcher == "BulletImpaleHoodleControl" || launcher == "BulletBoomerang")
            root->AddComponent<BulletTrigger>();
    } else if (name == "BulletOther1" && launcher == "BulletImpaleFissionControl") {
        root->AddComponent<BulletTriggerOnceHit>();
    }
    return root;
}

std::vector<std::string> TowerTemplates::TowerIds() {
    // A folder counts as a tower only if it holds a "TowerPrefab" asset, so one with nothing but a
    // config is not registered.
    return BattleTemplates::BundlesHolding("ABPrefab/Tower", TowerPrefabData::kName);
}

void TowerTemplates::RegisterAll() {
    // Layers and the skeleton loader come before the makers, because BuildTower uses both: it sets
    // the Tower layer and loads SkeletonData.
    BattleLayers::Define();
    lf::SkeletonDataLoader::Register();
    for (const std::string& id : TowerIds()) {
        const std::string bundle = kBundlePrefix + id;
        // The id is captured by copy; the loop's reference would dangle once this function has
        // returned.
        lf::AssetStore::RegisterTemplate(bundle, TowerPrefabData::kName, [id] { return BuildTower(id); });
        for (const char* name : kProjectiles)
            lf::AssetStore::RegisterTemplate(bundle, name, [id, bundle, name] {
                // The asset is asked for when the template is built, not at registration, and
                // defaults replace a missing one, as in BuildTower.
                auto prefab = lf::AssetStore::Load<TowerPrefabData>(bundle, TowerPrefabData::kName);
                return BuildProjectile(id, name, prefab ? *prefab : TowerPrefabData());
            });
        // These names skip RoleOf and are effects for any tower, so their makers need no
        // TowerPrefabData.
        for (const char* name : kEffects)
            lf::AssetStore::RegisterTemplate(bundle, name, [id, name] { return BuildEffect(id, name); });
    }
}
