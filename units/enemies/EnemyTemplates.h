#pragma once

#include <string>
#include <vector>

// The templates of the enemy kinds, built in code and registered with the asset store for every bundle
// "ABPrefab/Enemy/<kind id>" that holds an "Enemy" asset (EnemyPrefabData): the template "Enemy" is the
// unit object (tag "Enemy", layer "IUnit", a box trigger) with the child "Skeleton" (the kind's skeleton
// data, whose skins are "1" for the normal look and "2" for the boss look) and "HpBarRoot/HpBar", the
// point the health bar follows. The unit's behaviour is added in AddUnitComponents, one place for all
// kinds: the Enemy component (EnemyReborner and EnemyTurtle, once they exist, for their kinds) with the
// kind's death effect.
class EnemyTemplates {
  public:
    static constexpr const char* kBundlePrefix = "ABPrefab/Enemy/";

    static void RegisterAll();
    // The kind ids whose bundles hold an Enemy asset, in name order.
    static std::vector<std::string> KindIds();
};
