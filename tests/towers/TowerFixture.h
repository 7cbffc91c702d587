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

class BulletControl;
class PoolManager;
class Tower;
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
// "SceneObj/BulletParent", "SceneObj/EffectParent"), the battle pool and the tower roster, the layer
// "IUnit", and a test tower id "T999" whose template (range trigger, launcher, tower, "Puppet", "Tips",
// "FirePosition", "Stack") and projectile templates are registered in code. The configuration is made
// by the test (MakeData) and handed to the roster's cache.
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
    // A fake enemy at a world position.
    FakeUnit* MakeEnemy(Vector3 at, float hp = 100, const char* tag = "Enemy");

    // The templates of the test id, with the template-set fields a test may change first.
    std::function<void(GameObject& tower)> shapeTower;
    std::function<void(BulletControl& launcher)> shapeLauncher;

    PoolManager* pool = nullptr;
    TowerManager* roster = nullptr;
    BareStage* stage = nullptr;
};

}  // namespace lf::test
