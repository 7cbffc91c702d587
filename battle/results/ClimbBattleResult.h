#pragma once

#include <functional>

// What a climb victory or defeat hands to its result window.
class ClimbBattleResult {
  public:
    // A rewarded video may undo the lost floor (defeat only).
    bool ADProtect = false;
    bool ReduceLevel = false;
    int StageAfterChange = 0;
    // Victory: 1 next floor, else menu. Defeat: 1 again, 2 watch the video to keep the floor, else menu.
    std::function<void(int)> ChooseAction;
};
