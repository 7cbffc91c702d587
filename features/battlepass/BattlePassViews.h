#pragma once

#include <string>

#include "foundation/records/BattlePassType.h"

class MyScrowView;

// Small pieces the pass windows share.
namespace BattlePassViews {
// The pass's type text ("bp03"), which starts the names of its sprites.
std::string TypeText(BattlePassType pass);
// Whether the screen is a pad's, on which the pass pop-ups open at 0.8.
bool IsPad();
// Scrolls a pass list so that row `index` is at its top (as far as the list goes), over `seconds` of real
// time.
void ScrollListTo(MyScrowView* list, int index, float seconds);
}  // namespace BattlePassViews
