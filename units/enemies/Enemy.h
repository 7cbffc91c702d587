#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "foundation/events/Delegate.h"
#include "foundation/events/GameEvent.h"
#include "foundation/records/EnemyConfig.h"
#include "foundation/records/Vector4List.h"
#include "towers/core/IUnit.h"
#include "units/enemies/EnemyFace.h"
#include "units/enemies/UnitBuffs.h"

namespace lf {
class BoxCollider2D;
class Camera;
class GameObject;
class SkeletonAnimation;
class TrackEntry;
class Transform;
}  // namespace lf
class BloodUI;
class EnemySkillBehaviour;
class Enemy;

// A fight hook of an enemy: (the unit, the damage) -> a damage.
using ActionEnemyFight = Delegate<float(Enemy*, float)>;

// The listeners of one fight hook. Every listener receives the same damage; the result of the last one
// called counts (the damage itself when nobody listens). As with the game events, every listener says what
// ends it: a method of an engine object (`hook += {skill, &Skill::Method}`), a callable owned by an engine
// object (Add(owner, lambda)), or one held by the Subscription that Subscribe returns; anything else is
// refused with a log line. Ended listeners are skipped and dropped.
class EnemyFightEvent {
  public:
    explicit EnemyFightEvent(const char* name) : name_(name) {}

    void Add(ActionEnemyFight listener);
    template <class F>
    void Add(const lf::Object& owner, F&& callable) {
        Add(ActionEnemyFight(owner, std::forward<F>(callable)));
    }
    template <class F>
    lf::Subscription Subscribe(F&& callable) {
        lf::Subscription held = lf::Subscription::Begin();
        ActionEnemyFight listener = ActionEnemyFight::Held(held.Token(), std::forward<F>(callable));
        if (!listener) return {};
        listeners_.push_back(std::move(listener));
        return held;
    }
    void Remove(const ActionEnemyFight& listener);
    EnemyFightEvent& operator+=(ActionEnemyFight listener) {
        Add(std::move(listener));
        return *this;
    }
    EnemyFightEvent& operator-=(const ActionEnemyFight& listener) {
        Remove(listener);
        return *this;
    }
    float Raise(Enemy* unit, float damage);
    bool Empty() const;
    void Clear() { listeners_.clear(); }

  private:
    const char* name_;
    std::vector<ActionEnemyFight> listeners_;
};

// One enemy: the component on every enemy template ("Enemy" of "ABPrefab/Enemy/" + kind id). It walks its
// path from the cave to the base, takes damage, shields and buffs, casts up to two enemy skills, and leaves
// the battle by dying or by reaching the base, where it costs base HP. Towers, hero skills and props reach
// it only through IUnit.
//
// The spawner (EnemyManager) copies the template and calls Init; from then on everything runs on the
// unit's own routines on scaled game time (single frames adding the frame's scaled time, or waits of 0.5 s
// of game time), so a paused battle freezes them. The routines meet only through running, dazedCount,
// inSkill and inProtal. Everything of one life is set afresh by Init: a unit never carries buffs, shield,
// timers, listeners or its bar over from an earlier life, and a copy of a live unit starts with none.
//
// Path points are (x, y, z, w): x, y a world position, z replaced by the unit's depth, w a marker (2 a stay
// point, 1 a portal entrance, other values a plain point).
class Enemy : public lf::Component, public IUnit {
  public:
    using Point = Vector4List::Point;

    // Seconds of game time between two buff ticks.
    static constexpr float kBuffTick = 0.5f;
    // The health bar's template when the unit's template names none.
    static constexpr const char* kBarBundle = "ABPrefab/Common/General";
    static constexpr const char* kBarName = "BloodUI";

    Enemy() = default;
    // A copy (for Instantiate) takes the template's parts only, never the state of a life.
    Enemy(const Enemy& other);
    ~Enemy() override;

    // ---- Template parts ----
    // The health bar's template; the battle's "BloodUI" (kBarBundle) when the template names none.
    lf::Ref<lf::GameObject> EUIPrefab;
    lf::Ref<lf::GameObject> deadPrefab;
    lf::Ref<lf::SkeletonAnimation> skeleton;

    // ---- State of one life ----
    EnemyFace CurrFace = EnemyFace::Right;
    bool running = false;
    float _hp = 0;
    float oriHp = 0;
    float _shield = 0;
    float _mSp = 0;
    int _roadIndex = 0;
    lf::Ref<BloodUI> enemyUI;
    std::vector<Point> usePath;
    bool inProtal = false;
    bool inSkill = false;
    lf::Ref<lf::Camera> mainCam;
    // A copy of the spawn entry: the stage asset is not kept by the unit.
    EnemyConfig useConfig;
    lf::Ref<EnemySkillBehaviour> useSkill1;
    lf::Ref<EnemySkillBehaviour> useSkill2;
    lf::Ref<lf::GameObject> critPrefab;
    std::deque<lf::Ref<lf::GameObject>> critQueue;
    lf::Ref<lf::Transform> bulletParent;
    bool setTrackComplete = false;
    lf::Ref<lf::GameObject> slowDownEff;
    lf::Ref<lf::GameObject> stunEff;
    lf::Ref<lf::GameObject> sleepEff;
    lf::Ref<lf::GameObject> dotEff;
    int dazedCount = 0;
    lf::RoutineHandle buffCor;
    // The buffs carried, with this unit's timers and callbacks in each.
    UnitBuffs buffs;

    // ---- Events ----
    GameEvent<Enemy*> OnInited{"Enemy.OnInited"};
    // Raised by a death that is not forced.
    GameEvent<Enemy*> OndDead{"Enemy.OndDead"};
    EnemyFightEvent OnHitBefore{"Enemy.OnHitBefore"};
    EnemyFightEvent OnHitAfter{"Enemy.OnHitAfter"};

    // ---- IUnit ----
    bool IsMoveSpeedDown() override;
    bool IsDead() override;
    void TakeDamage(float damage, KillAction killAc, bool isCrit) override;
    void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff) override;
    void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, TimeOutAction acTimeOut) override;
    void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float takeDamage, KillAction killAc) override;
    void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float takeDamage, KillAction killAc,
                  TimeOutAction acTimeOut) override;
    void Dead(bool mandatory) override;
    void GetHp(float& hp, float& oriHp, float& shield) override;
    lf::Transform& GetTransform() const override { return lf::Component::GetTransform(); }
    lf::Vector3 GetHitPosition() override;
    BloodUI* GetEUI() override;
    const EnemyConfig* GetEnemyConfig() override { return &useConfig; }
    lf::Ref<IUnit> SelfRef() override { return lf::Ref<IUnit>(this); }

    // ---- Virtual operations, in slot order ----
    // The spawner's set-up: the entry, the battle's enemy-health multiplier, the first face, the path, the
    // depth and the index of the first point to walk to (1 for a wave unit).
    virtual void Init(const EnemyConfig& config, float enemyPercent, EnemyFace face,
                      const std::vector<Point>& path, float z, int pointIndex);
    // The unit's own copy of the path, every point at depth z.
    virtual void CreatePathSelf(const std::vector<Point>& path, float z);
    // The cast routine of a skill of type Cast: first cool-down, then hold, cast and cool-down.
    virtual lf::Routine SkillTypeCast(lf::Ref<EnemySkillBehaviour> skill, int level);
    // Holds `holdTime` seconds (given up when stunned), then casts unless stunned.
    virtual lf::Routine CastHold(lf::Ref<EnemySkillBehaviour> skill, int level, float holdTime);
    // One path segment: from the point just reached to point _roadIndex.
    virtual lf::Routine MoveToNextYiled();
    virtual void InitSkin();
    virtual void TurnFace(lf::Vector3 target);
    virtual void TurnFace(EnemyFace face);
    virtual void PlayHitAnimation();
    virtual void OnComplete(lf::TrackEntry& entry);
    virtual void ArrivePoint();
    virtual void WhenArrive();
    // Speed = the configured speed x factor (a factor below 0 counts as 0); shows the slow effect below
    // the configured speed.
    virtual void SetMoveSp(float factor);
    // The stun look: 0 stun, 1 sleep (both play "stun"); with no daze in force, "walk" again.
    virtual void SetStun(int kind);
    // The buff routine: recalculates, waits 0.5 s of game time, ticks every buff.
    virtual lf::Routine BuffHolder();
    // Raises OnHitAfter with the damage that landed.
    virtual void EndHitCalculate(float damage);
    // OnHitBefore's result, or the damage when nobody listens.
    virtual float BeforeHitCalculateDamage(float damage);
    // Adds to the shield and redraws the bar at once.
    virtual void TakeShield(float amount);
    // A crit effect of the unit's own queue (or a new one from the pool), shown.
    virtual lf::GameObject* GetCritGo();

    // ---- Other operations ----
    // The path copy and the index of the point walked to.
    const std::vector<Point>& GetCurrPathInfo(int& roadIndex) const {
        roadIndex = _roadIndex;
        return usePath;
    }
    // Recalculates the buffs in force: damage over time, speed factor, daze count and look.
    void CalculateAllBuff();
    bool IsStunned() const { return dazedCount > 0; }

  protected:
    // Leaving the battle: collider off, IUnitRecycle, routines and buffs stopped, crit
    // effects and the bar handed back, the unit recycled at once.
    void LeaveBattle();
    // Resets everything of a life (Init's first step).
    void ResetLife();
    void SetEffect(lf::Ref<lf::GameObject>& slot, const char* name, bool show);
    void PlayTrack(int track, const std::string& animation, bool loop);
    void LoadSkill(const std::string& id, int level, lf::Ref<EnemySkillBehaviour>& slot);
    // Hands the crit effects back to the pool's queue, and the health bar to the pool.
    void ReleaseCritEffects();
    void ReleaseBar();

    void Awake() override;

    // True once the unit has left the battle (died or reached the base) in this life.
    bool left_ = false;

  private:
    lf::Ref<lf::BoxCollider2D> collider_;
};
