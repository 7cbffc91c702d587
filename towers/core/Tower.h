#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/render/Vector3Int.h"
#include "engine/routine/Routine.h"
#include "foundation/audio/AudioName.h"
#include "foundation/events/Delegate.h"
#include "foundation/events/GameEvent.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "towers/core/IUnit.h"
#include "towers/core/TowerFace.h"
#include "towers/talents/TowerTalentRarity.h"

namespace lf {
class CircleCollider2D;
class GameObject;
class SkeletonAnimation;
class SkeletonData;
class Transform;
}  // namespace lf
class BulletControl;
class EnemyBuffInstance;
class TowerBuffInstance;
class TowerData;
class TowerTalent;

// A built tower on one seat of the board: the component of every tower template ("TowerPrefab" of
// "ABPrefab/Tower/" + id). It holds the tower's shared configuration (TowerData), its level (1 to 3),
// its stats, the buffs it carries, the units inside its range trigger and the battle's focus target, and
// it drives its launcher (BulletControl). The attack kinds and the hero's tower forms derive from it and
// replace some of its virtual operations, which are declared in their slot order. Talents and hero
// skills change a tower only through its buffs, its public stat fields and its hook events.
//
// Lifetime: made by the roster (TowerManager::BuildTower) and set up with SetInitValue; the start
// routine runs on its first active frame and finishes one frame later, then the attack loop runs on
// scaled game time until Recycle. Units, the focus and every routine's subject are held by lf::Ref;
// the buff records are shared with their sources.
class Tower : public lf::Component, public IMsgReceiver, public lf::ITriggerListener {
  public:
    // A damage handler of the hit chain: (tower, unit, damage so far) -> the new damage.
    using HitBeforeHandler = Delegate<float(Tower*, IUnit*, float)>;
    // The next-upgrade price of a tower that has none (2^31).
    static constexpr float kNoNextCost = 2147483648.0f;
    // How often a tower without a target looks again, in seconds of game time.
    static constexpr float kSearchPeriod = 0.25f;

    Tower() = default;
    Tower(const Tower& other);
    ~Tower() override;

    // ---- Template parts ----
    lf::Ref<BulletControl> bulletControl;
    lf::Ref<lf::Transform> firePosition;
    lf::Ref<lf::SkeletonAnimation> puppet;
    lf::Ref<lf::Transform> growTipsTr;

    // ---- Configuration and seat ----
    std::shared_ptr<TowerData> useData;
    lf::Vector3Int useV3;
    lf::Ref<lf::CircleCollider2D> operationCol;
    std::string towerID;
    TowerFace CurrFace = TowerFace::Middle;

    // ---- State ----
    bool running = false;
    bool inited = false;
    float barrierEnergyBuff = 0;
    float enemyEnergyBuff = 0;
    bool isRecycle = false;
    float nextCost = 0;
    lf::Vector3 oriScale{1, 1, 1};
    bool inOpen = false;
    std::vector<std::string> talentFocusList;
    std::vector<TowerTalentRarity> talentFocusRarityList;
    lf::RoutineHandle talentFocusCor;
    float baseAtkUp = 0;

    // ---- Stats ----
    int Level = 1;
    float damage = 10;
    float attackInterval = 0.5f;
    float range = 2;
    float cirt = 0;
    float cirtDamage = 2;
    int freezeCount = 0;
    float bulletFlySpeed = 0;
    std::vector<std::shared_ptr<TowerBuffInstance>> buffList;
    std::map<const TowerBuffInstance*, lf::RoutineHandle> buffDurationDict;
    // This tower's time-out callback of each record it was given one for (registered by TakeBuff with a
    // callback, kept until replaced). Kept here, not in the record: records may live in shared assets.
    std::map<const TowerBuffInstance*, Delegate<void(Tower*)>> buffTimeOutDict;
    lf::Ref<lf::GameObject> rateEff;
    lf::Ref<lf::GameObject> atkEff;
    bool attackReady = false;

    // ---- Units in range ----
    std::vector<int> eIdList;
    std::vector<int> bIdList;
    std::unordered_map<int, lf::Ref<IUnit>> idToIUnitDict;
    std::vector<lf::Ref<IUnit>> targets;
    std::vector<lf::Ref<IUnit>> tempTargets;

    // ---- Hook events ----
    // Every handler has an owner (the rule of GameEvent): a talent or hero skill that is no engine object
    // adds its handler with the tower as owner (`tower->OnUnitEnter.Add(*tower, ...)`), so it ends with the
    // tower. The damage chain takes any delegate; it lives and dies with the tower.
    GameEvent<Tower*> OnInited{"Tower.OnInited"};
    GameEvent<Tower*> OnAttackAnimBegin{"Tower.OnAttackAnimBegin"};
    GameEvent<Tower*> OnAttackAnimCompleted{"Tower.OnAttackAnimCompleted"};
    // An ordered chain, not a multicast event: see SetActionHitBefore.
    std::vector<HitBeforeHandler> OnHitBefore;
    GameEvent<Tower*, IUnit*> OnHitAfter{"Tower.OnHitAfter"};
    GameEvent<Tower*, IUnit*> OnUnitEnter{"Tower.OnUnitEnter"};
    GameEvent<Tower*, IUnit*> OnUnitLeave{"Tower.OnUnitLeave"};
    GameEvent<Tower*, bool> OnTowerAdd{"Tower.OnTowerAdd"};
    GameEvent<Tower*, bool> OnTowerReduce{"Tower.OnTowerReduce"};
    GameEvent<Tower*> OnWaveEnd{"Tower.OnWaveEnd"};
    GameEvent<Tower*> OnTimeScaleChange{"Tower.OnTimeScaleChange"};
    GameEvent<lf::Vector3, IUnit*> OnBarrierKill{"Tower.OnBarrierKill"};

    // ---- Focus ----
    lf::Ref<IUnit> currFocus;
    int currFocusId = 0;

    // ---- Virtual operations, in slot order ----
    // The roster's set-up right after making the object.
    virtual void SetInitValue(lf::Ref<IUnit> currFocus, std::string towerID,
                              std::shared_ptr<TowerData> useData, lf::Vector3Int useV3, float atkUp,
                              float nextCost, int lv);
    // The start routine (started by Start): launcher, one frame, talents, messages, stats, the attack
    // loop, the energy hint, OnInited, labels, WhenTowerAdd.
    virtual lf::Routine StartRoutine();
    // Talent labels over the tower.
    virtual void DisplayTalentFocus();
    virtual lf::Routine WaitForDisplayTalentFocus();
    virtual void AddTalentFocusContent(const std::string& content, int lv, TowerTalentRarity rarity);
    // The upgrade hint.
    virtual void SetInOpenTowerOperation(bool set);
    virtual void FollowEnergyChange(float energy);
    // The disable step (from OnDisable, also when the object is destroyed).
    virtual void DisableStep();
    // The launcher's set-up; the tower's return to the pool.
    virtual void InitBulletControl();
    virtual void Recycle(bool now);
    // Art by level and facing.
    virtual void SetLevelScale(int lv);
    virtual void SetPuppetSkin();
    virtual void TurnFace(IUnit* target);
    virtual void SetPuppetAnim();
    virtual void SetFirePosition();
    // The stats, and a level-up that renews them.
    virtual void SetAtkInterval(float fix, bool noEffect);
    virtual void SetDamage(float fix, bool noEffect);
    virtual void SetBulletFlySpeed(float fix);
    virtual void LevelUp(float nextCost);
    // A hit: its damage through the handlers before and after it, and the crit.
    virtual void SendDamage(IUnit* e, int type, bool isCrit, lf::Vector3 bulletV3);
    virtual float BeforeHitCalculateDamage(IUnit* e, bool isCrit);
    virtual void EndHitCalculate(IUnit* e);
    virtual bool GetCrit();
    virtual float CritDamage(float useDamage);
    // The attack loop.
    virtual lf::Routine Fight();
    virtual void AtkSound();
    virtual void AtkHit();
    virtual void PuppetAtk();
    virtual lf::Ref<IUnit> GetEnemyTarget();
    virtual lf::Routine YieldToWaitAtkInterval(float time);
    virtual lf::Routine YieldToWaitSomeTime(float time);
    // A unit leaving the battle, the units in a circle, a kill by this tower.
    virtual void OnIUnitRecycle(const QMsgDispatcher::ParamList& param);
    virtual std::vector<lf::Ref<IUnit>>& CastCircleIUnit(lf::Vector2 ori, float radius, std::string_view tag);
    virtual void UnitBeKill(lf::Vector3 position, IUnit* unit);
    // The attack animation's events; the focus set and cancelled by the player.
    virtual void ActionAtkAnimBegin();
    virtual void ActionAtkAnimCompleted();
    virtual void OnSetFocus(const QMsgDispatcher::ParamList& param);
    virtual void OnCancelFocus(const QMsgDispatcher::ParamList& param);
    // The trigger-enter and trigger-exit steps of the range trigger.
    void OnTriggerEnter2D(lf::Collider2D* other) override;
    void OnTriggerExit2D(lf::Collider2D* other) override;

    // ---- Other operations ----
    // Recomputes every stat from the level and the buffs.
    void CalculateAllValue();
    // Carries the record (once); recomputes when `calculate`; (re)starts its timer when timed. True when
    // it was added.
    bool TakeBuff(std::shared_ptr<TowerBuffInstance> buffInstance, bool calculate);
    // Registers `acTimeOut` under this tower's id in the record, then the first form with recalculation.
    bool TakeBuff(std::shared_ptr<TowerBuffInstance> buffInstance, Delegate<void(Tower*)> acTimeOut,
                  bool calculate);
    void BuffDuration(const std::shared_ptr<TowerBuffInstance>& buffInstance);
    // False when not carried; otherwise drops it, calls its time-out callback for this tower, recomputes.
    bool RemoveBuff(const TowerBuffInstance* buffInstance);
    // Appends a damage handler to the hit chain.
    void SetActionHitBefore(HitBeforeHandler handler);
    void RegisterMsg();
    void UnRegisterMsg();
    // The talent asset `talentID` of "ABPrefab/TowerTalent/" + the tower's class name.
    std::shared_ptr<TowerTalent> GetTalent(const std::string& talentID);

    // The launcher's hit callback bound to this tower's SendDamage.
    Delegate<void(IUnit*, int, bool, lf::Vector3)> HitCallback();
    // A template named by a configuration location ("ABPrefab/Tower/T101/Bullet"); none for an empty one.
    static lf::Ref<lf::GameObject> LoadTemplateAt(const std::string& location);
    // A roll for a chance, in [0, 1): `ChanceRoll() < chance` always holds for a chance of 1 and never for
    // a chance of 0. Every chance of the towers (crits, stuns, energy, extra shots) is rolled with it.
    static float ChanceRoll();
    // The attack loop holds, frame by frame, while the tower is frozen or before the first wave.
    bool AttackHeld() const;
    // One pass of the attack loop up to its target: a frame while held; the interval wait
    // (`intervalWait`) when the last attack asks for one; then the target of GetEnemyTarget, or, with
    // none alive, the search wait. `target` is the live target, or none when the pass found none.
    lf::Routine WaitForTarget(float intervalWait, lf::Ref<IUnit>& target);
    // The kill callback bound to this tower's UnitBeKill.
    KillAction KillCallback();

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // The timer of a timed buff: its duration in game time, then RemoveBuff.
    lf::Routine BuffTimer(std::shared_ptr<TowerBuffInstance> buffInstance);
    // Shows or makes one of the two effects ("vfx_Tower_AttackStrengthen", "vfx_Tower_AttackRate").
    void ShowEffect(lf::Ref<lf::GameObject>& effect, const char* templateName);
    // Sets `launcher` up with the templates at these configuration locations (the muzzle one may be
    // empty), "SceneObj/BulletParent" as parent, the fire position and speed, `bullets` bullets, `hits`
    // hit effects and stop distance 0.
    void InitLauncher(BulletControl& launcher, const std::string& bullet, const std::string& hit, int bullets,
                      int hits, const std::string& muzzle);
    // The same with the asset's bullet and hit templates, and its muzzle template when `withMuzzle`.
    void InitLauncher(BulletControl& launcher, int bullets, int hits, bool withMuzzle);
    // Plays the tower's sound towerID + `suffix` ("_atk", "_hit", ...) when such a sound exists, at the
    // tower or without a position.
    void PlayTowerSound(const char* suffix, bool atTower);
    // The enemy in range that entered earliest, or none: an id whose unit was destroyed without notice is
    // dropped and there is no target this time. The base target choice after its focus step.
    lf::Ref<IUnit> FirstEnemyInRange();
    // A new debuff record of this tower's own: the type, duration and look of the asset's debuff with the
    // strength of `strength` at the current level; none when the asset has no debuff.
    std::shared_ptr<EnemyBuffInstance> RebuiltDebuff(std::vector<float> TowerData::*strength) const;
    // The per-level value of one of the asset's lists at this tower's level, or `fallback` (logged) when
    // the list has no entry for it.
    float LevelValueOf(std::vector<float> TowerData::*list, float fallback, const char* field) const;

  private:
    void UnsubscribeEnergy();
    // The relays of WhenTowerAdd, WhenTowerReduce, WhenWaveEnd and WhenTimeScaleChange to the hooks.
    void OnWhenTowerAdd(const QMsgDispatcher::ParamList& param);
    void OnWhenTowerReduce(const QMsgDispatcher::ParamList& param);
    void OnWhenWaveEnd(const QMsgDispatcher::ParamList& param);
    void OnWhenTimeScaleChange(const QMsgDispatcher::ParamList& param);

    bool messagesRegistered_ = false;
    bool energySubscribed_ = false;
    // The puppet skeletons of the face arts loaded so far, by the art's asset text: a tower turns at many
    // shots and asks the store only once an art.
    std::map<std::string, std::shared_ptr<const lf::SkeletonData>, std::less<>> puppetArts_;
    // The sounds of towerID + suffix looked up so far (Null: no such sound), for the tower id they were
    // made from: a tower plays one at every shot and hit.
    struct TowerSound {
        std::string suffix;
        AudioName name = AudioName::Null;
    };
    std::string soundsOf_;
    std::vector<TowerSound> sounds_;
};
