#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Vector3Int.h"
#include "foundation/records/EnemyConfig.h"
#include "tests/support/EngineTest.h"
#include "towers/core/IUnit.h"

class StageManager;

namespace lf::test {

// A unit that only stands where it is put: an enemy for the focus toggle.
class StandingUnit : public Component, public IUnit {
  public:
    StandingUnit() = default;
    StandingUnit(const StandingUnit& other) : Component(other), IUnit(other) {}

    float hp = 100;
    bool dead = false;
    EnemyConfig config;

    bool IsMoveSpeedDown() override { return false; }
    bool IsDead() override { return dead; }
    void TakeDamage(float, KillAction, bool) override {}
    void TakeBuff(std::shared_ptr<EnemyBuffInstance>) override {}
    void TakeBuff(std::shared_ptr<EnemyBuffInstance>, TimeOutAction) override {}
    void TakeBuff(std::shared_ptr<EnemyBuffInstance>, float, KillAction) override {}
    void TakeBuff(std::shared_ptr<EnemyBuffInstance>, float, KillAction, TimeOutAction) override {}
    void Dead(bool) override { dead = true; }
    void GetHp(float& outHp, float& outOriHp, float& outShield) override {
        outHp = hp;
        outOriHp = 100;
        outShield = 0;
    }
    Transform& GetTransform() const override { return Component::GetTransform(); }
    Vector3 GetHitPosition() override { return Component::GetTransform().Position(); }
    BloodUI* GetEUI() override { return nullptr; }
    const EnemyConfig* GetEnemyConfig() override { return &config; }
};

// Stage 1-1 of the game's own content on the headless engine (540 x 960): the battle's templates and
// scenes registered, taps given through input scripts in reference pixels as a player's would be.
class HudFixture : public EngineTest {
  protected:
    void SetUp() override;

    // Loads "NormalStage" and runs its set-up until board input is on; the controller, or none.
    StageManager* StartBattle();
    // The tile cell of the map's column `x`, row `y`, and its world point.
    static Vector3Int Cell(int x, int y) { return {x - 4, 5 - y, 0}; }
    static Vector3 World(Vector3Int cell) {
        return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0};
    }
    // A world point on the screen (pixels, y down) and in the script's reference pixels.
    static Vector2 Screen(Vector3 world);
    static Vector2 Reference(Vector2 screen);
    // Runs `script` (its frames counted from the next frame: "+0" is the next frame) to its end.
    void Play(const std::string& script, int extraFrames = 2);
    // A tap at a world point, or on an interface object by path.
    void TapWorld(Vector3 world) { TapScreen(Screen(world)); }
    void TapScreen(Vector2 screen);
    void TapObject(const std::string& path);
    // An enemy standing on a cell of the road.
    StandingUnit* PlaceEnemy(Vector3 world);

    StageManager* stage = nullptr;
};

}  // namespace lf::test
