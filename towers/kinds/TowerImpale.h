#pragma once

#include "engine/core/Ref.h"
#include "towers/core/Tower.h"

class BulletImpaleControl;

// An impale tower: it aims like the base tower and fires a spear (a BulletImpaleControl) through its
// target, which strikes every unit on its line through the base hit. Choosing a target also tells the
// launcher which barrier, if any, is the focus target in range, so that the spear stops there; the id is
// cleared when the target next comes from the enemy list and kept while a focused enemy is shot.
class TowerImpale : public Tower {
  public:
    TowerImpale() = default;
    TowerImpale(const TowerImpale& other) : Tower(other) {}

    lf::Ref<BulletImpaleControl> impaler;

    // ---- Overrides, in slot order ----
    void InitBulletControl() override;
    lf::Ref<IUnit> GetEnemyTarget() override;
};
