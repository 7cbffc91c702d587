/*
 * Runs a daily battle from its HP factors to its result and the way out. The daily index is read
 * once and kept, so after a victory has saved the next battle this object still speaks of the one
 * just played. Win works out the reward, moves the saved status on and opens the result window;
 * Defeat leaves the status alone. Both then wait on a ResultChoice that the window answers, and
 * pass it to TakeWayOut. NextGame reads the saved status afresh for its map.
 */
#include "battle/modes/StageManagerDailyModel.h"

#include <memory>

#include "battle/hud/UIManager.h"
#include "battle/modes/ModeMaps.h"
#include "battle/results/ResultChoice.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/TextFormat.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "units/hero/Hero.h"

void StageManagerDailyModel::Awake() {
    // The interface is looked up when the window is due, not here. Without one the hook answers 0
    // at once; otherwise Win would wait for a choice that nobody makes.
    modeSteps.OpenWinPineDailyModel.Register([](int index, bool hasNext, bool isDiamondChest,
                                                const ChestInfo& award, std::function<void(int)> choose) {
        if (UIManager* ui = UIManager::Instance())
            ui->OpenWinPineDailyModel(index, hasNext, isDiamondChest, award, std::move(choose));
        else if (choose)
            choose(0);
    });
    modeSteps.OpenDefeatPineDailyModel.Register([](int index, std::function<void(int)> choose) {
        if (UIManager* ui = UIManager::Instance())
            ui->OpenDefeatPineDailyModel(index, std::move(choose));
        else if (choose)
            choose(0);
    });
    modeSteps.WireAnalytics();
    StageManager::Awake();
}

int StageManagerDailyModel::DailyIndex() {
    // -1 marks a value not read yet. Win must come here before it saves the next status, or the
    // index of the following battle would be kept.
    if (dailyIndex == -1) {
        int map = 0;
        SaveData::GetDailyStatus(dailyIndex, map);
    }
    return dailyIndex;
}

int StageManagerDailyModel::DailyMapIndex() {
    if (dailyMapIndex == -1) {
        int index = 0;
        SaveData::GetDailyStatus(index, dailyMapIndex);
    }
    return dailyMapIndex;
}

// ---- HP factors ----

float StageManagerDailyModel::GetUseEnemyHpValue() {
    // Computed once, while negative; without a configuration the fallback 1 is kept as well. The
    // defeat-run multiplier is applied at each call instead, so it is not frozen into the field.
    if (DailyEnemyHp < 0) DailyEnemyHp = currConfig ? currConfig->GetEnemyHpDaily(DailyIndex()) : 1;
    return DailyEnemyHp * Global::DifficultValue();
}

float StageManagerDailyModel::GetUseBarrierHpValue(int mapFive) {
    if (DailyBarrierHp < 0) DailyBarrierHp = currConfig ? currConfig->GetBarrierHpDaily(DailyIndex()) : 1;
    const GlobalConfig* g = globalConfig ? globalConfig : Global::GetGlobalConfig();
    // Level 1 reads entry 0 of the tuning. Without a tuning the result is 0.
    const float base = g ? g->BarrierHp(mapFive - 1) : 0;
    return base * Global::DifficultValue() * DailyBarrierHp;
}

// ---- The reward ----

void StageManagerDailyModel::PromoteDailyStage(bool& isDiamondChest, ChestInfo& awardInfo) {
    const GlobalConfig* g = globalConfig ? globalConfig : Global::GetGlobalConfig();
    const int i = DailyIndex();
    awardInfo = ChestInfo{};
    isDiamondChest = false;
    // An index outside the list leaves the award empty; Win goes on all the same and still saves
    // the next index.
    if (!g || i < 0 || i >= static_cast<int>(g->AwardKeyList.size())) {
        lf::Debug::LogError(lf::TextFormat::Format("GlobalConfig 列表越界: AwardKeyList[{0}]", i));
        return;
    }
    const AwardType type = g->AwardKeyList[static_cast<size_t>(i)];
    int amount = 0;
    // A missing amount is an error only for gold and diamonds, which then stay at 0; props and
    // chests do not use this list.
    if (i < static_cast<int>(g->AwardCountList.size()))
        amount = g->AwardCountList[static_cast<size_t>(i)];
    else if (type == AwardType::Gold || type == AwardType::Diamond)
        lf::Debug::LogError(lf::TextFormat::Format("GlobalConfig 列表越界: AwardCountList[{0}]", i));
    switch (type) {
        case AwardType::Gold:
            awardInfo.goldCount = amount;
            break;
        case AwardType::Diamond:
            awardInfo.diamondCount = amount;
            break;
        case AwardType::Prop:
            awardInfo.I01Count = 1;
            awardInfo.I02Count = 1;
            awardInfo.I03Count = 1;
            break;
        case AwardType::Chest:
            // When the hook has no content to give, the award stays empty but is still marked as a
            // diamond chest.
            if (std::optional<ChestInfo> chest = GameHooks::Get().DiamondChestContent()) awardInfo = *chest;
            isDiamondChest = true;
            break;
        default:
            break;
    }
}

// ---- The end ----

lf::Routine StageManagerDailyModel::Win() {
    if (!SettleEnd(BattleEnd::Win)) co_return;
    SDKInterface* sdk = SDKInterface::Instance();
    // An interstitial asked for; 1 s of game time.
    if (!closeAD && !sdk->HasInterstitialAD()) sdk->CheckInterstitialAD(InterstitialToken::success);
    co_await lf::WaitForSeconds{1};
    // The reward described; the next index saved with its map (a boss map for the last battle).
    const int i = DailyIndex();
    bool isDiamondChest = false;
    ChestInfo awardInfo;
    PromoteDailyStage(isDiamondChest, awardInfo);
    // Were the last index 5, winning battle 4 would draw a boss map for battle 5.
    const bool bossNext = i + 1 == Global::maxDailyStageIndex;
    SaveData::SaveDailyStatus(i + 1, Global::GetDailyMap(SaveData::maxChapter, SaveData::maxStage, bossNext));
    SaveData::Write();
    // The win reported to the analytics.
    modeSteps.PointSystemJoin(4, "日常模式", i, "日常序号" + std::to_string(i), "成功", "");
    // The daily result window shows and grants the reward.
    ResultChoice choice;
    // With the same last index of 5, the window offers a next battle after battle 4 (5 <= 5) but
    // none after battle 5 (6 <= 5 fails).
    modeSteps.OpenWinPineDailyModel(i, i + 1 <= Global::maxDailyStageIndex, isDiamondChest, awardInfo,
                                    choice.Callback());
    SaveData::Write();
    co_await lf::NextFrame{};
    // An interstitial, then the player's answer.
    if (sdk->HasInterstitialAD()) sdk->ShowInterstitialAD(InterstitialToken::success);
    co_await WaitForChoice(choice);
    TakeWayOut(choice, false);
}

lf::Routine StageManagerDailyModel::Defeat() {
    if (!SettleEnd(BattleEnd::Defeat)) co_return;
    SDKInterface* sdk = SDKInterface::Instance();
    // The game stops; an interstitial asked for; 1 s of real time.
    lf::Debug::Log("EnterDefeat " + std::to_string(lf::Time::FrameCount()));
    TimeScaler::PauseGame(GetInstanceID(), false);
    if (!closeAD && !sdk->HasInterstitialAD()) sdk->CheckInterstitialAD(InterstitialToken::failed);
    // Real time, because a wait in game time would not run out while the game is paused.
    co_await lf::WaitForSecondsRealtime{1};
    // The daily progress stays; the window offers the same battle again.
    ResultChoice choice;
    modeSteps.OpenDefeatPineDailyModel(DailyIndex(), choice.Callback());
    SaveData::Write();
    co_await lf::NextFrame{};
    if (sdk->HasInterstitialAD()) sdk->ShowInterstitialAD(InterstitialToken::failed);
    co_await WaitForChoice(choice);
    TakeWayOut(choice, true);
}

// ---- Ways out ----

void StageManagerDailyModel::NextGame() {
    // The kept index is that of the battle just played, so winning the last one ends here,
    // although the saved status has already moved past it.
    if (DailyIndex() >= Global::maxDailyStageIndex) {
        ExitWhenEnd();
        return;
    }
    int index = 0, map = 0;
    SaveData::GetDailyStatus(index, map);
    if (ModeMaps::SelectStage(map))
        Restart();
    else
        ModeMaps::BackToMenuWithoutStage(map);
}

void StageManagerDailyModel::PointGameStart(float hiddenDiff) {
    steps.PointStageStart("Daily", Global::currChapter, Global::currStage, Hero::currHero, 0,
                          SaveData::GetPropCount(PropType::PropOne),
                          SaveData::GetPropCount(PropType::PropTwo),
                          SaveData::GetPropCount(PropType::PropThree), hiddenDiff);
}
