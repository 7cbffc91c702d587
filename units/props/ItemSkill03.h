#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "units/props/ItemSkill.h"
#include "units/props/ItemSkillData.h"

class BulletTrigger;
class EnemyBuffInstance;
class GoldApple;

// The golden apple: spent, it sends an apple from goldAppleStartPosition to goldAppleEndPosition in value2
// seconds of game time at constant speed. Meanwhile the wave spawner's clock stands still (its `pause`),
// every enemy on the board when it is cast is stunned for value3 seconds, ten full-screen bursts go off one
// value2 / 10 apart, and every enemy the apple touches takes value1 (a boss) or 99999, paid like any kill.
// After a revive the battle controller casts it for free (FreeCastSkill), whatever the saved count.
// Without its template it refuses before it spends.
class ItemSkill03 : public ItemSkill {
  public:
    struct Data : ItemSkillData {
        static constexpr const char* kAssetType = "ItemSkill03";
        static Data Read(const lf::JsonReader& reader);
        // The apple's template, "bundle/name", and the ends of its flight (world positions).
        std::string applePrefab;
        lf::Vector3 goldAppleStartPosition;
        lf::Vector3 goldAppleEndPosition;
    };
    static constexpr float kOrdinaryDamage = 99999;
    static constexpr const char* kBurst = "vfx_props_fullScreen";

    ItemSkill03() = default;
    ItemSkill03(const ItemSkill03& other) : ItemSkill(other) {}

    lf::Ref<lf::GameObject> applePrefab;
    lf::Ref<lf::Transform> bulletParent;
    lf::Ref<BulletTrigger> trigger;
    // The stun: Dazed, look 0, value3 seconds; one record for the battle.
    std::shared_ptr<EnemyBuffInstance> buff;
    lf::Ref<lf::GameObject> bombNow;
    lf::Ref<GoldApple> ga;
    lf::TweenHandle flight;

    void Init(Hero* hero, int index) override;
    bool CastSkill(lf::Vector3 upPosition) override;
    // The apple without spending and without the analytics report; false without its template.
    bool FreeCastSkill();
    // A unit the apple touches.
    void WhenTouch(IUnit* unit, int kind, bool isCrit, lf::Vector3 position);

  protected:
    // The cast itself: the apple (made once), its flight, the spawner held, the stun, the bursts.
    bool Launch();
};
