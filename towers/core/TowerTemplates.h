#pragma once

#include <string>
#include <vector>

// The templates of the towers, built in code and registered with the asset store for every tower bundle
// "ABPrefab/Tower/<id>" that holds a "TowerPrefab" asset (TowerPrefabData):
//   "TowerPrefab": the tower object (tag "Tower", layer "Tower") with its range trigger (a circle, radius
//     2 until the tower sets its range), the skeleton child "Puppet" (the Config's right-facing art), the
//     plinth "Stack", the "Shadow", the upgrade hint "Tips" and the muzzle point "FirePosition";
//   "Bullet", "BulletOther1", "BulletOther2": projectiles (layer "Bullet", a small trigger circle);
//   "BulletHit", "BulletHead": hit and muzzle effects, which switch themselves off once shown
//     (ParticleAutoDestruction), so that a launcher reuses them.
// The behaviour components (the kind's tower, the launcher) are added in AddKindComponents, one place for
// every kind; until a kind is built there the id plays as the plain Tower with the plain BulletControl.
class TowerTemplates {
  public:
    static constexpr const char* kBundlePrefix = "ABPrefab/Tower/";
    static constexpr const char* kProjectiles[] = {"Bullet", "BulletOther1", "BulletOther2"};
    static constexpr const char* kEffects[] = {"BulletHit", "BulletHead"};

    // Registers the templates of every tower bundle found on disk (again after each engine reset).
    static void RegisterAll();
    // The tower ids whose bundles hold a TowerPrefab asset, in name order.
    static std::vector<std::string> TowerIds();
};
