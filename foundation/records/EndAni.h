#pragma once

// The hero's end-of-battle animations.
enum class EndAni { Defeat = 0, Victory = 1, SaveMe = 2 };
