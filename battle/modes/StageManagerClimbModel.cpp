#include "battle/modes/StageManagerClimbModel.h"

#include <memory>

#include "battle/hud/UIManager.h"
#include "battle/modes/ModeMaps.h"
#include "battle/results/ClimbBattleResult.h"
#include "battle/results/ResultChoice.h"
#include "battle/results/UIClimbDefeat.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIBase.h"
#include "profile/SaveData.h"

namespace {

// A defeat on a checkpoint (1, 11, 21, ...) keeps the floor.
bool IsCheckpoint(int floor) {
    return (floor - 1) % 10 == 0;
}

}  // namespace

void StageManagerClimbModel::Awake() {
    modeSteps.ClimbModelWin.Register([](std::shared_ptr<ClimbBattleResult> result) -> UIBase* {
        UIManager* ui = UIManager::Instance();
        return ui ? ui->ClimbModelWin(std::move(result)) : nullptr;
    });
    modeSteps.ClimbModelDefeat.Register([](std::shared_ptr<ClimbBattleResult> result) -> UIBase* {
        UIManager* ui = UIManager::Instance();
        return ui ? ui->ClimbModelDefeat(std::move(result)) : nullptr;
    });
    modeSteps.WireAnalytics();
    StageManager::Awake();
}

// ---- HP factors ----

float StageManagerClimbModel::GetUseEnemyHpValue() {
    if (ClimbEnemyHp < 0) ClimbEnemyHp = currConfig ? currConfig->GetEnemyHpClimb() : 1;
    return ClimbEnemyHp * Global::DifficultValue();
}

float StageManagerClimbModel::GetUseBarrierHpValue(int mapFive) {
    if (ClimbBarrierHp < 0) ClimbBarrierHp = currConfig ? currConfig->GetBarrierHpClimb() : 1;
    const GlobalConfig* g = globalConfig ? globalConfig : Global::GetGlobalConfig();
    const float base = g ? g->BarrierHp(mapFive - 1) : 0;
    return base * Global::DifficultValue() * ClimbBarrierHp;
}

// ---- Floors ----

void StageManagerClimbModel::PromoteClimbStage(bool save, int useMap) {
    // The floor first, so that the draw sees the new floor (a boss map on floors 10, 20, ...).
    SaveData::SaveClimbStage(SaveData::GetCurrClimbStage() + 1);
    if (useMap == -1) useMap = Global::GetClimbMap(SaveData::maxChapter, SaveData::maxStage);
    SaveData::SaveClimbMap(useMap);
    if (save) SaveData::Write();
}

void StageManagerClimbModel::ReduceClimbStage(bool save) {
    const int a = SaveData::GetCurrClimbStage();
    if (!IsCheckpoint(a)) {
        SaveData::SaveClimbStage(a - 1);
        SaveData::SaveClimbMap(Global::GetClimbMap(SaveData::maxChapter, SaveData::maxStage));
    } else {
        SaveData::SaveClimbStage(a);
    }
    if (save) SaveData::Write();
}

// ---- Analytics ----

void StageManagerClimbModel::PointGameStart(float hiddenDiff) {
    (void)hiddenDiff;
    PointClimbStart(SaveData::GetCurrClimbStage());
}

void StageManagerClimbModel::PointClimbStart(int oriFloor) {
    modeSteps.PointClimbStart("Climb", oriFloor);
}

void StageManagerClimbModel::PointClimbEnd(int oriFloor, bool isPassed) {
    modeSteps.PointClimbEnd("Climb", oriFloor, isPassed);
}

// ---- The end ----

lf::Routine StageManagerClimbModel::Win() {
    if (!SettleEnd(BattleEnd::Win)) co_return;
    SDKInterface* sdk = SDKInterface::Instance();
    // An interstitial asked for; 1 s of game time. The board's input stays on, the game runs.
    if (!closeAD && !sdk->HasInterstitialAD()) sdk->CheckInterstitialAD(InterstitialToken::success);
    co_await lf::WaitForSeconds{1};
    // The floor reported, then raised with a new map.
    const int f = SaveData::GetCurrClimbStage();
    modeSteps.PointSystemJoin(3, "爬塔模式", f, "挑战层数" + std::to_string(f), "成功", "");
    PointClimbEnd(f, true);
    PromoteClimbStage(false, -1);
    SaveData::Write();
    // The victory window.
    ResultChoice choice;
    auto result = std::make_shared<ClimbBattleResult>();
    result->StageAfterChange = SaveData::GetCurrClimbStage();
    result->ChooseAction = choice.Callback();
    if (!modeSteps.ClimbModelWin(result)) {
        lf::Debug::LogWarning("The climb victory window could not be opened: back to the menu");
        choice.Callback()(0);
    }
    SaveData::Write();
    co_await lf::NextFrame{};
    // An interstitial, never for a paying player, then the player's answer.
    if (sdk->HasInterstitialAD() && !Helper::IsVIP()) sdk->ShowInterstitialAD(InterstitialToken::success);
    co_await WaitForChoice(choice);
    TakeWayOut(choice, false);
}

lf::Routine StageManagerClimbModel::Defeat() {
    if (!SettleEnd(BattleEnd::Defeat)) co_return;
    SDKInterface* sdk = SDKInterface::Instance();
    // The game stops; an interstitial and a video asked for, a real second for each.
    lf::Debug::Log("EnterDefeat " + std::to_string(lf::Time::FrameCount()));
    TimeScaler::PauseGame(GetInstanceID(), false);
    if (!closeAD && !sdk->HasInterstitialAD()) sdk->CheckInterstitialAD(InterstitialToken::failed);
    co_await lf::WaitForSecondsRealtime{1};
    if (!closeAD && !sdk->HasVideoAD()) {
        sdk->CheckSDKIsHasAD();
        co_await lf::WaitForSecondsRealtime{1};
    }
    // The floor lost, unless it is a checkpoint.
    const int f = SaveData::GetCurrClimbStage();
    const int m = SaveData::GetCurrClimbMap();
    PointClimbEnd(f, false);
    ResultChoice choice;
    auto result = std::make_shared<ClimbBattleResult>();
    if (!IsCheckpoint(f)) {
        ReduceClimbStage(false);
        SaveData::Write();
        result->ReduceLevel = true;
        result->ADProtect = sdk->HasVideoAD();
        result->StageAfterChange = SaveData::GetCurrClimbStage();
    } else {
        SaveData::Write();
        result->StageAfterChange = f;
    }
    result->ChooseAction = choice.Callback();
    // The defeat window, kept to show a floor won back.
    lf::Ref<UIBase> window = modeSteps.ClimbModelDefeat(result);
    if (!window) {
        lf::Debug::LogWarning("The climb defeat window could not be opened: back to the menu");
        choice.Callback()(0);
    }
    co_await lf::NextFrame{};
    if (sdk->HasInterstitialAD() && !Helper::IsVIP()) sdk->ShowInterstitialAD(InterstitialToken::failed);
    // A video keeps the floor: the floor and its map come back, then the player chooses again.
    // Only a floor that was lost can come back, and only once.
    bool floorBack = false;
    for (;;) {
        co_await WaitForChoice(choice);
        if (choice.Value() != 2) break;
        steps.PointADButtonClick("保存爬塔进度", "保留进度");
        steps.OnAdjustADClick(AdjustPoint::ClimbFloorSafe);
        // A video that does not start (none ready, no native side) leaves no result of an earlier video
        // behind, so a stale reward never brings the floor back.
        if (!Global::inAD) Global::ADResult = -1;
        sdk->ShowRewardAd();
        co_await lf::WaitWhile{[] { return Global::inAD; }};
        if (Global::ADResult == 1 && result->ReduceLevel && !floorBack) {
            floorBack = true;
            PromoteClimbStage(true, m);
            if (auto* defeat = dynamic_cast<UIClimbDefeat*>(window.Get()))
                defeat->SaveFloor(SaveData::GetCurrClimbStage());
        }
        choice.Reset();
        SaveData::Write();
    }
    // Saved once more, whatever the answer, before the way out.
    SaveData::Write();
    TakeWayOut(choice, true);
}

// ---- Ways out ----

void StageManagerClimbModel::ExitWhenPause() {
    if (PoolManager* pool = PoolManager::Instance()) pool->end = true;
    // A floor whose first round has begun is lost by leaving (except a checkpoint).
    if (!inFirst) ReduceClimbStage(true);
    TimeScaler::ClearTimeScale();
    SceneMgr::LoadScene("UIScene");
}

void StageManagerClimbModel::NextGame() {
    const int m = SaveData::GetCurrClimbMap();
    if (ModeMaps::SelectStage(m))
        StageManager::Restart();
    else
        ModeMaps::BackToMenuWithoutStage(m);
}
