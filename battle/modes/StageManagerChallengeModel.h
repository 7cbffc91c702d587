#pragma once

#include "battle/stage/StageManager.h"

// The controller of "ChallengeStage": a stage of a chapter played harder. The base holds 1 HP (a revive
// refills it to 1; the ceiling stays the hero's, so a heal may raise it), the challenge HP factors of the
// stage apply, and a victory always counts three stars, so it always saves the stage with its challenge
// flag. Everything else is the normal battle's.
class StageManagerChallengeModel : public StageManager {
  public:
    StageManagerChallengeModel() = default;

    // The stage's challenge factor x the hidden difficulty x the chapter's defeat-run multiplier.
    float GetUseEnemyHpValue() override;
    // The tuning's HP of the cell's level x the defeat-run multiplier x the challenge barrier factor x the
    // hidden difficulty.
    float GetUseBarrierHpValue(int mapFive) override;
    int GetUseHpMax() override { return 1; }
    int GetStageValue() override { return 3; }
    void PointGameStart(float hiddenDiff) override;
    // The end point with this mode's three stars, for a defeat too.
    void PointGameEnd(float duration, bool isPassed, float hiddenDiff) override;
};
