/*
 * Loads the hero configuration once into module state, which keeps ownership; callers only borrow
 * the pointer, until an engine reset.
 */
#include "foundation/startup/HeroState.h"

#include "foundation/pools/ABOperation.h"
#include "foundation/records/HeroDataCollection.h"

const HeroDataCollection* HeroState::HeroConfig() {
    HeroState& state = Get();
    if (!state.heroConfig)
        state.heroConfig =
            ABOperation::Load<HeroDataCollection>("HeroDataCollection", "ABPrefab/Hero/Common");
    return state.heroConfig.get();
}
