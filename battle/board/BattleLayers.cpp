#include "battle/board/BattleLayers.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"

void BattleLayers::Define() {
    lf::LayerMask::Define(IUnit, "IUnit");
    lf::LayerMask::Define(Tower, "Tower");
    lf::LayerMask::Define(Seat, "Seat");
    lf::LayerMask::Define(Hero, "Hero");
    lf::LayerMask::Define(Bullet, "Bullet");
    // A flying projectile meets units only: the relays of piercing bullets report every contact, and a
    // tower's range circle, a seat or another bullet is none of theirs.
    for (int layer = 0; layer < 32; ++layer)
        if (layer != IUnit) lf::Physics2D::IgnoreLayerCollision(Bullet, layer);
}
