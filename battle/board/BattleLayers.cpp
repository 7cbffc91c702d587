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
    // The only listeners of trigger pairs are towers' ranges and projectiles' relays, and both hear units
    // alone; so a tower's range meets units only, units do not meet each other, and the seats (found by
    // the taps' ray casts, which read layer masks, not this matrix) meet nothing. Without these pairs a
    // board of 200 units and 40 towers spends its physics step on the pairs that matter.
    for (int layer = 0; layer < 32; ++layer) {
        if (layer != IUnit) lf::Physics2D::IgnoreLayerCollision(Tower, layer);
        lf::Physics2D::IgnoreLayerCollision(Seat, layer);
    }
    lf::Physics2D::IgnoreLayerCollision(IUnit, IUnit);
}
