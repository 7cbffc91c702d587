#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

// A length of time in ticks of 100 nanoseconds, as the save file's clock counts them. May be negative.
class TimeSpan {
  public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
                 seconds * kTicksPerSecond) {}

    // From a real number of units, rounded to the nearest tick; saturates far beyond the range.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return ticks_; }
    // The parts, each truncated towards zero and carrying the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    constexpr TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // The constant form "c": [-][d.]hh:mm:ss[.fffffff] (days only when there are any, the fraction only
    // when there is one): "01:02:03", "-1.00:00:30", "00:00:00.5000000".
    std::string ToString() const;
    // A format: "c" (also "t", "T"), or a custom one of
    //   d..dddddddd days (at least that many digits), h hh hours, m mm minutes, s ss seconds,
    //   f..fffffff the fraction's first digits, F..FFFFFFF the same without trailing zeros,
    //   \x the character x, 'text' or "text" literally, % before a lone specifier.
    // Custom forms show no sign ("hh\:mm\:ss" of -01:02:03 is "01:02:03"), as in .NET. A bad format is
    // logged and gives the "c" form.
    std::string ToString(std::string_view format) const;

    // Reads [blanks][-][d.]hh:mm[:ss[.fraction]][blanks] or a plain number of days; strict ranges
    // (hours 0-23, minutes and seconds 0-59, up to 7 fraction digits). None for anything else.
    static std::optional<TimeSpan> Parse(std::string_view text);

  private:
    int64_t ticks_ = 0;
};

}  // namespace lf
