#pragma once

// The never-stacked pop-ups by id.
enum class PermanentUI {
    CommonPrize = 3901,
    CommonMsg = 3902,
    CommonPrizeSingle = 3906,
    CommonPrizeNormal = 3907
};
