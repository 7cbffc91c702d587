#pragma once

#include <string>

#include "towers/launchers/BulletControl.h"

namespace lf {
class Animator;
}
class BulletTrigger;

// The animated launcher: no bullet flies. An attack fires the animator trigger `triggerName` on the
// attacking object (a swinging or stabbing part drawn as a projectile template) and lasts `atkDuration`
// seconds of game time, during which the collider relay (BulletTrigger) carried by that object reports
// every unit the moving collider touches. Attacks of one launcher never overlap: a request made while one
// runs starts when it ends. The target and the crit flag of a request are not used; the relay reports with
// its own crit flag.
//
// The attacking object is taken once, on first use, from the launcher's bullets, put at the fire position
// and kept switched on for the launcher's life (the pool takes it back with the launcher); its animator
// and relay are found among its children then. Every attack hands the relay the attack's hit callback, so
// its contacts always reach the tower that asked for the attack.
class BulletAnimatorCollider : public BulletControl {
  public:
    BulletAnimatorCollider() = default;
    BulletAnimatorCollider(const BulletAnimatorCollider& other);

    // ---- Fields ----
    std::string triggerName;  // set in the template
    float atkDuration = 1.5f;
    bool atking = false;
    lf::Ref<lf::Animator> anim;

    lf::Routine SetTargetYiled(lf::Ref<lf::Transform> target, lf::Ref<IUnit> targetE, HitAction onHit,
                               bool isCrit, FlightAction onBegin, FlightAction onLost,
                               AfterAction onAfter) override;

    // Takes and keeps the attacking object on first use, finds its animator and relay, and gives the relay
    // `onHit` with no barrier-hit callback. Later calls change nothing. Owners may call it before the first
    // attack; an attack calls it too.
    void GetBuilletGo(HitAction onHit);
    // Waits frame by frame while an attack runs.
    lf::Routine WaitForAtkFinish();

    // The attacking object, once taken.
    lf::GameObject* Attacker() const { return attacker_.Get(); }

  protected:
    // An attack cut short (its routine ended with the object) no longer holds the next.
    void OnDisable() override;

  private:
    lf::Ref<lf::GameObject> attacker_;
    lf::Ref<BulletTrigger> relay_;
};
