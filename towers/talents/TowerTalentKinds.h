#pragma once

#include <memory>

#include "foundation/pools/KindFactory.h"
#include "towers/talents/TowerTalent.h"

// The talent kinds, made by their class name ("TowerTalent1005") when a talent asset is loaded. The asset
// store's loader of TowerTalent reads the asset's JSON, makes its kind here (the base TowerTalent for a
// kind not registered) and reads the base fields into it, so every load of a talent id gives its kind.
class TowerTalentKinds {
  public:
    using Factory = KindFactory<std::shared_ptr<TowerTalent>()>;

    // The factory, filled by Register.
    static Factory& Get();
    // Registers every built kind and the asset loader of TowerTalent (again after a reset: cheap).
    static void Register();
};
