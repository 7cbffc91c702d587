/*
 * Clears before registering because the reverse order would wipe out the hooks the battle,
 * monetisation, screens and features layers had just set.
 */
#include "tests/support/LayerHooks.h"

#include "battle/BattleHooks.h"
#include "features/FeaturesHooks.h"
#include "foundation/events/GameHooks.h"
#include "monetisation/MonetisationHooks.h"
#include "screens/ScreensHooks.h"

namespace lf::test {

void RegisterLayerHooks() {
    GameHooks::ClearAll();
    lanternfield::RegisterBattleHooks();
    lanternfield::RegisterMonetisationHooks();
    lanternfield::RegisterScreensHooks();
    lanternfield::RegisterFeaturesHooks();
}

}  // namespace lf::test
