#include "battle/board/BattleLayers.h"

#include "engine/core/Layers.h"

void BattleLayers::Define() {
    lf::LayerMask::Define(IUnit, "IUnit");
    lf::LayerMask::Define(Tower, "Tower");
    lf::LayerMask::Define(Seat, "Seat");
    lf::LayerMask::Define(Hero, "Hero");
    lf::LayerMask::Define(Bullet, "Bullet");
}
