#pragma once

// One battle pass per chapter; the value is the chapter number.
enum class BattlePassType { none = 0, bp01 = 1, bp02 = 2, bp03 = 3, bp04 = 4, bp05 = 5 };
