#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace lf {

// One value handed to composite formatting: an integer, a real number (kept as float or double, since
// they print differently), a text or a truth value.
class FormatArg {
  public:
    enum class Kind { Int, UInt, Double, Float, Text, Bool };

    template <class T>
    requires std::integral<T> &&(!std::same_as<T, bool>)&&(!std::same_as<T, char>)
        FormatArg(T value)  // NOLINT: implicit, so that Format("{0}", 3) reads naturally
    {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Int;
            int_ = value;
        } else {
            kind_ = Kind::UInt;
            uint_ = value;
        }
    }
    FormatArg(double value) : kind_(Kind::Double), real_(value) {}                  // NOLINT
    FormatArg(float value) : kind_(Kind::Float), real_(value) {}                    // NOLINT
    FormatArg(bool value) : kind_(Kind::Bool), int_(value ? 1 : 0) {}               // NOLINT
    FormatArg(char value) : kind_(Kind::Text), text_(1, value) {}                   // NOLINT
    FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}  // NOLINT
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}          // NOLINT
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}        // NOLINT

    Kind GetKind() const { return kind_; }
    bool IsNumber() const { return kind_ != Kind::Text && kind_ != Kind::Bool; }
    bool IsInteger() const { return kind_ == Kind::Int || kind_ == Kind::UInt; }
    int64_t Int() const { return int_; }
    uint64_t UInt() const { return uint_; }
    double Real() const { return real_; }
    const std::string& Text() const { return text_; }

  private:
    Kind kind_;
    int64_t int_ = 0;
    uint64_t uint_ = 0;
    double real_ = 0;
    std::string text_;
};

// Composite formatting, culture-invariant, in the manner of .NET's String.Format:
//   "{index[,alignment][:format]}" places argument `index`; a positive alignment pads on the left to that
//   many characters (right-aligned), a negative one pads on the right; "{{" and "}}" are literal braces.
// Numeric formats (the letter's case does not matter; up to two digits after it give the precision):
//   D  integers only: at least that many digits, "-" before a negative value ("D2": 7 -> "07").
//   F  fixed point, default 2 decimals ("F1": 2.25 -> "2.3").
//   N  like F with "," between groups of three ("N0": 1234.5 -> "1,235").
//   P  the value times 100 in N form followed by "%", default 2 decimals ("p0": 0.15 -> "15%").
//   E  scientific, d.ddddddE+ddd, default 6 decimals.   X  integers only, hexadecimal.
//   G  general (also no format at all): integers as they are; real numbers in the shortest text that
//      reads back to the same value (2.8f -> "2.8"), in E form when the exponent is large or small
//      (1E+15, 1E-05); "G3" keeps three significant digits.
// Rounding in F, N, P, E and G with a precision is half away from zero on the decimal value, as .NET
// does; a double is first taken to 15 significant digits and a float to 7, so that 1.005 "F2" gives
// "1.01" rather than exposing its binary error. A result that rounds to zero carries no minus sign.
// Where the game rounds numbers itself (half to even) it uses Numbers::RoundHalfEven.
// Bad input never throws: an unknown or misplaced format is logged and the value is written in general
// form; a malformed placeholder or a missing argument is logged and copied into the text as it stands.
class TextFormat {
  public:
    template <class... Args>
    static std::string Format(std::string_view composite, const Args&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
        return FormatList(composite, std::span<const FormatArg>(list, sizeof...(Args)));
    }
    static std::string FormatList(std::string_view composite, std::span<const FormatArg> args);

    // One value in one format, as value.ToString(format) would give it.
    static std::string ToText(const FormatArg& value, std::string_view format = {});
};

}  // namespace lf
