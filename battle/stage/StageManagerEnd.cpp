// StageManager: the end of the battle. The end is settled once: the first of a victory, a defeat or a
// revive offer wins, and everything after it in the same battle is turned away, so one end routine runs
// and one result is written.
#include "battle/stage/StageManager.h"

#include "battle/stage/TimeScaler.h"
#include "engine/core/Time.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "profile/SectionMap.h"

bool StageManager::SettleEnd(BattleEnd end) {
    // A revive offer may still turn into a defeat; nothing else follows a settled end.
    if (settledEnd_ == BattleEnd::None || (settledEnd_ == BattleEnd::Revive && end == BattleEnd::Defeat)) {
        settledEnd_ = end;
        return true;
    }
    return false;
}

lf::Routine StageManager::DeadWaitPlayerChoose() {
    if (!SettleEnd(BattleEnd::Revive)) co_return;
    // 1. Input off, the game paused, a video asked for; 1 s of real time.
    steps.InputSetRunning(false);
    TimeScaler::PauseGame(GetInstanceID(), false);
    SDKInterface* sdk = SDKInterface::Instance();
    if (!sdk->HasVideoAD()) sdk->CheckSDKIsHasAD();
    co_await lf::WaitForSecondsRealtime{1};
    // 2. Without a video: the defeat. 3. The revive window.
    if (!sdk->HasVideoAD()) {
        StartCoroutine(Defeat());
        co_return;
    }
    steps.ReviveOffer();
}

lf::Routine StageManager::Defeat() {
    if (!SettleEnd(BattleEnd::Defeat)) co_return;
    // 1. Input off, the game paused; 1 s of real time.
    steps.InputSetRunning(false);
    TimeScaler::PauseGame(GetInstanceID(), false);
    co_await lf::WaitForSecondsRealtime{1};
    // 3. One more defeat in the chapter; written with the profile.
    CollectionProcess(-1);
    SaveData::Write();
    steps.DefeatWindow();
}

lf::Routine StageManager::Win() {
    if (!SettleEnd(BattleEnd::Win)) co_return;
    // 1. Input off; 1.5 s of game time.
    steps.InputSetRunning(false);
    co_await lf::WaitForSeconds{1.5};
    // 3. The result, written once.
    SaveProcess();
    SaveData::Write();
    steps.VictoryWindow();
}

int StageManager::GetStageValue() {
    const int m = GetOriHpMax();
    const int h = _hp;
    if (h == m) return 3;
    if (h >= m / 2) return 2;
    if (h > 0) return 1;
    return 0;
}

void StageManager::CollectionProcess(int endType) {
    const SectionMap chapter = static_cast<SectionMap>(Global::currChapter);
    const int count = SaveData::GetProcessInfo(chapter);
    if (endType == 1)
        SaveData::SaveProcessInfo(chapter, 0);
    else if (endType != 0 || !IsInOneMinute())
        SaveData::SaveProcessInfo(chapter, count + 1);
    Global::SetDifficultValue(-1);
}

void StageManager::SaveProcess() {
    const int c = Global::currChapter;
    const int s = Global::currStage;
    const bool challenge = Global::isChallenge();
    const int stars = GetStageValue();
    const std::optional<StageStatus> old = SaveData::GetStageStatus(c, s);
    // 1. The climb mode opens with the first clear far enough in.
    const GlobalConfig* g = globalConfig ? globalConfig : Global::GetGlobalConfig();
    const int unlockClimb = g ? g->unlockClimbStage : 0;
    if ((!old || old->star == 0) && SaveData::GetCurrClimbStage() <= 0 &&
        (c > 1 || (c == 1 && s >= unlockClimb)))
        Global::UnlockClimbSystem();
    // 2. The game stops.
    TimeScaler::PauseGame(GetInstanceID(), false);
    // 3. The better of the old and the new result.
    if (old) {
        if (challenge || stars > old->star || AllBarrierClear)
            SaveData::SaveStageStage(c, s, std::max(stars, old->star), old->clearBarrier || AllBarrierClear,
                                     challenge || old->clearChallenge);
    } else {
        SaveData::SaveStageStage(c, s, stars, AllBarrierClear, challenge);
    }
    // 4. - 7.
    steps.FarmRecaclute(false);
    Global::ActionStageEnd(c, s, AllBarrierClear, challenge);
    Global::StageThrough(challenge, AllBarrierClear, stars == 3);
    CollectionProcess(1);
}
