/*
 * Converts between calendar fields, Unix seconds, text and a single tick count that starts at
 * 0001-01-01. Construction from parts, the clock and parsed text goes through TryFromParts, which
 * checks the ranges, while the field getters and formatting go back through CivilFromDays.
 * Arithmetic that would leave the supported range stops at its ends. Formatting and parsing use a
 * fixed month-first layout unless a format is given.
 */
#include "engine/text/DateTime.h"

#include <chrono>
#include <ctime>

#include "engine/core/Log.h"

namespace lf {
namespace {

constexpr int64_t kUnixEpochDays = 719'162;  // days from 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Counting years from March puts the leap day at the end of the year, so January and February
    // belong to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Integer division rounds toward zero, so negative years
    // are shifted first to round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // The fraction 153/5 gives the days before each month counted from March. For 1970-01-01 the
    // month index is 10 and this gives 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The offset makes 1970-01-01 day 0: 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil, undoing its steps in reverse order: era, year of era, day of the
// March-based year, then month and day.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Taking out the leap days first makes the division by 365 exact at year ends.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month indexes 0 to 9 are March to December; 10 and 11 are January and February, which belong
    // to the next calendar year, hence the addition to the year below.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// Pads but does not cut: 7 with two digits gives "07", and 12 with one digit stays "12".
std::string Padded(int value, int digits) {
    std::string text = std::to_string(value);
    while (static_cast<int>(text.size()) < digits)
        text.insert(text.begin(), '0');
    return text;
}

// Splits the clock into whole seconds, which the C library turns into calendar fields, and a
// remainder added back afterwards. If the conversion fails, the result is a default DateTime.
DateTime FromClock(bool local) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(sinceEpoch / 1'000'000'000);
    // One tick is 100 nanoseconds, so a remainder of 234567890 ns becomes 2345678 ticks.
    const int64_t subTicks = (sinceEpoch % 1'000'000'000) / 100;
    std::tm parts{};
    if (local ? !localtime_r(&seconds, &parts) : !gmtime_r(&seconds, &parts)) return DateTime();
    // The tm year counts from 1900 and its month from 0. A leap second is reported as 60, which
    // TryFromParts would reject, so it becomes 59.
    auto date = DateTime::TryFromParts(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                                       parts.tm_min, parts.tm_sec >= 60 ? 59 : parts.tm_sec);
    return date ? date->Add(TimeSpan(subTicks)) : DateTime();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Gives 0 for a month outside 1 to 12, before the table is indexed.
int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::TryFromParts(int year, int month, int day, int hour, int minute, int second,
                                               int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    // Shifts the day count from 1970 to 0001-01-01, which therefore gets tick 0.
    const int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
    return DateTime(days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                    minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
                    millisecond * TimeSpan::kTicksPerMillisecond);
}

// For callers that need a value whatever the input: impossible parts are logged and give a default
// DateTime, where TryFromParts reports them as nullopt.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    if (auto date = TryFromParts(year, month, day, hour, minute, second, millisecond)) return *date;
    Debug::LogError("DateTime: no such date and time " + std::to_string(year) + "-" + std::to_string(month) +
                    "-" + std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) +
                    ":" + std::to_string(second));
    return DateTime();
}

DateTime DateTime::Now() {
    return FromClock(true);
}
DateTime DateTime::UtcNow() {
    return FromClock(false);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Limits are compared in seconds so that the multiplication into ticks cannot overflow.
    constexpr int64_t kMaxSeconds = kMaxTicks / TimeSpan::kTicksPerSecond - kUnixEpochDays * 86400;
    constexpr int64_t kMinSeconds = -kUnixEpochDays * 86400;
    if (seconds > kMaxSeconds) return MaxValue();
    if (seconds < kMinSeconds) return MinValue();
    return DateTime((seconds + kUnixEpochDays * 86400) * TimeSpan::kTicksPerSecond);
}

int64_t DateTime::ToUnixSeconds() const {
    int64_t t = ticks_ - kUnixEpochDays * TimeSpan::kTicksPerDay;
    int64_t s = t / TimeSpan::kTicksPerSecond;
    // Division rounds toward zero, so times before 1970 need a step down: half a second before the
    // epoch is -1, not 0.
    return t % TimeSpan::kTicksPerSecond < 0 ? s - 1 : s;
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kUnixEpochDays, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    // Counts from 1 January as day 1, so 1 March 2024 is 60 days later and gives 61.
    return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::Add(TimeSpan span) const {
    const int64_t delta = span.Ticks();
    // Comparing against the remaining room avoids forming a sum beyond the range; the result stops
    // at the limit instead.
    if (delta > 0 && ticks_ > kMaxTicks - delta) return MaxValue();
    if (delta < 0 && ticks_ < -delta) return MinValue();
    return DateTime(ticks_ + delta);
}

std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    return Padded(m, 2) + "/" + Padded(d, 2) + "/" + Padded(y, 4) + " " + Padded(Hour(), 2) + ":" +
           Padded(Minute(), 2) + ":" + Padded(Second(), 2);
}

// Reads the format in runs of one repeated character, where the run length chooses the width. An
// unknown letter or unsupported length makes the whole format bad: the partial text is dropped,
// the error logged and the default layout returned.
std::string DateTime::ToString(std::string_view f) const {
    int y, mo, d;
    Civil(y, mo, d);
    std::string out;
    bool bad = false;
    for (size_t i = 0; i < f.size() && !bad;) {
        const char c = f[i];
        size_t j = i;
        while (j < f.size() && f[j] == c)
            ++j;
        const int run = static_cast<int>(j - i);
        switch (c) {
            case 'y':
                if (run == 2)
                    out += Padded(y % 100, 2);
                else if (run == 4)
                    out += Padded(y, 4);
                else
                    bad = true;
                break;
            case 'M':
            case 'd':
            case 'H':
            case 'h':
            case 'm':
            case 's': {
                if (run > 2) {
                    bad = true;
                    break;
                }
                int v = c == 'M'   ? mo
                        : c == 'd' ? d
                        : c == 'H' ? Hour()
                        : c == 'm' ? Minute()
                        : c == 's' ? Second()
                                   : Hour() % 12;
                // On the 12-hour clock, midnight and noon both leave 0 and are shown as 12.
                if (c == 'h' && v == 0) v = 12;
                out += Padded(v, run);
                break;
            }
            case 'f': {
                if (run > 7) {
                    bad = true;
                    break;
                }
                // The fraction is padded to seven digits and then cut, not rounded: 12345 ticks
                // are "0012345", so "fff" gives "001".
                out += Padded(static_cast<int>(ticks_ % TimeSpan::kTicksPerSecond), 7).substr(0, run);
                break;
            }
            case 't':
                if (run > 2) {
                    bad = true;
                    break;
                }
                out += (Hour() < 12 ? std::string("AM") : std::string("PM")).substr(0, run);
                break;
            case '/':
            case ':':
            case ' ':
            case '-':
            case '.':
            case ',':
                out.append(static_cast<size_t>(run), c);
                break;
            case '\\':
                if (i + 1 >= f.size()) {
                    bad = true;
                    break;
                }
                out += f[i + 1];
                // Replaces the run's end, so just the backslash and the character after it are
                // consumed; two backslashes print one.
                j = i + 2;
                break;
            case '\'':
            case '"': {
                // Searching from just after the opening quote makes two adjacent quotes an empty
                // literal. The text between is copied as it stands, without escapes.
                size_t close = f.find(c, i + 1);
                if (close == std::string_view::npos) {
                    bad = true;
                    break;
                }
                out.append(f.substr(i + 1, close - i - 1));
                j = close + 1;
                break;
            }
            default:
                bad = true;
        }
        i = j;
    }
    if (bad) {
        Debug::LogError("DateTime: bad format \"" + std::string(f) + "\"");
        return ToString();
    }
    return out;
}

// Accepts surrounding blanks but needs the whole text to match. Returns nullopt for a wrong shape
// or an impossible date, and logs neither.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // MM/dd/yyyy HH:mm:ss: six numbers with their separators.
    int fields[6] = {};
    const char separators[6] = {'/', '/', ' ', ':', ':', '\0'};
    size_t i = 0;
    for (int k = 0; k < 6; ++k) {
        size_t start = i;
        int value = 0;
        // Stopping after four digits bounds the value, so a long row of digits cannot overflow it.
        while (i < text.size() && IsDigit(text[i]) && i - start < 4)
            value = value * 10 + (text[i++] - '0');
        const size_t digits = i - start;
        // The year needs exactly four digits; the others take one or two, so "5/3/2024 7:05:09" is
        // accepted.
        if (digits == 0 || (k == 2 ? digits != 4 : digits > 2)) return std::nullopt;
        fields[k] = value;
        if (k < 5) {
            if (i >= text.size() || text[i] != separators[k]) return std::nullopt;
            ++i;
        }
    }
    if (i != text.size()) return std::nullopt;
    // The text is month first, so the fields are reordered here. Ranges are checked in this call:
    // 02/30/2024 has the right shape but gives nullopt.
    return TryFromParts(fields[2], fields[0], fields[1], fields[3], fields[4], fields[5]);
}

}  // namespace lf
