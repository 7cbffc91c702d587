#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "foundation/records/EnemyConfig.h"
#include "foundation/records/Vector4List.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

class Enemy;
class EnemyManager;
class StageConfig;
class StageManager;
namespace lf {
class GameObject;
}

namespace lf::test {

// The units' part of a battle scene on content of its own: a temporary assets folder, the scene objects
// the units find ("EnemyParent", "SceneObj/EffectParent", "BulletParent", the bar parent), the battle pool,
// the spawner (set up with `config`), an enemy kind "E01" (template with Enemy, box collider, skeleton with
// every animation the unit plays, the bar point, a bar template) and the status effect templates.
class UnitsFixture : public EngineTest {
  protected:
    using Point = Vector4List::Point;

    void SetUp() override;

    // Writes <bundle>/<name>.json under the fixture's assets.
    void WriteAsset(const std::string& bundle, const std::string& name, const nlohmann::json& content);
    // An enemy-skill asset "ABPrefab/Enemy/Skill/<name>" of type Cast unless told.
    void WriteSkill(const std::string& name, int type, float coolDownFirst, std::vector<float> coolDowns,
                    float castTime);

    // An entry of kind E01: `hp` health, `speed` units a second, `escape` base HP on arrival.
    static EnemyConfig Entry(float hp = 100, float speed = 1, int escape = 1);
    // A unit of `entry` walking `path` (Init as the spawner does it, first point index 1).
    Enemy* Spawn(const EnemyConfig& entry, const std::vector<Point>& path);
    // A straight path along x from (0, 0) to (length, 0).
    static std::vector<Point> Line(float length);

    // A battle controller without a stage of its own: its set-up does not run (it logs that it has no
    // configuration), but the units' calls (HP, energy, the first-round flag, the cave) reach it. Its HP
    // ceiling is `hpMax` and its HP full.
    StageManager* MakeController(int hpMax = 10);

    std::shared_ptr<StageConfig> config;
    // The owner of the tests' listeners.
    GameObject* owner = nullptr;
    EnemyManager* spawner = nullptr;
    TempDir assets;
};

}  // namespace lf::test
