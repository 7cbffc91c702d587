#include "features/FeaturesHooks.h"

#include "features/DailyTaskControl.h"
#include "features/UIDataFresh.h"
#include "foundation/events/GameHooks.h"

namespace lanternfield {

void RegisterFeaturesHooks() {
    GameHooks::Get().DailyStartUp.Register([] {
        DailyTaskControl::Init();
        UIDataFresh::Init();
    });
}

}  // namespace lanternfield
