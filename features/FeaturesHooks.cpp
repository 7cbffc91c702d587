#include "features/FeaturesHooks.h"

#include "features/AchievementKinds.h"
#include "features/DailyTaskControl.h"
#include "features/DailyTaskKinds.h"
#include "features/UIAchieve.h"
#include "features/UIDailyTask.h"
#include "features/UIDataFresh.h"
#include "features/UIFortune.h"
#include "features/UIFortuneControl.h"
#include "features/UISingIn.h"
#include "foundation/events/GameHooks.h"

namespace lanternfield {

void RegisterFeaturesHooks() {
    DailyTaskKinds::Register();
    AchievementKinds::Register();
    DailyTaskTemplates::RegisterAll();
    AchieveTemplates::RegisterAll();
    FortuneTemplates::RegisterAll();
    SignInTemplates::RegisterAll();
    GameHooks::Get().AttachFortuneControl.Register(
        [](lf::GameObject& panel) { UIFortuneControl::Attach(panel); });
    GameHooks::Get().StartAchievements.Register([] { AchievementKinds::StartAll(); });
    GameHooks::Get().DailyStartUp.Register([] {
        DailyTaskControl::Init();
        UIDataFresh::Init();
    });
}

}  // namespace lanternfield
