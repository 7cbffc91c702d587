#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/results/ClimbBattleResult.h"
#include "engine/core/Ref.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "foundation/windows/UIBase.h"
#include "tests/battle/BattleFixture.h"

class StageManagerClimbModel;
class StageManagerDailyModel;

namespace lf::test {

// A battle of one of the modes on the fixture's stage. The map pools hold maps 1 to 9 (normal) and 10
// (boss), and 60 and 70 past the player's progress (chapter 1, stage 50), which are never drawn; the
// stages of maps 2 to 10 are copies of the fixture's stage, so a battle on them can be loaded. The
// native side is scripted: a rewarded video is ready once VideoReady() is called, and a video shown ends
// after 0.5 s of real time with or without its reward as `videoRewards` says.
class ModeFixture : public BattleFixture {
  protected:
    void SetUp() override;

    static constexpr int kBossMap = 10;
    // Loads `scene` with the climb floor and map (or the daily index and map) saved first; the set-up
    // runs on the next Step, the rounds are captured (RoundEnd() ends the running one).
    StageManager* LoadMode(const char* scene);
    // The set-up run and round 1 started.
    void StartRounds();
    void RoundEnd();
    // Ends the battle lost at once: no revive is left.
    void Lose();
    void VideoReady();
    bool videoRewards = true;

    // The climb windows' records as the controller hands them over (the windows themselves are not
    // opened), and the record's answer.
    void CaptureClimbWindows(StageManagerClimbModel& climb);
    std::shared_ptr<ClimbBattleResult> climbWin;
    std::shared_ptr<ClimbBattleResult> climbDefeat;
    lf::Ref<UIBase> standIn;
    static bool IsNormalMap(int map) { return map >= 1 && map <= 9; }

    std::string ActiveScene() const;

    ScriptedNativeSide* side = nullptr;
    StageManager* battle = nullptr;
    std::function<void()> roundEnd;
};

}  // namespace lf::test
