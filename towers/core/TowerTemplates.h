#pragma once

#include <string>
#include <vector>

namespace lf {
class GameObject;
}
class TowerPrefabData;

// The templates of the towers, built in code and registered with the asset store for every tower bundle
// "ABPrefab/Tower/<id>" that holds a "TowerPrefab" asset (TowerPrefabData):
//   "TowerPrefab": the tower object (tag "Tower", layer "Tower") with its range trigger (a circle, radius
//     2 until the tower sets its range), the skeleton child "Puppet" (the Config's right-facing art), the
//     plinth "Stack", the "Shadow", the upgrade hint "Tips" and the muzzle point "FirePosition";
//   "Bullet", "BulletOther1", "BulletOther2": what the kind fires (layer "Bullet"); each takes the part
//     the kind and launcher give it (AddProjectileComponents);
//   "BulletHit", "BulletHead": hit and muzzle effects, which switch themselves off once shown
//     (ParticleAutoDestruction), so that a launcher reuses them.
// The behaviour components (the kind's tower, the launcher) are added in AddKindComponents, one place for
// every kind; a kind or launcher name the game does not know is logged as a warning and plays as the
// plain Tower or the plain BulletControl.
class TowerTemplates {
  public:
    static constexpr const char* kBundlePrefix = "ABPrefab/Tower/";
    // The pictures of the towers' common parts ("Shadow", "Tips"), when the art has them.
    static constexpr const char* kPartsBundle = "ABPrefab/Tower/Parts";
    static constexpr const char* kProjectiles[] = {"Bullet", "BulletOther1", "BulletOther2"};
    static constexpr const char* kEffects[] = {"BulletHit", "BulletHead"};

    // Registers the templates of every tower bundle found on disk (again after each engine reset).
    static void RegisterAll();
    // The tower ids whose bundles hold a TowerPrefab asset, in name order.
    static std::vector<std::string> TowerIds();

    // Adds the launcher that `prefab.launcher` names and then the tower of `prefab.towerKind` to a tower
    // template, with the numbers `prefab.kindValues` sets (launcher fields such as "damageHitTime",
    // "MaxFlyDuration", kind fields such as "noDamage", "atkComboInterval"); a launcher's child templates
    // are the bundle's "BulletOther1" and "BulletHit". The launcher comes first: the tower finds it when it
    // wakes.
    static void AddKindComponents(lf::GameObject* tower, const std::string& bundle,
                                  const TowerPrefabData& prefab);
    // Makes the template `name` ("Bullet", "BulletOther1", "BulletOther2") of a tower whose kind and
    // launcher `prefab` names: a flying bullet (with the relay a piercing launcher's bullets carry, or the
    // lines of a beam), a blast, or an effect that switches itself off.
    static lf::GameObject* BuildProjectile(const std::string& id, const std::string& name,
                                           const TowerPrefabData& prefab);
    // True when the kind or launcher of that name is built (the others play as the plain ones).
    static bool HasKind(const std::string& towerKind);
    static bool HasLauncher(const std::string& launcher);
};
