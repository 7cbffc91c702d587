#include "features/FeaturesHooks.h"

#include "features/AchievementKinds.h"
#include "features/DailyTaskControl.h"
#include "features/DailyTaskKinds.h"
#include "features/UIAchieve.h"
#include "features/UIDailyTask.h"
#include "features/UIDataFresh.h"
#include "features/battlepass/BattlePassHooks.h"
#include "foundation/events/GameHooks.h"

namespace lanternfield {

void RegisterFeaturesHooks() {
    DailyTaskKinds::Register();
    AchievementKinds::Register();
    DailyTaskTemplates::RegisterAll();
    AchieveTemplates::RegisterAll();
    BattlePassHooks::Register();
    GameHooks::Get().StartAchievements.Register([] { AchievementKinds::StartAll(); });
    GameHooks::Get().DailyStartUp.Register([] {
        DailyTaskControl::Init();
        UIDataFresh::Init();
    });
}

}  // namespace lanternfield
