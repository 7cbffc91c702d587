/*
 * Lists the ids of pop-ups kept out of the window stack, with an array to loop over and an
 * id-to-name lookup that also works at compile time.
 */
#pragma once

#include <array>
#include <string_view>

// The never-stacked pop-ups by id.
enum class PermanentUI {
    CommonPrize = 3901,
    CommonMsg = 3902,
    CommonPrizeSingle = 3906,
    CommonPrizeNormal = 3907
};

// The ids have a gap (3902 is followed by 3906), so loop over this array, not over a number range.
// A new member needs an entry here, a larger array size and a case in PermanentUIName.
inline constexpr std::array<PermanentUI, 4> kAllPermanentUI = {
    PermanentUI::CommonPrize, PermanentUI::CommonMsg, PermanentUI::CommonPrizeSingle,
    PermanentUI::CommonPrizeNormal};

// The member's name ("CommonMsg"); "" for a value without a member.
constexpr std::string_view PermanentUIName(PermanentUI id) {
    switch (id) {
        case PermanentUI::CommonPrize:
            return "CommonPrize";
        case PermanentUI::CommonMsg:
            return "CommonMsg";
        case PermanentUI::CommonPrizeSingle:
            return "CommonPrizeSingle";
        case PermanentUI::CommonPrizeNormal:
            return "CommonPrizeNormal";
    }
    return "";
}
