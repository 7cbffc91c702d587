#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/SkillType.h"
#include "tests/support/EngineTest.h"
#include "units/hero/Hero.h"

class Enemy;
class HeroSkill;
class StageManager;
class Tower;
class TowerBuffInstance;
class TowerManager;
class UIManager;

namespace lf::test {

// Stage 1-1 of the game's own content, headless, with the hero a test chooses and the skill levels it
// saves in the profile: the controller, the roster, the spawner, the interface and the hero on its cell
// with its tower form. Waves are not started; a test begins the battle (Begin) without them, spawns
// standing enemies where it wants them and makes skills of its own asset values on the hero.
class HeroStageFixture : public EngineTest {
  protected:
    void SetUp() override;

    // Loads the stage with `hero` at `heroLevel` and these saved skill levels.
    void Load(HeroClass hero, const std::map<std::string, int>& skillLevels = {}, int heroLevel = 1);
    // The battle has started (the first-round flag cleared), in round `round`, with no wave sent.
    void Begin(int round = 1);

    // A skill asset of these values (one entry per list).
    static std::shared_ptr<HeroSkill> Asset(const std::string& id, SkillType type, float v1, float v2 = 0,
                                            float v3 = 0, float coolDown = 5);
    // The live skill of kind K for `asset`, set up on the hero at `level` in slot `slot`.
    template <class K>
    K* Make(std::shared_ptr<HeroSkill> asset, int level = 1, int slot = 0) {
        K* skill = hero->GetGameObject().AddComponent<K>();
        skill->SetAsset(std::move(asset));
        std::vector<std::string> towers;
        skill->Init(hero, level, towers, slot);
        return skill;
    }

    // A standing enemy of the stage's first kind at `at` with `hp` health.
    Enemy* SpawnAt(Vector3 at, float hp);
    static float HpOf(Enemy* enemy);
    // A tower `id` built at level `level` on the `index`-th empty seat (in the roster's order).
    Tower* BuildOnSeat(int index, const std::string& id = "T101", int level = 1);
    Vector3 HeroPosition() const;
    // True when `tower` carries the record `buff`.
    static bool Carries(const Tower* tower, const TowerBuffInstance* buff);

    StageManager* stage = nullptr;
    TowerManager* roster = nullptr;
    UIManager* ui = nullptr;
    Hero* hero = nullptr;
};

}  // namespace lf::test
