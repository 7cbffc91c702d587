#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "towers/launchers/BulletTrigger.h"

namespace lf {
class Collider2D;
}

// A relay that goes off on the first collider tagged "Enemy": it switches its collider off (nothing more
// is seen until ReEnter), calls `actionEnter` at once and, `wait` seconds of game time later, reports
// once with no unit, hit kind 0, crit false and its world position at that moment; the owner deals the
// area damage itself.
class BulletTriggerBomb : public BulletTrigger {
  public:
    BulletTriggerBomb() = default;
    BulletTriggerBomb(const BulletTriggerBomb& other) : BulletTrigger(other), wait(other.wait) {}

    FlightAction actionEnter;
    // The bomb's own collider; its template's collider when left unset.
    lf::Ref<lf::Collider2D> col;
    float wait = 0.25f;

    void OnTriggerEnter2D(lf::Collider2D* other) override;
    // Arms the bomb again.
    void ReEnter();
    lf::Routine Yield();

  protected:
    void Awake() override;
};
