// StageManager: the end of the battle. The end is settled once: the first of a victory, a defeat or a
// revive offer wins, and everything after it in the same battle is turned away, so one end routine runs
// and one result is written. Every wait here is answered: a result window that cannot be opened, or a
// revive offer without its window, answers 0 (the safe choice: the defeat, the menu).
#include "battle/stage/StageManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/hud/UIManager.h"
#include "battle/results/NormalBattleResult.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/TimeScaler.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "foundation/audio/AudioController.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/windows/Helper.h"
#include "profile/SaveData.h"
#include "profile/SaveTimeEnum.h"
#include "profile/SectionMap.h"
#include "units/hero/Hero.h"
#include "units/props/ItemSkill03.h"

namespace {

constexpr const char* kReviveEffect = "vfx_mushroom_invincible";
constexpr const char* kEffectBundle = "ABPrefab/Effect/Common";
// The gold-double buff bought with an ad lasts an hour.
constexpr double kGoldDoubleHours = 1;
// The chapter pass adds a fifth of the battle's base gold.
constexpr double kPassGoldShare = 0.2;
// Leaving counts as a defeat after this much game time.
constexpr float kLeaveCountsAfter = 60;

}  // namespace

bool StageManager::SettleEnd(BattleEnd end) {
    // A revive offer may still turn into a defeat; nothing else follows a settled end.
    if (settledEnd_ == BattleEnd::None || (settledEnd_ == BattleEnd::Revive && end == BattleEnd::Defeat)) {
        settledEnd_ = end;
        return true;
    }
    return false;
}

lf::Routine StageManager::WaitForChoice(ResultChoice choice) {
    while (!choice.Answered())
        co_await lf::NextFrame{};
}

void StageManager::TakeWayOut(const ResultChoice& choice, bool again) {
    if (choice.Value() != 1)
        ExitWhenEnd();
    else if (again)
        Restart();
    else
        NextGame();
}

// ---- The revive offer and the revive ----

lf::Routine StageManager::DeadWaitPlayerChoose() {
    if (!SettleEnd(BattleEnd::Revive)) co_return;
    // Input off, the game paused, a video asked for; 1 s of real time.
    steps.InputSetRunning(false);
    TimeScaler::PauseGame(GetInstanceID(), false);
    if (!SDKInterface::Instance()->HasVideoAD()) SDKInterface::Instance()->CheckSDKIsHasAD();
    co_await lf::WaitForSecondsRealtime{1};
    // The offer window, until it answers. It is shown while a revive remains, also without a ready
    // video: the diamonds need none, and its video button asks again when pressed.
    ResultChoice choice;
    if (steps.ReviveOffer.IsRegistered()) {
        steps.ReviveOffer(reviveCount, choice.Callback());
    } else {
        lf::Debug::LogWarning("The revive offer has no window: answered as no video and no diamonds");
        choice.Callback()(0);
    }
    co_await WaitForChoice(choice);
    // Paid: the revive; closed (or any other answer): the defeat.
    if (choice.Value() == 2) {
        StartCoroutine(Resurgence());
        co_return;
    }
    if (choice.Value() != 1) {
        StartCoroutine(Defeat());
        co_return;
    }
    // The video, watched to its end; only its reward revives.
    steps.PointADButtonClick("复活", "复活");
    steps.OnAdjustADClick(AdjustPoint::Revive);
    // A video that does not start (no native side) leaves no result of an earlier video behind.
    if (!Global::inAD) Global::ADResult = -1;
    SDKInterface::Instance()->ShowRewardAd();
    while (Global::inAD)
        co_await lf::NextFrame{};
    steps.ReviveOfferClose();
    if (Global::ADResult == 1)
        StartCoroutine(Resurgence());
    else
        StartCoroutine(Defeat());
}

lf::Routine StageManager::Resurgence() {
    // The report; the offer's pause withdrawn.
    steps.PointRevive(Global::isChallenge() ? "Challenge" : "Normal", Global::currChapter, Global::currStage);
    TimeScaler::SetTimeScale(GetInstanceID(), 1, false);
    // The golden apple for free.
    if (ItemSkill03_) ItemSkill03_->FreeCastSkill();
    // Back to full base HP; the battle goes on under protection.
    if (settledEnd_ == BattleEnd::Revive) settledEnd_ = BattleEnd::None;
    SetHpChange(GetUseHpMax());
    ++reviveCount;
    isResurgenced = true;
    hpProtect = true;
    // Input on; the protection's effect on the hero.
    steps.InputSetRunning(true);
    if (!reviveEffect_) {
        lf::Ref<lf::GameObject> prefab = lf::AssetStore::LoadTemplate(kEffectBundle, kReviveEffect);
        lf::GameObject* parent = lf::GameObject::Find(BattleScene::kEffectParent);
        if (prefab) {
            reviveEffect_ = lf::Instantiate(prefab.Get(), parent ? &parent->GetTransform() : nullptr);
            if (reviveEffect_) reviveEffect_->SetName(kReviveEffect);
        }
    }
    if (reviveEffect_) {
        if (currHero) reviveEffect_->GetTransform().SetPosition(currHero->GetTransform().Position());
        reviveEffect_->SetActive(true);
    }
    // A wave that ended while the offer waited moves the battle on now (its victory turns input off).
    if (roundEndHeld_) {
        roundEndHeld_ = false;
        EnterNextRound();
    }
    // 1 s, the request again, 10 s more: losses are ignored for 11 s of real time.
    co_await lf::WaitForSecondsRealtime{1};
    TimeScaler::SetTimeScale(GetInstanceID(), 1, false);
    co_await lf::WaitForSecondsRealtime{static_cast<float>(Global::ResurgenceProtectTime)};
    hpProtect = false;
    if (reviveEffect_) reviveEffect_->SetActive(false);
}

// ---- Defeat and victory ----

lf::Routine StageManager::Defeat() {
    if (!SettleEnd(BattleEnd::Defeat)) co_return;
    // Input off, the game paused; 1 s of real time.
    steps.InputSetRunning(false);
    TimeScaler::PauseGame(GetInstanceID(), false);
    CheckAD();
    co_await lf::WaitForSecondsRealtime{1};
    // One more defeat in the chapter; the battle's gold paid in.
    const bool passed = IsPassed();
    const EndGuideFlags guide = NeedEndGuide(false);
    CollectionProcess(-1);
    auto result = std::make_shared<NormalBattleResult>();
    CollectionResource(false, false, result->GoldMsg.GoldBefore, result->GoldMsg.GoldNow,
                       result->GoldMsg.GoldBase);
    // The defeat window.
    result->HeroLv = SaveData::GetHeroLevel(Hero::currHero);
    result->DisableReturnBtn = guide.disableReturnBtn;
    result->DisableContinueBtn = guide.disableContinueBtn;
    result->DisableTalentBtn = guide.disableTalentBtn;
    ResultChoice choice;
    result->ChooseAction = choice.Callback();
    if (!steps.DefeatWindow(result)) {
        lf::Debug::LogWarning("The defeat window could not be opened: back to the menu");
        choice.Callback()(0);
    }
    // Once, on real time: the game is paused.
    if (AudioController::HasInstance())
        AudioController::Instance()->SoundPlay(AudioName::BGM_lose, nullptr, false, 0, true, 1);
    // The end reported and saved; a frame later the interstitial and, for a guided battle, its end guide.
    PointGameEnd(lf::Time::TimeSinceStart() - gameBeginTime, passed, useHiddenDiff);
    SaveData::Write();
    co_await lf::NextFrame{};
    ShowInterstitialAD();
    if (guide.need) ShowGuideEnd();
    // Then the player's answer leads out of the battle.
    co_await WaitForChoice(choice);
    TakeWayOut(choice, true);
}

lf::Routine StageManager::Win() {
    if (!SettleEnd(BattleEnd::Win)) co_return;
    // Input off; 1.5 s of game time.
    const float played = lf::Time::TimeSinceStart() - gameBeginTime;
    CheckAD();
    steps.InputSetRunning(false);
    co_await lf::WaitForSeconds{1.5};
    // Whether the stage was cleared before, the result saved, the gold, the awards, the guide.
    const bool passed = IsPassed();
    SaveProcess();
    auto result = std::make_shared<NormalBattleResult>();
    result->GoldMsg = GetBattleReward();
    result->SettlementReward = GetSettlementReward(passed);
    const EndGuideFlags guide = NeedEndGuide(true);
    // The victory window; the profile written.
    result->AllowAD = !closeAD;
    result->DisableContinueBtn = guide.disableContinueBtn;
    result->DisableReturnBtn = guide.disableReturnBtn;
    result->GetStar = GetStageValue();
    result->HeroLv = SaveData::GetHeroLevel(Hero::currHero);
    if (guide.need)
        result->ShowAction = [self = lf::Ref<StageManager>(this)] {
            if (self) self->ShowGuideEnd();
        };
    result->FirstPass = !passed;
    ResultChoice choice;
    result->ChooseAction = choice.Callback();
    if (!steps.VictoryWindow(result)) {
        lf::Debug::LogWarning("The victory window could not be opened: back to the menu");
        choice.Callback()(0);
    }
    SaveData::Write();
    co_await lf::NextFrame{};
    // An interstitial, then the player's answer; the end reported and saved before the way out.
    ShowInterstitialAD();
    co_await WaitForChoice(choice);
    PointGameEnd(played, passed, useHiddenDiff);
    SaveData::Write();
    TakeWayOut(choice, false);
}

int StageManager::GetStageValue() {
    const int m = GetOriHpMax();
    const int h = _hp;
    if (h == m) return 3;
    if (h >= m / 2) return 2;
    if (h > 0) return 1;
    return 0;
}

bool StageManager::IsPassed() const {
    const std::optional<StageStatus> status =
        SaveData::GetStageStatus(Global::currChapter, Global::currStage);
    return status && status->star > 0;
}

// ---- The result in the profile ----

void StageManager::CollectionProcess(int endType) {
    const SectionMap chapter = static_cast<SectionMap>(Global::currChapter);
    const int count = SaveData::GetProcessInfo(chapter);
    if (endType == 1)
        SaveData::SaveProcessInfo(chapter, 0);
    else if (endType != 0 || lf::Time::TimeSinceStart() - gameBeginTime > kLeaveCountsAfter)
        SaveData::SaveProcessInfo(chapter, count + 1);
    // The next battle looks its difficulty multiplier up again.
    Global::SetDifficultValue(-1);
}

void StageManager::SaveProcess() {
    const int c = Global::currChapter;
    const int s = Global::currStage;
    const bool challenge = Global::isChallenge();
    const int stars = GetStageValue();
    const std::optional<StageStatus> old = SaveData::GetStageStatus(c, s);
    // The climb mode opens with the first clear far enough in.
    const GlobalConfig* g = globalConfig ? globalConfig : Global::GetGlobalConfig();
    const int unlockClimb = g ? g->unlockClimbStage : 0;
    if ((!old || old->star == 0) && SaveData::GetCurrClimbStage() <= 0 &&
        (c > 1 || (c == 1 && s >= unlockClimb)))
        Global::UnlockClimbSystem();
    // The game stops for the result.
    TimeScaler::PauseGame(GetInstanceID(), false);
    // The better of the old and the new result.
    if (old) {
        if (challenge || stars > old->star || AllBarrierClear)
            SaveData::SaveStageStage(c, s, std::max(stars, old->star), old->clearBarrier || AllBarrierClear,
                                     challenge || old->clearChallenge);
    } else {
        SaveData::SaveStageStage(c, s, stars, AllBarrierClear, challenge);
    }
    // The farm's yield recounted, the stage's end and pass announced, the chapter's run of defeats reset.
    steps.FarmRecaclute(false);
    Global::ActionStageEnd(c, s, AllBarrierClear, challenge);
    Global::StageThrough(challenge, AllBarrierClear, stars == 3);
    CollectionProcess(1);
}

BattleRewardGold StageManager::GetBattleReward() {
    bool doubled = false;
    if (Global::LoginTimeIsReady) {
        const lf::TimeSpan since =
            Global::DateTimeNow() - SaveData::GetSaveTime(SaveTimeEnum::ADForCoinDouble);
        doubled = since.TotalHours() < kGoldDoubleHours;
    }
    BattleRewardGold gold;
    CollectionResource(true, doubled, gold.GoldBefore, gold.GoldNow, gold.GoldBase);
    gold.IsDoubleGold = doubled;
    return gold;
}

void StageManager::CollectionResource(bool hasStageClear, bool isDoubleGold, int& goldBefore, int& goldNow,
                                      int& goldBase) {
    goldBefore = SaveData::GetResourceCount(ResourceType::Gold);
    goldBase = static_cast<int>(getGold) + (hasStageClear && currConfig ? currConfig->clearStageGold : 0);
    goldNow = goldBefore + (isDoubleGold ? 2 * goldBase : goldBase);
    if (SaveData::CheckHaveChapterBP(static_cast<BattlePassType>(Global::currChapter)))
        goldNow += static_cast<int>(goldBase * kPassGoldShare);
    SaveData::SaveResourceCount(ResourceType::Gold, goldNow, goldNow - goldBefore, false);
    SDKInterface::Instance()->PointCoinsGet(ResourceType::Gold, "关卡结算", goldBase, goldNow);
}

void StageManager::CollectionResourceWhenAdDouble(int goldBase) {
    const int gold = SaveData::GetResourceCount(ResourceType::Gold) + goldBase;
    SaveData::SaveResourceCount(ResourceType::Gold, gold, goldBase, false);
    SDKInterface::Instance()->PointCoinsGet(ResourceType::Gold, "过关金币翻倍", goldBase, gold);
}

std::array<Award, 4> StageManager::GetSettlementReward(bool passed) {
    std::array<Award, 4> awards{};
    if (!currConfig) return awards;
    const StageConfig& config = *currConfig;
    if (passed || !config.useGuideReward) return steps.StageThroughReward(config);
    lf::Debug::LogError("强制使用教程奖励");
    // The guide lists are stage content: a place whose entries are missing stays empty.
    for (size_t i = 0; i < awards.size(); ++i) {
        if (i >= config.guideRewardTypeList.size() || i >= config.guideRewardIDList.size() ||
            i >= config.guideRewardCountList.size()) {
            lf::Debug::LogWarning("The stage's guide awards have no place " + std::to_string(i + 1));
            continue;
        }
        const AwardType type = config.guideRewardTypeList[i];
        std::string key = config.guideRewardIDList[i];
        if (type == AwardType::Prop && !key.empty()) key = key.substr(key.size() - 1);
        awards[i] = Award(type, static_cast<float>(config.guideRewardCountList[i]), key);
    }
    return awards;
}

// ---- Guides, analytics and ads around the result ----

StageManager::EndGuideFlags StageManager::NeedEndGuide(bool isWin) {
    EndGuideFlags f;
    const std::string g = currConfig ? currConfig->gEndDataName : std::string();
    auto done = [](const char* key) { return SaveData::GetGuideInfo(key); };
    f.disableReturnBtn = g == "GG04" ? false : !done("GG04");
    f.disableTalentBtn = g == "GG10" ? false : !done("GG10");
    f.disableContinueBtn = (g == "GG04" && !done("GG04")) || (g == "GG10" && !done("GG10"));
    if (g.empty()) return f;
    f.need = !SaveData::GetGuideInfo(g);
    if (!f.need) return f;
    if (g == "GG04" || g == "GG10") {
        // These guides end with the result window itself: marked done, written with the result.
        SaveData::SaveGuideInfo(g);
        f.need = false;
        return f;
    }
    if (g == "GG13") {
        if (!isWin) {
            f.need = false;
            return f;
        }
        f.disableContinueBtn = true;
    }
    gDataName = g;
    return f;
}

void StageManager::ShowGuideEnd() {
    UIManager* ui = UIManager::Instance();
    lf::Transform* parent = ui && ui->endCanvas ? &ui->endCanvas->GetGameObject().GetTransform() : nullptr;
    CreateGuide(parent);
    StartGuide();
}

void StageManager::PointGameEnd(float duration, bool isPassed, float hiddenDiff) {
    steps.PointStageEnd("Normal", Global::currChapter, Global::currStage, GetStageValue(), duration, isPassed,
                        Hero::currHero, 0, SaveData::GetPropCount(PropType::PropOne),
                        SaveData::GetPropCount(PropType::PropTwo),
                        SaveData::GetPropCount(PropType::PropThree), hiddenDiff);
}

void StageManager::CheckAD() {
    if (closeAD) return;
    SDKInterface* sdk = SDKInterface::Instance();
    if (!sdk->HasVideoAD()) sdk->CheckSDKIsHasAD();
    if (!sdk->HasInterstitialAD()) sdk->CheckInterstitialAD(InterstitialToken::success);
}

void StageManager::ShowInterstitialAD() {
    SDKInterface* sdk = SDKInterface::Instance();
    if (sdk->HasInterstitialAD() && Helper::IsShowInterstitialAD() && !Helper::IsVIP())
        sdk->ShowInterstitialAD(InterstitialToken::success);
}

// ---- The ways out ----

void StageManager::LoadSceneAfterEnd(const std::string& sceneName) {
    if (PoolManager* pool = PoolManager::Instance()) pool->end = true;
    // (The engine frees what nothing holds any more itself.)
    TimeScaler::ClearTimeScale();
    SceneMgr::LoadScene(sceneName);
}

void StageManager::NextGame() {
    const int c = Global::currChapter;
    const int s = Global::currStage;
    const GlobalConfig* g = globalConfig ? globalConfig : Global::GetGlobalConfig();
    const int halfEnd = g && !g->FirstTwoChapterStages.empty() ? g->FirstTwoChapterStages[0] : -1;
    // The last stage of a chapter, or the end of the first chapter's first half, leads to the menu.
    if ((c == 1 && s == halfEnd) || s >= Global::StageCountEachChapter) {
        ExitWhenEnd();
        return;
    }
    // The next stage in the same mode's scene; the menu when it has no configuration.
    if (PoolManager* pool = PoolManager::Instance()) pool->end = true;
    std::shared_ptr<const StageConfig> next = Global::GetStageConfig(c, s + 1);
    if (!next) {
        ExitWhenEnd();
        return;
    }
    Global::SetSelecteStage(c, s + 1, std::move(next), true, Global::isClimbTower);
    LoadSceneAfterEnd(lf::SceneManager::GetActiveScene().Name());
}

void StageManager::Restart() {
    LoadSceneAfterEnd(lf::SceneManager::GetActiveScene().Name());
}

void StageManager::ExitWhenEnd() {
    LoadSceneAfterEnd("UIScene");
}

void StageManager::ExitWhenPause() {
    if (PoolManager* pool = PoolManager::Instance()) pool->end = true;
    CollectionProcess(0);
    TimeScaler::ClearTimeScale();
    SceneMgr::LoadScene("UIScene");
}

// ---- What the battle's windows ask of it ----

bool StageManager::IsInOneMinute() {
    return lf::Time::TimeSinceStart() - gameBeginTime < kLeaveCountsAfter;
}

bool StageManager::InFirst() {
    return inFirst;
}

void StageManager::ShowCommonMsg(const std::string& msg) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowCommonMsg(msg);
}

void StageManager::ShowPropTips(lf::Vector3 pos, AwardType awardType, const std::string& rewardThing) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowPropTips(pos, awardType, rewardThing);
}
