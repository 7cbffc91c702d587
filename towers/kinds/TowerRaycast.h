#pragma once

#include "engine/core/Ref.h"
#include "towers/core/Tower.h"

class BulletRaycast;

// A ray tower: it aims at where its target stands, winds up, and shoots a ray (a BulletRaycast) of the
// width value1 and the length value2 of the level it was built at (a level-up keeps them) through that
// point; every live unit on the ray takes the base hit. The ray goes to the aimed point even when the
// target died during the wind-up. Once a talent has armed it (spPercent, InitSuperPowerBullet), a roll
// below spPercent adds two side rays, turned 30 degrees either way about the tower.
class TowerRaycast : public Tower {
  public:
    TowerRaycast() = default;
    TowerRaycast(const TowerRaycast& other) : Tower(other) {}

    lf::Ref<BulletRaycast> bulletRaycast;
    lf::Ref<BulletRaycast> bullet2;
    lf::Ref<BulletRaycast> bullet3;
    float spPercent = 0;  // set by a talent, with InitSuperPowerBullet

    // ---- Overrides, in slot order ----
    void InitBulletControl() override;
    lf::Routine Fight() override;

    // Adds the two side-ray launchers, with the current level's width and length.
    void InitSuperPowerBullet();

  protected:
    // Width, length and set-up of one ray launcher.
    void SetUpRay(BulletRaycast& ray);
    // The aim: a live target from GetEnemyTarget, turned to and played at; its hit position, or none
    // after the base loop's holds, interval wait (`intervalWait`) and search.
    struct Aim {
        bool found = false;
        lf::Vector3 point;
    };
    lf::Routine AimAt(float intervalWait, Aim& aim);
    // The attack begins: OnAttackAnimBegin, the interval starts, the attack's one crit roll (returned) and
    // the first ray at `point`, shown.
    bool FirstRay(lf::Vector3 point);
};
