#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lf {

// Strict, culture-invariant number parsing and the roundings the game uses.
//
// Parsing accepts blanks (space, tab, line breaks) before and after the number and nothing else around
// it: no grouping separators, no trailing junk, no hexadecimal. An integer is an optional sign ("+" or
// "-") and decimal digits; a value that does not fit the type is refused. A real number is an optional
// sign, digits with an optional "." and fraction, and an optional exponent ("e" or "E", optional sign,
// digits); "5.", ".5" and "1e3" are accepted, "NaN" and "Infinity" are refused, an overflow is refused and
// an underflow reads as zero. Every refusal is an empty optional; nothing is logged.
class Numbers {
  public:
    static std::optional<int32_t> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    // "True" or "False" in any letter case, blanks around allowed.
    static std::optional<bool> ParseBool(std::string_view text);

    // Round half to even (banker's rounding): 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2.
    static double RoundHalfEven(double value);
    // The same to `decimals` places (0 to 15): the value is scaled by 10^decimals, rounded half to even
    // and scaled back, so the result follows the scaled binary value: 1.005 to 2 places gives 1.00, since
    // 1.005 x 100 is 100.49999999999999 in binary.
    static double RoundHalfEven(double value, int decimals);
    // Round half to even into an int; values beyond the int range give its ends, NaN gives 0.
    static int RoundToInt(double value);
    // Round half away from zero: 0.5 -> 1, 2.5 -> 3, -2.5 -> -3.
    static double RoundHalfAwayFromZero(double value);
};

}  // namespace lf
