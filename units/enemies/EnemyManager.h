#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/EnemyConfig.h"
#include "foundation/records/Vector4List.h"
#include "towers/core/IUnit.h"
#include "units/enemies/EnemyFace.h"
#include "units/enemy_skills/EnemySkillKinds.h"

namespace lf {
class GameObject;
class Transform;
}  // namespace lf
class Enemy;
class EnemyConfigHolder;
class EnemySkillBehaviour;
class PathTrail;
class StageConfig;

// The wave spawner of one battle scene. For each wave the battle controller asks it to run the wave: it
// spawns the wave's entries on a 0.25 s clock of game time (after a 1 s lead), keeps the live units,
// decides when the wave is over and calls the controller back. It also spawns the derived units of
// splitting enemies, lists the live enemies for area skills and props, raises Global's OnEnemyDead
// whenever a listed unit leaves the battle, and keeps the battle's live enemy skills.
//
// A component of the battle scene: Instance() is set when it wakes and cleared when it goes, so a second
// battle starts from nothing of the first. Bosses are kept in a list: several may stand at once, each is
// found by GetTotalEnemyTarget, each raises OnEnemyDead when it leaves, and the last wave ends only when
// all of them are gone.
class EnemyManager : public lf::Component, public IMsgReceiver {
  public:
    using Point = Vector4List::Point;
    // Seconds of the wave's lead and of one step of its spawn clock (game time).
    static constexpr float kLead = 1.0f;
    static constexpr float kTick = 0.25f;

    // The spawner of the running battle; none outside a battle.
    static EnemyManager* Instance();

    // The numbered skill kinds this battle makes its enemies' skills by (every kind of the game).
    EnemySkillKinds::Factory skillKinds = EnemySkillKinds::MakeFactory();

    EnemyManager() = default;
    EnemyManager(const EnemyManager& other);
    ~EnemyManager() override;

    // ---- Fields ----
    // The live units other than bosses, in spawn order (derived units too).
    std::vector<lf::Ref<IUnit>> eList;
    // The bosses now on the board, in spawn order.
    std::vector<lf::Ref<Enemy>> eBossList;
    // Freezes the spawn clock (the golden-apple prop).
    bool pause = false;
    // The player asked for the next wave without waiting for this one to be cleared.
    bool QuickNextRound = false;
    lf::Ref<lf::Transform> enemyParent;
    lf::Ref<lf::Transform> bulletParent;
    std::shared_ptr<const StageConfig> currConfig;
    const EnemyConfigHolder* currECHolder = nullptr;
    lf::Ref<PathTrail> pt;
    lf::Ref<lf::GameObject> derivesEffPrefab;
    lf::Ref<lf::Transform> effParent;
    float ZNow = -10;
    int creatingOperation = 0;
    int maxOrder = 15;

    // ---- Operations ----
    // The controller's set-up: finds "EnemyParent" (and "BulletParent"), empties the lists, keeps the stage
    // configuration and the trail, and listens for IUnitRecycle until this object goes.
    void Init(std::shared_ptr<const StageConfig> config, lf::Ref<PathTrail> trail = nullptr);
    // Runs wave `round` (from 1) on this object; `onRoundEnd` is called once the wave is over. The chapter
    // and the stage are not used.
    lf::RoutineHandle StartRound(int chapter, int stage, int round, std::function<void()> onRoundEnd);
    // Spawns one wave unit of `entry` on its path (usePathIndex - 1), or on `path`.
    void Create(const EnemyConfig& entry, bool meet);
    void Create(const EnemyConfig& entry, bool meet, const std::vector<Point>& path);
    // The template "Enemy" of "ABPrefab/Enemy/<kindId>"; none (logged) when missing.
    static lf::Ref<lf::GameObject> GetEnemyPrefab(const std::string& kindId);
    // Resizes a unit to its entry's scale (children, box collider, skeleton speed).
    static void SetScale(const EnemyConfig& entry, lf::GameObject& unitObject, Enemy& unit);
    // Derived units of splitting enemies: one (after `delay` seconds of game time, with the split effect
    // when `effect`), or `count` of them `interval` seconds apart. The wave is not over before they stand.
    void CreateForDerive(const std::string& deriveInstanceID, EnemyFace face, lf::Vector3 position,
                         const std::vector<Point>& path, int pointIndex, bool effect, float delay);
    void CreateForDerives(const std::string& deriveInstanceID, EnemyFace face, lf::Vector3 position,
                          const std::vector<Point>& path, int pointIndex, bool effect, float delay, int count,
                          float interval);
    // Every live unit of eList, in order, then every live boss.
    std::vector<lf::Ref<Enemy>> GetTotalEnemyTarget();
    // Every enemy of GetTotalEnemyTarget takes the damage (not critical); with a hit effect template, each
    // shows its own copy (a child named after the template, made on first need).
    void SendDamageToAllEnemy(float damage, KillAction beKillAc, lf::GameObject* hitEffect);
    // Every live unit except the bosses dies, forced (silently).
    void DestroyAllEnemy();
    // 15, 14, 13, ...
    int GetOrderInLayer();
    // The battle's live skill of the asset `skillId` of "ABPrefab/Enemy/Skill", made on first need (the
    // kind registered for the id, else the base); none when the asset is missing.
    EnemySkillBehaviour* GetSkill(const std::string& skillId);
    // True while a boss stands on the board.
    bool HasBoss();

  protected:
    void Awake() override;
    void OnDestroy() override;

    lf::Routine RoundRoutine(int round, std::function<void()> onRoundEnd);
    lf::Routine CreateGourp(EnemyConfig entry, int count);
    lf::Routine DeriveRoutine(std::string deriveInstanceID, EnemyFace face, lf::Vector3 position,
                              std::vector<Point> path, int pointIndex, bool effect, float delay);
    lf::Routine DerivesRoutine(std::string deriveInstanceID, EnemyFace face, lf::Vector3 position,
                               std::vector<Point> path, int pointIndex, bool effect, float delay, int count,
                               float interval);
    void SpawnDerived(const EnemyConfig& entry, EnemyFace face, lf::Vector3 position,
                      const std::vector<Point>& path, int pointIndex);
    // The handler of IUnitRecycle: (unit id, unit).
    void OnUnitRecycle(const QMsgDispatcher::ParamList& params);
    // A new unit object of `kindId` under the enemy parent, named "Enemy" + kind id; none when missing.
    Enemy* MakeUnit(const std::string& kindId);
    // True while the wave may not end.
    bool WaveGoesOn();
    // The quick-next-wave button (hidden on the final wave) and the wave's progress bar.
    void ShowWaveInterface(bool finalWave);

  private:
    bool listening_ = false;
    std::vector<lf::Ref<EnemySkillBehaviour>> skills_;
};
