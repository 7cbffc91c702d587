/*
 * Converts text to integers, reals and truth values, and rounds doubles. The public parsers are
 * thin: ParseInt and ParseInt64 share one integer template, ParseDouble and ParseFloat share one
 * real template, and these templates and ParseBool trim blanks first. Reals pass a grammar check
 * before the library converts them, so the accepted syntax is decided here. The two-argument
 * RoundHalfEven and RoundToInt both build on the one-argument RoundHalfEven. No state is kept
 * between calls.
 */
#include "engine/text/Numbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace lf {
namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Removes one sign, builds the value as a negative number whatever the sign was, and flips it at
// the end unless a minus was read. "-" alone, blanks alone and a second sign are refused.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulate towards the negative end so that the type's minimum parses too.
    T value = 0;
    constexpr T kMin = std::numeric_limits<T>::min();
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        T digit = static_cast<T>(c - '0');
        // Tests before multiplying, since signed overflow is undefined. For int32_t and value
        // -214748364, a next digit 8 gives the limit -2147483640 / 10 = -214748364 and passes; a 9
        // gives -214748363 and is refused.
        if (value < (kMin + digit) / 10) return std::nullopt;
        value = static_cast<T>(value * 10 - digit);
    }
    if (!negative) {
        // The minimum has no positive counterpart: "2147483648" gets this far as an int32_t and
        // must be refused before the negation.
        if (value == kMin) return std::nullopt;
        value = static_cast<T>(-value);
    }
    return value;
}

// Checks the real-number grammar on trimmed text without its sign.
bool IsRealSyntax(std::string_view text) {
    size_t i = 0;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Must come before from_chars, which would itself accept "inf" and "nan". The sign is already
    // gone because from_chars does not take a leading "+".
    if (!IsRealSyntax(text)) return std::nullopt;
    T value{};
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Out of range is either an overflow (refused) or an underflow (zero); strtod tells which.
        std::string copy(text);
        errno = 0;
        // strtod needs a terminated string, hence the copy. For a float, "1e39" comes back above
        // the float maximum and is refused, while "1e-50" comes back tiny and becomes zero.
        double wide = std::strtod(copy.c_str(), nullptr);
        if (std::isinf(wide) || std::fabs(wide) > static_cast<double>(std::numeric_limits<T>::max()))
            return std::nullopt;
        value = 0;
    } else if (ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (std::isinf(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<int32_t> Numbers::ParseInt(std::string_view text) {
    return ParseInteger<int32_t>(text);
}
std::optional<int64_t> Numbers::ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}
std::optional<double> Numbers::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}
std::optional<float> Numbers::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<bool> Numbers::ParseBool(std::string_view text) {
    text = Trim(text);
    // Folds just the first argument, so the second must be given in lower case.
    auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase(text, "true")) return true;
    if (equalsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

double Numbers::RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double floor = std::floor(value);
    double rest = value - floor;
    if (rest > 0.5) return floor + 1;
    if (rest < 0.5) return floor;
    // An exact half goes to whichever neighbour is even: -2.5 has floor -3, fmod gives -1, and the
    // result is -3 + 1 = -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

double Numbers::RoundHalfEven(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    if (!std::isfinite(value)) return value;
    double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 1e16) return value;  // no fraction left to round
    return RoundHalfEven(scaled) / scale;
}

int Numbers::RoundToInt(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it. The
    // range tests likewise come before the cast, and they also catch the infinities that
    // RoundHalfEven passes through.
    if (std::isnan(value)) return 0;
    double rounded = RoundHalfEven(value);
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

double Numbers::RoundHalfAwayFromZero(double value) {
    if (!std::isfinite(value)) return value;
    return std::round(value);
}

}  // namespace lf
