#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/towers/TowerFixture.h"

class Enemy;
class Hero;
class HeroSkill;

namespace lf::test {

// Towers of the game's own ids with the kind and launcher their templates bind (the battle's templates
// registered as the game registers them, TowerTemplates::AddKindComponents included), built through the
// roster with a configuration the test makes; a hero with the skills a test gives it. On top of
// TowerFixture's scene (whose test id "T999" takes any kind through `kind`).
class KindTowerFixture : public TowerFixture {
  protected:
    void SetUp() override;

    // MakeData's configuration with the projectile, hit and muzzle templates of the id's own bundle.
    static std::shared_ptr<TowerData> KindData(const std::string& id, std::vector<float> interval = {1, 1, 1},
                                               std::vector<float> atk = {10, 20, 30},
                                               std::vector<float> range = {2, 2, 2}, float windUp = 0.1f);
    // A tower of `id` at `seat` through the roster (no daily count); it starts on the next frame.
    template <class Kind>
    Kind* BuildKind(const std::string& id, Vector3Int seat, std::shared_ptr<TowerData> data, int lv = 1) {
        return dynamic_cast<Kind*>(BuildId(id, seat, std::move(data), lv));
    }
    Tower* BuildId(const std::string& id, Vector3Int seat, std::shared_ptr<TowerData> data, int lv = 1);
    // A real enemy standing at a position (it walks nowhere).
    static Enemy* MakeRealEnemy(Vector3 at, float hp);
    // A hero in the scene (Hero::Instance) whose skills are these assets.
    Hero* MakeHero(std::vector<std::shared_ptr<const HeroSkill>> skills = {});
    // A hero-skill asset with one value per list.
    static std::shared_ptr<HeroSkill> SkillAsset(const std::string& id, std::vector<float> value1,
                                                 std::vector<float> value2 = {},
                                                 std::vector<float> value3 = {});
};

}  // namespace lf::test
