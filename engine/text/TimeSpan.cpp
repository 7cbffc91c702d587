/*
 * Builds tick counts from real numbers and turns them into text and back. The factories share one
 * rounding and clamping step. Both ToString forms work on the unsigned magnitude of the ticks; the
 * custom form walks the format run by run, and a format it rejects falls back to the constant
 * form. Parse goes the other way: it splits the text at its colons and dots, checks each part and
 * sums them into ticks before putting the sign back.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/text/Numbers.h"

namespace lf {
namespace {

// NaN gives a zero span, since casting it to an integer is undefined. 1.5 seconds gives 15,000,000
// ticks.
TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    if (std::isnan(ticks)) return TimeSpan();
    // As a double this rounds up to 2^63, one past the largest int64_t, so the tests below have to
    // include equality to keep the cast in range.
    constexpr double kMax = static_cast<double>(std::numeric_limits<int64_t>::max());
    if (ticks >= kMax) return TimeSpan(std::numeric_limits<int64_t>::max());
    // One above the lowest int64_t, so that a clamped span can still be negated without overflow.
    if (ticks <= -kMax) return TimeSpan(std::numeric_limits<int64_t>::min() + 1);
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Zeros are added on the left up to `digits`; a longer number is kept whole, so 123 at 2 digits
// stays "123". Expects a value that is not negative, as a minus sign would end up behind the
// zeros.
std::string Padded(int64_t value, int digits) {
    std::string text = std::to_string(value);
    while (static_cast<int>(text.size()) < digits)
        text.insert(text.begin(), '0');
    return text;
}

// Negates in unsigned arithmetic because the lowest int64_t has no positive counterpart: it
// becomes 2^63 here, where a signed negation would overflow.
uint64_t AbsTicks(int64_t ticks) {
    return ticks < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
}

// Expects i < f.size(). The count covers only the neighbours equal to f[i]: in "hhmm" it is 2 at
// index 0.
int RunLength(std::string_view f, size_t i) {
    size_t j = i;
    while (j < f.size() && f[j] == f[i])
        ++j;
    return static_cast<int>(j - i);
}

// Custom format; none when it is malformed.
std::optional<std::string> Custom(uint64_t ticks, std::string_view f) {
    const uint64_t days = ticks / TimeSpan::kTicksPerDay;
    const uint64_t hours = ticks / TimeSpan::kTicksPerHour % 24;
    const uint64_t minutes = ticks / TimeSpan::kTicksPerMinute % 60;
    const uint64_t seconds = ticks / TimeSpan::kTicksPerSecond % 60;
    // The ticks left below a whole second, 0 to 9,999,999, hence seven digits when written out.
    const uint64_t fraction = ticks % TimeSpan::kTicksPerSecond;
    std::string out;
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        int run = RunLength(f, i);
        switch (c) {
            case 'd':
                if (run > 8) return std::nullopt;
                out += Padded(static_cast<int64_t>(days), run);
                break;
            case 'h':
            case 'm':
            case 's': {
                if (run > 2) return std::nullopt;
                uint64_t v = c == 'h' ? hours : (c == 'm' ? minutes : seconds);
                out += Padded(static_cast<int64_t>(v), run);
                break;
            }
            case 'f':
            case 'F': {
                if (run > 7) return std::nullopt;
                // Padding comes before the cut, so that leading zeros count as digits: 500,000
                // ticks are "0500000", and "ff" gives "05".
                std::string digits = Padded(static_cast<int64_t>(fraction), 7).substr(0, run);
                // For all zeros find_last_not_of returns npos, and npos + 1 wraps to 0, so the
                // whole text is erased.
                if (c == 'F') digits.erase(digits.find_last_not_of('0') + 1);
                out += digits;
                break;
            }
            case '\\':
                if (i + 1 >= f.size()) return std::nullopt;
                out += f[i + 1];
                i += 2;
                continue;
            case '\'':
            case '"': {
                size_t close = f.find(c, i + 1);
                if (close == std::string_view::npos) return std::nullopt;
                out.append(f.substr(i + 1, close - i - 1));
                i = close + 1;
                continue;
            }
            // Skips itself and lets the next round read the specifier. It needs something after
            // it, and that may not be another '%'.
            case '%':
                if (i + 1 >= f.size() || f[i + 1] == '%') return std::nullopt;
                ++i;
                continue;
            // Separators are rejected too: a ':' or '.' has to be escaped or quoted.
            default:
                return std::nullopt;
        }
        i += static_cast<size_t>(run);
    }
    return out;
}

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A part of the text as a number from 0 to `max`. Signs, blanks and an empty part fail the digit
// test, and the limit of 10 digits keeps the value well inside int64_t.
std::optional<int64_t> Field(std::string_view s, int64_t max) {
    if (!AllDigits(s) || s.size() > 10) return std::nullopt;
    auto v = Numbers::ParseInt64(s);
    if (!v || *v > max) return std::nullopt;
    return v;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double v) {
    return FromUnits(v, kTicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double v) {
    return FromUnits(v, kTicksPerMillisecond);
}
TimeSpan TimeSpan::FromMinutes(double v) {
    return FromUnits(v, kTicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double v) {
    return FromUnits(v, kTicksPerHour);
}
TimeSpan TimeSpan::FromDays(double v) {
    return FromUnits(v, kTicksPerDay);
}

// The parts come from the magnitude and the sign is written once in front, so no part carries a
// minus of its own.
std::string TimeSpan::ToString() const {
    const uint64_t t = AbsTicks(ticks_);
    std::string out = ticks_ < 0 ? "-" : "";
    const uint64_t days = t / kTicksPerDay;
    if (days) out += std::to_string(days) + ".";
    out += Padded(static_cast<int64_t>(t / kTicksPerHour % 24), 2) + ":" +
           Padded(static_cast<int64_t>(t / kTicksPerMinute % 60), 2) + ":" +
           Padded(static_cast<int64_t>(t / kTicksPerSecond % 60), 2);
    if (uint64_t fraction = t % kTicksPerSecond) out += "." + Padded(static_cast<int64_t>(fraction), 7);
    return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
    // These names are caught before the custom reader, which knows none of them and would report
    // them as bad.
    if (format.empty() || format == "c" || format == "t" || format == "T") return ToString();
    // Tests whether there is a result, not whether it has characters: "F" on a whole second
    // properly gives an empty text.
    if (auto text = Custom(AbsTicks(ticks_), format)) return *text;
    Debug::LogError("TimeSpan: bad format \"" + std::string(format) + "\"");
    return ToString();
}

// For "1.02:03:04.5" the head "1.02" gives 1 day and 2 hours, then come 3 minutes, 4 seconds and a
// fraction of 5,000,000 ticks. Without a colon the whole text must be a number of days, so "1.5"
// gives none.
std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    constexpr int64_t kMaxDays = 10'675'199;  // the days a tick count can hold
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        auto d = Field(text, kMaxDays);
        if (!d) return std::nullopt;
        days = *d;
    } else {
        std::string_view head = text.substr(0, colon);
        size_t dot = head.find('.');
        if (dot != std::string_view::npos) {
            auto d = Field(head.substr(0, dot), kMaxDays);
            if (!d) return std::nullopt;
            days = *d;
            head = head.substr(dot + 1);
        }
        auto h = Field(head, 23);
        if (!h) return std::nullopt;
        hours = *h;
        std::string_view rest = text.substr(colon + 1);
        size_t colon2 = rest.find(':');
        // Without a second colon colon2 is npos, and substr then takes the whole rest as minutes.
        // The dot in the seconds works the same way.
        std::string_view minuteText = rest.substr(0, colon2);
        auto m = Field(minuteText, 59);
        if (!m) return std::nullopt;
        minutes = *m;
        if (colon2 != std::string_view::npos) {
            std::string_view secondText = rest.substr(colon2 + 1);
            size_t dot2 = secondText.find('.');
            auto s = Field(secondText.substr(0, dot2), 59);
            if (!s) return std::nullopt;
            seconds = *s;
            if (dot2 != std::string_view::npos) {
                std::string_view f = secondText.substr(dot2 + 1);
                if (!AllDigits(f) || f.size() > 7) return std::nullopt;
                std::string padded(f);
                // Zeros go on the right, since the digits are decimal places: "25" becomes
                // "2500000", a quarter of a second.
                padded.resize(7, '0');
                fraction = *Numbers::ParseInt64(padded);
            }
        }
    }
    // Summed unsigned (far from wrapping at these ranges), then checked against the tick range.
    uint64_t ticks = static_cast<uint64_t>(days) * kTicksPerDay +
                     static_cast<uint64_t>(hours) * kTicksPerHour +
                     static_cast<uint64_t>(minutes) * kTicksPerMinute +
                     static_cast<uint64_t>(seconds) * kTicksPerSecond + static_cast<uint64_t>(fraction);
    // The largest day count passes its own check but leaves room for less than three more hours,
    // so 10675199.03:00 is turned down here.
    if (ticks > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    int64_t value = static_cast<int64_t>(ticks);
    return TimeSpan(negative ? -value : value);
}

}  // namespace lf
