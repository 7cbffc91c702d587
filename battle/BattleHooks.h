#pragma once

namespace lanternfield {

// Registers the battle layer's answers to the core's hooks (GameHooks): the tower talents' icon names
// and the unlockable towers of a class. Called once by the program and by the test fixtures.
void RegisterBattleHooks();

}  // namespace lanternfield
