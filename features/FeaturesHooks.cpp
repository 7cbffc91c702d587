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
#include "foundation/events/GameHooks.h"

namespace lanternfield {

void RegisterFeaturesHooks() {
    DailyTaskKinds::Register();
    AchievementKinds::Register();
    DailyTaskTemplates::RegisterAll();
    AchieveTemplates::RegisterAll();
    // The farm: its windows' templates, the tower unlock recount and its open slots for the game page.
    FarmTemplates::RegisterAll();
    GameHooks::Get().RecountFarmTowers.Register([](bool write) { FarmDataCenter::Recaclute(write); });
    GameHooks::Get().FarmOpenSlots.Register([] {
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
    GameHooks::Get().DailyStartUp.Register([] {
        DailyTaskControl::Init();
        UIDataFresh::Init();
    });
}

}  // namespace lanternfield
