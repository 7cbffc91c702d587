/*
 * Connects the side features to the core at start-up. Window templates, loaders and the comic
 * scene are registered directly, while most of the behaviour the core asks for later is handed to
 * GameHooks as lambdas. Those lambdas run when the core calls the hook, not during registration,
 * so they read the features' state as it is at that moment. They capture nothing and reach the
 * features through static calls.
 */
#include "features/FeaturesHooks.h"

#include "engine/assets/AssetStore.h"
#include "features/AchievementKinds.h"
#include "features/DailyTaskControl.h"
#include "features/DailyTaskKinds.h"
#include "features/UIAchieve.h"
#include "features/UIDailyTask.h"
#include "features/UIDataFresh.h"
#include "features/farm/FarmDataCenter.h"
#include "features/farm/FarmTemplates.h"
#include "features/UIFortune.h"
#include "features/UIFortuneControl.h"
#include "features/UISingIn.h"
#include "features/battlepass/BattlePassHooks.h"
#include "features/guide/AutoComic.h"
#include "features/guide/GuideData.h"
#include "features/guide/GuideManager.h"
#include "features/guide/GuidePlugin.h"
#include "features/guide/UIGuideManager.h"
#include "foundation/events/GameHooks.h"
#include "foundation/windows/UIMgr.h"

namespace lanternfield {

void RegisterFeaturesHooks() {
    DailyTaskKinds::Register();
    AchievementKinds::Register();
    DailyTaskTemplates::RegisterAll();
    AchieveTemplates::RegisterAll();
    // The farm: its windows' templates, the tower unlock recount and its open slots for the game page.
    FarmTemplates::RegisterAll();
    // The caller's write flag is passed through unchanged, so the core decides which kind of
    // recount it gets.
    GameHooks::Get().RecountFarmTowers.Register([](bool write) { FarmDataCenter::Recaclute(write); });
    GameHooks::Get().FarmOpenSlots.Register([] {
        // SetData comes before the count so that GetCurrOpenNum works from the unlock
        // configuration loaded here. The current qc is handed back in, which replaces the
        // configuration without supplying another qc.
        FarmDataCenter::SetData(
            FarmDataCenter::State().qc,
            lf::AssetStore::Load<QuestUnLockConfig>(QuestUnLockConfig::kBundle, QuestUnLockConfig::kName));
        return FarmDataCenter::GetCurrOpenNum();
    });
    FortuneTemplates::RegisterAll();
    SignInTemplates::RegisterAll();
    GameHooks::Get().AttachFortuneControl.Register(
        [](lf::GameObject& panel) { UIFortuneControl::Attach(panel); });
    BattlePassHooks::Register();
    GameHooks::Get().StartAchievements.Register([] { AchievementKinds::StartAll(); });
    // The same two calls in the same order as UIDailyTask::Reset, which repeats them when the day
    // turns.
    GameHooks::Get().DailyStartUp.Register([] {
        DailyTaskControl::Init();
        UIDataFresh::Init();
    });
    // The guide: its assets, plug-ins and runners, the battle's guide steps, the menu's start rule and
    // the intro comic's scene.
    GuidePlugins::Register();
    GuideAssets::RegisterLoaders();
    GuideManager::RegisterTemplate();
    UIGuideManager::RegisterTemplate();
    AutoComic::RegisterScene();
    GameHooks::Get().GuideControlStarRound.Register(
        [](const std::string& name) { return GuideManager::ControlStarRound(name); });
    GameHooks::Get().CreateBattleGuide.Register([](lf::Transform* parent) { GuideManager::Create(parent); });
    // The callback arrives by value, so it is moved on to the guide instead of copied again.
    GameHooks::Get().StartBattleGuide.Register([](const std::string& name, std::function<void()> roundStart) {
        GuideManager::Start(name, std::move(roundStart));
    });
    GameHooks::Get().NeedGuide.Register([](UIMgr& mgr) { UIGuideManager::NeedGuide(mgr); });
}

}  // namespace lanternfield
