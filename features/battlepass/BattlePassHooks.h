#pragma once

// The battle pass's answers to the core's hooks: the carousel's pass entry and the pass tables' row
// counts (the victory window's first-clear points and the reward roll of pass points), and the windows'
// templates.
namespace BattlePassHooks {
void Register();
}
