/*
 * Converts profile values between text and typed form; the parsers hand over to the engine's
 * helpers, while list joining and splitting are done here, with no state kept.
 */
#include "profile/ProfileText.h"

#include "engine/text/Numbers.h"

std::optional<int> ProfileText::ParseInt(std::string_view text) {
    return lf::Numbers::ParseInt(text);
}

std::optional<int64_t> ProfileText::ParseInt64(std::string_view text) {
    return lf::Numbers::ParseInt64(text);
}

std::optional<bool> ProfileText::ParseBool(std::string_view text) {
    return lf::Numbers::ParseBool(text);
}

// The values 3, 1, 2 give "3_1_2"; no values give an empty text, which Split returns as one empty
// piece, not none.
std::string ProfileText::IntList(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += '_';
        text += std::to_string(values[i]);
    }
    return text;
}

std::vector<std::string> ProfileText::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        // "3__5" gives "3", "" and "5": neighbouring separators keep their empty piece.
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<lf::DateTime> ProfileText::ParseDate(std::string_view text) {
    return lf::DateTime::Parse(text);
}
