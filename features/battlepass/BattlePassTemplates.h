#pragma once

// The battle-pass windows' templates, built in code: the chapter pass window 2310 with its rows, the
// detail 3308, the previews 3309 and 5010, the battle's offer 5006, and the older star pass's window.
namespace BattlePassTemplates {
void RegisterAll();
}
