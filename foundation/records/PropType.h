#pragma once

// The three battle props; End bounds the list.
enum class PropType { None = 0, PropOne = 1, PropTwo = 2, PropThree = 3, End = 4 };
