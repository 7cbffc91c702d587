#pragma once

namespace lanternfield {

// Registers the battle layer's answers to the core's hooks (GameHooks): the tower talents' icon names,
// the unlockable towers of a class, the talent catalogue's lists that the fighting power counts, a
// tower's special talent, and the battle interface's toast and reward tip (through the running battle's
// BattleWindowHost). Called once by the program and by the test fixtures.
void RegisterBattleHooks();

}  // namespace lanternfield
