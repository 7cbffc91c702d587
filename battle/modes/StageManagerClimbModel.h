#pragma once

#include "battle/modes/ModeSteps.h"
#include "battle/stage/StageManager.h"

// The controller of "ClimbStage": one floor of the climb, a battle on the map the profile saved for the
// floor. A victory raises the floor, a defeat lowers it by one except at a checkpoint (floors 1, 11, 21,
// ...), and a rewarded video after a lost floor brings it back with its map. Each change of floor draws
// the next floor's map (from the boss pool on floors 10, 20, ...). Leaving a floor whose first round has
// begun costs the floor too. The HP factors grow with the floor; the hidden difficulty does not apply.
class StageManagerClimbModel : public StageManager {
  public:
    StageManagerClimbModel() = default;

    // The climb factors, computed on first use from the floor at that moment (-1 until then).
    float ClimbEnemyHp = -1;
    float ClimbBarrierHp = -1;

    ModeSteps modeSteps;

    float GetUseEnemyHpValue() override;
    float GetUseBarrierHpValue(int mapFive) override;
    lf::Routine Win() override;
    lf::Routine Defeat() override;
    void ExitWhenPause() override;
    // Plays the floor's saved map (the menu, with an error, when the map has no stage).
    void NextGame() override;
    void Restart() override { NextGame(); }
    void PointGameStart(float hiddenDiff) override;

    // One floor up with `useMap` (-1: a newly drawn map); written when `save`.
    void PromoteClimbStage(bool save, int useMap);
    // One floor down with a newly drawn map, except from a checkpoint (floor and map stay); written when
    // `save`.
    void ReduceClimbStage(bool save);
    void PointClimbStart(int oriFloor);
    void PointClimbEnd(int oriFloor, bool isPassed);

  protected:
    void Awake() override;
};
