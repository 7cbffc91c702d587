#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector3Int.h"
#include "engine/routine/Routine.h"

class Enemy;
class IUnit;

// The launcher of Hero5's seat volley (skill 5002), a component of its holder object under the barrier
// parent. A volley sends one homing shot from each empty seat at a live enemy chosen at random (waiting a
// frame before every fourth seat); each shot shows its appear effect on the seat, waits `waitForBegin`
// seconds of game time, then flies at `flySpeed` towards the enemy's hit position and reports the hit
// through `onHit`. A shot whose enemy is gone or dead flies on to the last point it aimed at (the origin
// before its first step) and vanishes there without a hit. Shots and appear effects are reused.
class HS5002Holder : public lf::Component {
  public:
    using HitAction = std::function<void(IUnit*, int, bool, lf::Vector3)>;
    static constexpr int kWarmCount = 15;
    static constexpr int kMaxPicks = 999;
    static constexpr float kStopDistance = 0.1f;

    HS5002Holder() = default;
    HS5002Holder(const HS5002Holder& other);

    lf::Ref<lf::GameObject> bulletPrefab;
    lf::Ref<lf::GameObject> apearPrefab;
    float flySpeed = 12;
    float waitForBegin = 0.3f;
    lf::Ref<lf::Transform> bulletParent;
    HitAction onHit;
    std::vector<lf::Ref<lf::GameObject>> bulletEffectList;
    std::vector<lf::Ref<lf::GameObject>> apearEffectList;

    void Init(HitAction onHit);
    void SendBullet(std::vector<lf::Vector3Int> seats);

  private:
    lf::Routine WarmUp();
    lf::Routine SendBulletYield(std::vector<lf::Vector3Int> seats);
    lf::Routine SetTargetYiled(lf::Ref<lf::Transform> target, lf::Ref<Enemy> enemy, lf::Vector3Int seat,
                               bool crit);
    // A hidden reusable object of `list`, or a new one from the battle pool.
    lf::GameObject* Take(std::vector<lf::Ref<lf::GameObject>>& list, const lf::Ref<lf::GameObject>& prefab);
};
