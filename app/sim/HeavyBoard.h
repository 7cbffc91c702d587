#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sim/BattleRunner.h"

class EnemyConfig;
class TowerBuffInstance;

// The heaviest battle the game is measured on: a real stage's battle ("NormalStage", every game system
// running, nothing drawn) with its board filled to `Size`: enemies walking the road (too tough to die and
// harmless at the base, so the count holds), level-3 towers on every seat and on free cells until the
// count is reached, firing at their own rates with slow projectiles so that about 200 fly at once.
//
// Frame() is one battle frame at the normal speed; Refill() (outside any timing) puts new enemies at the
// cave for those that reached the base, so the board stays full frame after frame.
class HeavyBoard {
  public:
    struct Size {
        int enemies = 200;
        int towers = 40;
        int projectiles = 200;
    };

    HeavyBoard(BattleRunner& runner, Size size) : runner_(runner), size_(size) {}
    ~HeavyBoard();

    // Sets up stage `chapter`-`stage` and fills its board (game speed raised while the enemies spread
    // along the road). False, with `error`, when the stage cannot be played or filled.
    bool Build(int chapter, int stage, std::string& error);
    // One frame of the battle at speed 1.
    void Frame();
    // New enemies at the cave for those gone, up to the size.
    void Refill();

    int Enemies() const;
    int Towers() const;
    int Projectiles() const;

  private:
    void Spawn();

    BattleRunner& runner_;
    Size size_;
    bool built_ = false;
    std::vector<std::shared_ptr<TowerBuffInstance>> buffs_;
    std::shared_ptr<EnemyConfig> entry_;  // the tough walker every spawn copies
};
