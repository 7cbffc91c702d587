#pragma once

#include "battle/modes/ModeSteps.h"
#include "battle/stage/StageManager.h"
#include "foundation/records/ChestInfo.h"

// The controller of "DailyStage": one battle of the day's series, on the map the profile saved for the
// daily index. The index picks the HP factors and the reward; a victory saves the next index with a new
// map (a boss map for the last battle, index 5) and hands the reward to the daily result window, which
// grants it; a defeat changes nothing. After the victory of index 5 the series is over: "next" leads to
// the menu. The hidden difficulty does not apply.
class StageManagerDailyModel : public StageManager {
  public:
    StageManagerDailyModel() = default;

    // Read from the profile on first use and kept for the battle (-1 until then).
    int dailyIndex = -1;
    int dailyMapIndex = -1;
    // Computed on first use from the daily index (-1 until then).
    float DailyEnemyHp = -1;
    float DailyBarrierHp = -1;

    ModeSteps modeSteps;

    int DailyIndex();
    int DailyMapIndex();

    float GetUseEnemyHpValue() override;
    float GetUseBarrierHpValue(int mapFive) override;
    // The reward of the daily index, described only (the result window grants it).
    void PromoteDailyStage(bool& isDiamondChest, ChestInfo& awardInfo);
    lf::Routine Win() override;
    lf::Routine Defeat() override;
    // The next daily battle, or the menu once the series is done.
    void NextGame() override;
    void PointGameStart(float hiddenDiff) override;

  protected:
    void Awake() override;
};
