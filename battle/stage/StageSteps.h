#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Vector3Int.h"
#include "foundation/bridge/AdjustPoint.h"
#include "foundation/events/Hook.h"
#include "foundation/records/Award.h"
#include "foundation/records/HeroClass.h"

namespace lf {
class GameObject;
class Sprite;
class Transform;
}  // namespace lf
class StageConfig;
class NormalBattleResult;
class UnlockTowerShowData;

// The calls of one battle controller into the battle's interface, its board input, the guide, the
// rewards side and the parts of the battle still to come, one hook each. A hook that nothing fills logs
// "<name>: nothing is registered" and does nothing, so a battle runs (and its order can be watched in
// tests) before every part of it is there. Each controller has its own set; nothing here is shared
// between two battles.
struct StageSteps {
    // Rewards side: the new-player milestone checks, the stage-start analytics point.
    Hook<void()> LoginAndStageCheck{"ADPoint.LoginAndStageCheck"};
    Hook<void(const std::string& playType, int chapter, int stage, HeroClass hero, int skin, int propOne,
              int propTwo, int propThree, float hiddenDiff)>
        PointStageStart{"SDKInterface.PointStageStart"};

    // The guide: its asset's round hold (true when the guide starts the rounds itself), the guide object
    // under a parent (none: the interface's top canvas) and its start with the round-start callback.
    Hook<bool(const std::string& guideName)> GuideControlStarRound{"GuideData.ControlStarRound"};
    Hook<void(lf::Transform* parent)> CreateGuide{"GuideManager.Create"};
    Hook<void(const std::string& guideName, std::function<void()> roundStart)> StartGuide{
        "GuideManager.Init"};

    // The battle interface.
    Hook<void(const StageConfig& config, bool disableHeroSkill, bool disableReturnBtn, bool disableItemSkill,
              bool disableBtnSpeed)>
        UIManagerInit{"UIManager.Init"};
    Hook<void(float energy)> UpdateEnergyText{"UIManager.UpdateEnergyText"};
    Hook<void(int round, int waves)> UpdateWaveText{"UIManager.UpdateWaveText"};
    Hook<void()> StageFirstPause{"UIManager.StageFirstPause"};
    Hook<void(lf::Vector3 entry, int facing)> FlagEnemyBegin{"UIManager.FlagEnemyBegin"};
    Hook<void(bool show)> BossArrivedGo{"UIManager.BossArrivedGo"};
    Hook<void()> OpenBarrierAllClear{"UIManager.OpenBarrierAllClear"};
    Hook<void(lf::Transform* target, float damage, bool isBarrier)> DisplayCritDamage{
        "UIManager.DisplayCritDamage"};
    Hook<void(float amount, lf::Vector3 worldPosition)> EnegryUIFollow{"UIManager.EnegryUIFollow"};
    Hook<void(float amount, lf::Vector3 worldPosition)> EnegryUIFollowBig{"UIManager.EnegryUIFollowBig"};
    Hook<void(const std::vector<std::string>& towers,
              const std::vector<std::shared_ptr<const lf::Sprite>>& icons,
              const std::vector<std::string>& descriptions)>
        UIOperationInit{"UIOperation.Init"};
    // The tower introduction window (5012); false when it could not be opened.
    Hook<bool(std::shared_ptr<UnlockTowerShowData> data)> OpenTowerShow{"FUIManager.OpenUI(5012)"};

    // Board input.
    Hook<void(bool running)> InputSetRunning{"InputManager.SetRunnning"};
    Hook<void(bool stop)> InputSetStop{"InputManager.SetStop"};

    // The tower roster.
    Hook<void(HeroClass hero)> TowerManagerInit{"TowerManager.Init"};
    Hook<void(const std::vector<std::string>& towers)> TowerManagerInitTowerList{
        "TowerManager.InitTowerList"};
    Hook<void(lf::Vector3Int seat, bool add)> TowerManagerRegisterSeat{"TowerManager.RegisterSeat"};
    Hook<void(lf::Vector3Int seat)> TowerManagerUnRegisterSeat{"TowerManager.UnRegisterSeat"};
    Hook<void(const std::string& towerId, lf::Vector3Int seat, int level)> TowerManagerBuildTower{
        "TowerManager.BuildTower"};
    Hook<std::string(const std::string& towerId)> TowerSimpleDes{"TowerData.GetSimpleDes"};

    // The wave spawner: its set-up, and one wave with the callback it calls when the wave is over.
    Hook<void(std::shared_ptr<const StageConfig> config)> EnemyManagerInit{"EnemyManager.Init"};
    Hook<void(int chapter, int stage, int round, std::function<void()> onRoundEnd)> EnemyManagerStartRound{
        "EnemyManager.StartRound"};

    // The hero at the base: its set-up on its cell, its HP bar, its hurt reaction, its HP ceiling, and
    // the current skin's figure (none when there is no skin object yet).
    Hook<void(lf::GameObject* hero, lf::Vector3Int anchor, int face, bool disableHeroSkill, int skinID,
              std::vector<std::string>& towers)>
        HeroInit{"Hero.Init"};
    Hook<void(int hp, int hpMax, int shield)> HeroUpdateHP{"Hero.UpdateHP"};
    Hook<void(float damage)> HeroTakeDamage{"Hero.TakeDamage"};
    Hook<int()> HeroHPMax{"Hero.HPMax"};
    Hook<lf::GameObject*()> GetHeroSkinObj{"SkinManager.GetHeroSkinObj"};

    // The battle props: all three (false) or only the third (true).
    Hook<void(bool onlyThird)> ItemSkillInit{"ItemSkill.Init"};

    // The end of the battle. The revive offer window gets the revive count and the answer callback (1
    // video, 2 paid, 0 closed), and is closed by the battle after a video; the result windows get their
    // record and answer through its ChooseAction (false: the window could not be opened).
    Hook<void(int reviveCount, std::function<void(int)> choose)> ReviveOffer{"ADRevivePanelNew.Init"};
    Hook<void()> ReviveOfferClose{"ADRevivePanelNew.OnAdCompletedNow"};
    Hook<bool(std::shared_ptr<NormalBattleResult> result)> VictoryWindow{"UIManager.NormalModelWin"};
    Hook<bool(std::shared_ptr<NormalBattleResult> result)> DefeatWindow{"UIManager.NormalModelDefeat"};
    Hook<void(bool write)> FarmRecaclute{"FarmDataCenter.Recaclute"};
    // The stage's four random clear awards.
    Hook<std::array<Award, 4>(const StageConfig& config)> StageThroughReward{
        "PrizeContent.GetStageThroughReward"};
    // Analytics and attribution of the end: the stage-end point, the revive, an ad button pressed and
    // its placement's attribution event.
    Hook<void(const std::string& playType, int chapter, int stage, int stars, float duration, bool isPassed,
              HeroClass hero, int skin, int propOne, int propTwo, int propThree, float hiddenDiff)>
        PointStageEnd{"SDKInterface.PointStageEnd"};
    Hook<void(const std::string& playType, int chapter, int stage)> PointRevive{"SDKInterface.PointRevive"};
    Hook<void(const std::string& position, const std::string& positionType)> PointADButtonClick{
        "SDKInterface.PointADButtonClick"};
    Hook<void(AdjustPoint point)> OnAdjustADClick{"SDKInterface.OnAdjustADClick"};
};
