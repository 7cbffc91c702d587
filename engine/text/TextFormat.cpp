/*
 * Turns values into text and fills placeholders in composite strings. FormatList walks the string
 * and hands each valid item to ValueText, which picks GeneralText or, for a letter with optional
 * digits, Standard. Numeric layouts mostly go through Decimal: a value is converted to decimal
 * digits once, then RoundDigits, Fixed, Scientific and General work on those digits, so rounding
 * never touches binary fractions again. Failures travel back as a problem text, are logged through
 * Report, and still leave some output for the caller.
 */
#include "engine/text/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace lf {
namespace {

// A decimal number: 0.d1d2d3... x 10^point, digits without leading or trailing zeros (none for zero).
struct Decimal {
    // 123.45 is held as digits "12345" with point 3, and 0.05 as digits "5" with point -1. Zero is
    // empty digits, point 0 and not negative; StripZeros restores this form after each change to
    // the digits.
    bool negative = false;
    std::string digits;
    int point = 0;
};

// Each leading zero removed lowers the point by one, while trailing zeros can go without touching
// it. Clearing the sign when no digit is left is what keeps "-0" out of the results.
void StripZeros(Decimal& d) {
    size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        d.negative = false;
        return;
    }
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromInteger(bool negative, uint64_t magnitude) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    StripZeros(d);
    return d;
}

// Subtracts in unsigned arithmetic because negating the smallest int64_t as a signed value would
// overflow.
uint64_t Magnitude(int64_t value) {
    return value < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// Reads the digits and exponent of a text in the form d[.ddd]e[+-]xx.
Decimal FromScientific(bool negative, std::string_view text) {
    Decimal d;
    d.negative = negative;
    size_t e = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, e);
    // Keeps digits and skips everything else, so the decimal separator that snprintf wrote does
    // not matter.
    for (char c : mantissa)
        if (c >= '0' && c <= '9') d.digits += c;
    int exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view ex = text.substr(e + 1);
        // from_chars does not accept a leading "+", which both producers of this text write for
        // exponents of zero and above.
        if (!ex.empty() && ex.front() == '+') ex.remove_prefix(1);
        std::from_chars(ex.data(), ex.data() + ex.size(), exponent);
    }
    // The text has one digit before its separator and Decimal has none, so the point is one
    // higher: "2.25e+00" becomes digits "225" with point 1.
    d.point = exponent + 1;
    StripZeros(d);
    return d;
}

// The value to `significant` digits, correctly rounded from its binary value.
Decimal FromReal(double value, int significant) {
    char buffer[64];
    // The precision of %e counts the digits after the first one, hence the minus one. At 15 digits
    // 1.005 prints as 1.00500000000000e+00, so its binary error is gone before any later rounding.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    return FromScientific(std::signbit(value), buffer);
}

// The shortest digits that read back to the same value.
template <class T>
Decimal FromRealShortest(T value) {
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    if (ec != std::errc{}) return FromReal(value, 17);
    return FromScientific(std::signbit(value), std::string_view(buffer, end - buffer));
}

// Keeps the first `keep` digits, rounding half away from zero.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies at least one place beyond the last one kept, so the value is below a
    // tenth of the last unit and rounds to zero: 0.06 to 0 decimals has point -1 and keep -1.
    if (keep < 0) {
        d.digits.clear();
        StripZeros(d);
        return;
    }
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    // Carries through nines, and a carry out of the front adds a digit: 9.96 to one decimal is
    // "996" with keep 2, turns into "100" with point 2, and prints as 10.0. With keep 0 there is
    // nothing to carry through, so 0.6 to 0 decimals becomes 1.
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.point += 1;
        } else {
            d.digits[i] += 1;
        }
    }
    StripZeros(d);
}

// Positions outside the stored digits read as zero. This gives back the stripped trailing zeros,
// and at negative positions the zeros between the decimal point and the first digit.
char DigitAt(const Decimal& d, int position) {
    return position >= 0 && position < static_cast<int>(d.digits.size()) ? d.digits[position] : '0';
}

std::string Fixed(Decimal d, int decimals, bool grouping) {
    // Rounds first, because a carry can move the point that the integer and fraction loops below
    // rely on. The copy passed by value leaves the caller's digits alone.
    RoundDigits(d, d.point + decimals);
    std::string integer;
    if (d.point <= 0) {
        integer = "0";
    } else {
        for (int i = 0; i < d.point; ++i)
            integer += DigitAt(d, i);
    }
    if (grouping) {
        // Works from right to left so that an inserted comma does not shift the positions still to
        // come: "1234567" gets commas at 4 and then 1. Stopping at 0 avoids a leading comma in
        // "123".
        for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3)
            integer.insert(i, ",");
    }
    std::string out = d.negative ? "-" : "";
    out += integer;
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i)
            out += DigitAt(d, d.point + i);
    }
    return out;
}

std::string ExponentText(int exponent, int minDigits, bool alwaysSign) {
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    while (static_cast<int>(digits.size()) < minDigits)
        digits.insert(digits.begin(), '0');
    std::string sign = exponent < 0 ? "-" : (alwaysSign ? "+" : "");
    return sign + digits;
}

std::string Scientific(Decimal d, int decimals, char e) {
    RoundDigits(d, decimals + 1);
    std::string out = d.negative ? "-" : "";
    out += DigitAt(d, 0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i)
            out += DigitAt(d, i);
    }
    // Zero has point 0, which would otherwise print as exponent -1.
    int exponent = d.digits.empty() ? 0 : d.point - 1;
    return out + e + ExponentText(exponent, 3, true);
}

// General form: fixed unless the decimal point lies beyond `maxDigits` or more than three places left of
// the first digit; no trailing zeros.
std::string General(const Decimal& d, int maxDigits, char e) {
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    const int size = static_cast<int>(d.digits.size());
    // 0.0001 has point -3 and stays fixed, while 0.00001 has point -4 and prints as 1E-05. At the
    // upper end, 1e15 has point 16, beyond the 15 allowed for a double.
    if (d.point > maxDigits || d.point < -3) {
        out += d.digits[0];
        if (size > 1) out += "." + d.digits.substr(1);
        return out + e + ExponentText(d.point - 1, 2, true);
    }
    if (d.point <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-d.point), '0');
        return out + d.digits;
    }
    // DigitAt refills the zeros that stripping took away: 1200 is stored as "12" with point 4.
    for (int i = 0; i < d.point; ++i)
        out += DigitAt(d, i);
    if (size > d.point) out += "." + d.digits.substr(d.point);
    return out;
}

// Limits a float to 7 significant digits and a double to 15 before any requested rounding. Text
// and Bool values must not come here; ValueText answers those earlier.
Decimal ToDecimal(const FormatArg& v) {
    switch (v.GetKind()) {
        case FormatArg::Kind::Int:
            return FromInteger(v.Int() < 0, Magnitude(v.Int()));
        case FormatArg::Kind::UInt:
            return FromInteger(false, v.UInt());
        case FormatArg::Kind::Float:
            return FromReal(v.Real(), 7);
        default:
            return FromReal(v.Real(), 15);
    }
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string GeneralText(const FormatArg& v) {
    switch (v.GetKind()) {
        case FormatArg::Kind::Int:
            return std::to_string(v.Int());
        case FormatArg::Kind::UInt:
            return std::to_string(v.UInt());
        case FormatArg::Kind::Bool:
            return v.Int() ? "True" : "False";
        case FormatArg::Kind::Text:
            return v.Text();
        case FormatArg::Kind::Float: {
            if (!std::isfinite(v.Real())) return NonFinite(v.Real());
            Decimal d = FromRealShortest(static_cast<float>(v.Real()));
            // The limit grows with the digit count so that a whole number whose digits are all
            // needed stays in fixed form: 16777216.0f takes 8 digits and would go to E form with a
            // plain limit of 7.
            return General(d, std::max(static_cast<int>(d.digits.size()), 7), 'E');
        }
        case FormatArg::Kind::Double: {
            if (!std::isfinite(v.Real())) return NonFinite(v.Real());
            Decimal d = FromRealShortest(v.Real());
            return General(d, std::max(static_cast<int>(d.digits.size()), 15), 'E');
        }
    }
    return {};
}

// The standard numeric format of `v`; none when the format cannot apply (logged by the caller).
std::optional<std::string> Standard(const FormatArg& v, char letter, int precision, bool hasPrecision,
                                    std::string& problem) {
    const bool real = !v.IsInteger();
    // Comes before the letter is looked at, so NaN and the infinities give their names under any
    // letter, with no problem reported. The digit conversions further down need finite values.
    if (real && !std::isfinite(v.Real())) return NonFinite(v.Real());
    switch (letter) {
        case 'D':
        case 'd': {
            if (real) {
                problem = "format D takes whole numbers only";
                return std::nullopt;
            }
            // The sign is kept apart so that it does not count towards the padding: -7 with "D2"
            // gives "-07".
            bool negative = v.GetKind() == FormatArg::Kind::Int && v.Int() < 0;
            std::string digits =
                std::to_string(v.GetKind() == FormatArg::Kind::Int ? Magnitude(v.Int()) : v.UInt());
            while (static_cast<int>(digits.size()) < precision)
                digits.insert(digits.begin(), '0');
            return (negative ? "-" : "") + digits;
        }
        case 'X':
        case 'x': {
            if (real) {
                problem = "format X takes whole numbers only";
                return std::nullopt;
            }
            uint64_t bits = v.GetKind() == FormatArg::Kind::Int ? static_cast<uint64_t>(v.Int()) : v.UInt();
            char buffer[32];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
            std::string digits(buffer, end);
            // to_chars writes hexadecimal letters in lower case, so they are raised for "X" and
            // left for "x".
            for (char& c : digits)
                if (letter == 'X' && c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
            while (static_cast<int>(digits.size()) < precision)
                digits.insert(digits.begin(), '0');
            return digits;
        }
        case 'F':
        case 'f':
            return Fixed(ToDecimal(v), hasPrecision ? precision : 2, false);
        case 'N':
        case 'n':
            return Fixed(ToDecimal(v), hasPrecision ? precision : 2, true);
        case 'P':
        case 'p': {
            Decimal d = ToDecimal(v);
            // Moving the point two places multiplies by 100 exactly, with no binary rounding: 0.15
            // goes from point 0 to 2 and prints as 15. Zero must keep point 0, or Fixed would
            // write two integer digits for it.
            if (!d.digits.empty()) d.point += 2;
            return Fixed(d, hasPrecision ? precision : 2, true) + "%";
        }
        case 'E':
        case 'e':
            return Scientific(ToDecimal(v), hasPrecision ? precision : 6, letter);
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            // R ignores its precision, and "G0" means the same as "G". With a precision the digits
            // are rounded and the same number is the limit for fixed form, so 1234.5 with "G3"
            // gives 1.23E+03.
            if (!hasPrecision || precision == 0 || letter == 'R' || letter == 'r') return GeneralText(v);
            Decimal d = ToDecimal(v);
            RoundDigits(d, precision);
            return General(d, precision, letter == 'g' ? 'e' : 'E');
        }
        default:
            problem = std::string("unknown format letter ") + letter;
            return std::nullopt;
    }
}

void Report(std::string_view what, std::string_view text) {
    std::string line = "TextFormat: ";
    line += what;
    line += " in \"";
    line += text;
    line += "\"";
    Debug::LogError(line);
}

// The text of one value, reporting a bad format.
std::string ValueText(const FormatArg& v, std::string_view format) {
    // Texts and truth values ignore their format without a log entry. Testing for an empty format
    // here also makes the reads of format[0] below valid.
    if (format.empty() || v.GetKind() == FormatArg::Kind::Text || v.GetKind() == FormatArg::Kind::Bool)
        return GeneralText(v);
    // A letter with at most two digits, which holds the precision to 99 and bounds the padding
    // loops in Standard.
    const bool letterForm =
        ((format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z')) &&
        format.size() <= 3 && format.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
    std::string problem;
    if (letterForm) {
        int precision = 0;
        for (char c : format.substr(1))
            precision = precision * 10 + (c - '0');
        if (auto text = Standard(v, format[0], precision, format.size() > 1, problem)) return *text;
    } else {
        problem = "unsupported numeric format";
    }
    Report(problem, format);
    return GeneralText(v);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string TextFormat::ToText(const FormatArg& value, std::string_view format) {
    return ValueText(value, format);
}

std::string TextFormat::FormatList(std::string_view s, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(s.size() + 16 * args.size());
    // Holds the first placeholder or brace problem, so the string is logged once at the end
    // however many items are broken. A bad numeric format is separate: ValueText logs it for each
    // item.
    std::string problem;
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        char c = s[i];
        if (c == '}') {
            if (i + 1 < n && s[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                if (problem.empty()) problem = "a lone '}'";
                out += '}';
                ++i;
            }
            continue;
        }
        if (c != '{') {
            // Copies plain text in one run up to the next brace; the character at i is not a
            // brace, so the run is never empty and the loop advances.
            size_t next = s.find_first_of("{}", i);
            if (next == std::string_view::npos) next = n;
            out.append(s.substr(i, next - i));
            i = next;
            continue;
        }
        if (i + 1 < n && s[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A format item: {index[,alignment][:format]}
        size_t j = i + 1;
        std::string bad;
        long index = 0;
        long width = 0;
        bool left = false;
        std::string_view format;
        auto skipBlanks = [&] {
            while (j < n && s[j] == ' ')
                ++j;
        };
        if (j >= n || !IsDigit(s[j])) bad = "a placeholder without an index";
        while (bad.empty() && j < n && IsDigit(s[j])) {
            index = index * 10 + (s[j++] - '0');
            // The bound is tested after each digit, so a long row of digits ends the loop before
            // index can overflow. The width below is bounded in the same way.
            if (index > 1000000) bad = "an index out of range";
        }
        if (bad.empty()) {
            skipBlanks();
            if (j < n && s[j] == ',') {
                ++j;
                skipBlanks();
                // Blanks may stand before the minus but not between it and the digits.
                if (j < n && s[j] == '-') left = true, ++j;
                if (j >= n || !IsDigit(s[j])) bad = "an alignment without digits";
                while (bad.empty() && j < n && IsDigit(s[j])) {
                    width = width * 10 + (s[j++] - '0');
                    if (width > 100000) bad = "an alignment out of range";
                }
                skipBlanks();
            }
        }
        if (bad.empty() && j < n && s[j] == ':') {
            size_t start = ++j;
            // The format ends at the first brace of either kind. A "{" inside it makes the item
            // count as unclosed, so doubled braces are not an escape here.
            while (j < n && s[j] != '}' && s[j] != '{')
                ++j;
            format = s.substr(start, j - start);
        }
        if (bad.empty() && (j >= n || s[j] != '}')) bad = "an unclosed placeholder";
        if (bad.empty() && index >= static_cast<long>(args.size())) bad = "a placeholder without an argument";
        if (!bad.empty()) {
            if (problem.empty()) problem = bad;
            // Copy the broken item as it stands, up to its closing brace (or the next item).
            size_t close = s.find_first_of("{}", i + 1);
            // Stopping before an opening brace lets the next item still be filled: in "{0 {1}" the
            // part "{0 " is copied and {1} is formatted as usual. The end is always past i, so the
            // loop advances.
            size_t end = close == std::string_view::npos ? n : (s[close] == '}' ? close + 1 : close);
            out.append(s.substr(i, end - i));
            i = end;
            continue;
        }
        std::string text = ValueText(args[static_cast<size_t>(index)], format);
        // Measures with Utf8::Length instead of the byte count of the string. A text as long as
        // the width or longer gives a pad of zero or less and is written whole, never cut. For
        // example, 42 in "{0,-5}" gets three spaces after it.
        int pad = static_cast<int>(width) - Utf8::Length(text);
        if (pad > 0 && !left) out.append(static_cast<size_t>(pad), ' ');
        out += text;
        if (pad > 0 && left) out.append(static_cast<size_t>(pad), ' ');
        i = j + 1;
    }
    if (!problem.empty()) Report(problem, s);
    return out;
}

}  // namespace lf
