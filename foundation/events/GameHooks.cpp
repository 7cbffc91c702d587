/*
 * Keeps one hook table, made at the first Get().
 */
#include "foundation/events/GameHooks.h"

GameHooks& GameHooks::Get() {
    static GameHooks hooks;
    return hooks;
}

void GameHooks::ClearAll() {
    // References from Get() stay valid, since only the contents are replaced.
    Get() = GameHooks{};
}
