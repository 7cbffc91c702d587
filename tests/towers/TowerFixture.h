#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/stage/StageManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Vector3Int.h"
#include "foundation/records/EnemyConfig.h"
#include "foundation/records/TowerData.h"
#include "tests/support/EngineTest.h"
#include "towers/core/IUnit.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerPrefabData.h"
#include "towers/launchers/BulletAreaControl.h"
#include "towers/launchers/BulletControl.h"

class Barrier;
class PoolManager;
class TowerManager;

namespace lf::test {

// An enemy as the unit interface describes one: shield first, heals capped at full HP, the kill callback
// once after IUnitRecycle ({transform id, the unit}), and every call recorded. It stands on the layer
// "IUnit" with the tag "Enemy" and a small circle collider on its own transform.
class FakeUnit : public Component, public IUnit {
  public:
    FakeUnit() = default;
    FakeUnit(const FakeUnit& other) : Component(other), IUnit(other) {}

    float hp = 100;
    float oriHp = 100;
    float shield = 0;
    bool running = true;
    EnemyConfig config;
    // What it took: each hit's damage and crit flag, each buff and the damage given with it.
    std::vector<float> hits;
    std::vector<bool> crits;
    std::vector<std::shared_ptr<EnemyBuffInstance>> buffs;
    std::vector<float> buffDamages;
    std::vector<KillAction> buffKills;
    int deadCalls = 0;
    // Called after each hit has been taken (a test may destroy things there).
    std::function<void(FakeUnit&)> whenHit;

    bool IsMoveSpeedDown() override { return false; }
    bool IsDead() override { return hp <= 0 || !running; }
    void TakeDamage(float damage, KillAction killAc, bool isCrit) override;
    void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff) override;
    void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, TimeOutAction acTimeOut) override;
    void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float damage, KillAction killAc) override;
    void TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float damage, KillAction killAc,
                  TimeOutAction acTimeOut) override;
    void Dead(bool mandatory) override;
    void GetHp(float& outHp, float& outOriHp, float& outShield) override;
    Transform& GetTransform() const override { return Component::GetTransform(); }
    Vector3 GetHitPosition() override;
    BloodUI* GetEUI() override { return nullptr; }
    const EnemyConfig* GetEnemyConfig() override { return &config; }
};

// Records what a launcher or a relay reports, with the game time of each hit; a component, so that its
// delegates watch it.
class Reports : public Component {
  public:
    Reports() = default;
    Reports(const Reports& other) : Component(other) {}
    std::vector<IUnit*> hits;
    std::vector<Vector3> hitAt;
    std::vector<double> hitTime;
    std::vector<Vector3> after;
    int areaHits = 0;
    int lost = 0;
    int barrierHits = 0;
    int begun = 0;
    void OnHit(IUnit* unit, int kind, bool, Vector3 at);
    void OnArea(IUnit*, int, bool, Transform*);
    void OnLost() { ++lost; }
    void OnAfter(Vector3 at) { after.push_back(at); }
    void OnBarrier() { ++barrierHits; }
    void OnBegin() { ++begun; }
    HitAction Hit() { return {this, &Reports::OnHit}; }
    AreaHitAction Area() { return {this, &Reports::OnArea}; }
    FlightAction Lost() { return {this, &Reports::OnLost}; }
    AfterAction After() { return {this, &Reports::OnAfter}; }
    FlightAction Barrier() { return {this, &Reports::OnBarrier}; }
    FlightAction Begin() { return {this, &Reports::OnBegin}; }
};

// A battle controller without a stage: it wakes (logging that it has no configuration) and holds the
// battle's energy, events and flags; the first wave counts as started.
class BareStage : public StageManager {
  public:
    BareStage() = default;
    BareStage(const BareStage& other) : StageManager(other) {}

  protected:
    void LoadStageConfig() override {}
    // It stays in the test's scene instead of going back to the menu.
    void ExitWhenEnd() override {}
};

// A battle scene for towers on a clean engine: the scene parents ("SceneObj/TowerParent",
// "SceneObj/BulletParent", "SceneObj/EffectParent"), the battle pool and the tower roster, the battle's
// layers (a bullet meets units only), and a test tower id "T999" whose template (range trigger, launcher,
// tower, "Puppet", "Tips", "FirePosition", "Stack") and projectile templates are registered in code. The
// tower's attack kind and launcher are those `kind` names (the plain Tower and BulletControl unless a
// test sets it before the first build), added as the game adds them (TowerTemplates). The configuration
// is made by the test (MakeData) and handed to the roster's cache.
class TowerFixture : public EngineTest {
  protected:
    static constexpr const char* kId = "T999";
    static constexpr const char* kBundle = "ABPrefab/Tower/T999";

    void SetUp() override;
    void TearDown() override;

    // A configuration with three levels: interval, attack and range lists, no crit, wind-up `windUp`.
    static std::shared_ptr<TowerData> MakeData(std::vector<float> interval = {1, 1, 1},
                                               std::vector<float> atk = {10, 20, 30},
                                               std::vector<float> range = {2, 2, 2}, float windUp = 0.1f);
    // A battle controller with `energy`, the first wave started.
    BareStage* MakeStage(float energy);
    // A tower of the test id at `seat` through the roster (no daily count); it starts on the next frame.
    Tower* Build(Vector3Int seat = {0, 0, 0}, std::shared_ptr<TowerData> data = MakeData(), int lv = 1);
    // A tower of the test id of the attack kind `towerKind` fired by `launcher`, through the roster at
    // (0, 0, 0); the kind is fixed by the first build of a test.
    template <class Kind = Tower>
    Kind* BuildKind(const char* towerKind, const char* launcher, std::shared_ptr<TowerData> data) {
        kind.towerKind = towerKind;
        kind.launcher = launcher;
        return dynamic_cast<Kind*>(Build({0, 0, 0}, std::move(data)));
    }
    // A fake enemy at a world position.
    FakeUnit* MakeEnemy(Vector3 at, float hp = 100, const char* tag = "Enemy");
    // A one-cell barrier at a world position, registered with the battle when there is a controller.
    Barrier* MakeBarrier(Vector3 at, float hp);

    // The kind and launcher of the test id, and the template-set fields a test may change first.
    TowerPrefabData kind;
    std::function<void(GameObject& tower)> shapeTower;
    std::function<void(BulletControl& launcher)> shapeLauncher;

    PoolManager* pool = nullptr;
    TowerManager* roster = nullptr;
    BareStage* stage = nullptr;
};

}  // namespace lf::test
