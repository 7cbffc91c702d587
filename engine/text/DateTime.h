#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace lf {

// A calendar date and time of day (proleptic Gregorian, years 1 to 9999), counted in ticks of 100 ns
// since 0001-01-01 00:00:00. It carries no time zone: the game keeps local clock times. The default
// value, year 1 January 1 00:00:00, stands for "never" in saved stamps.
class DateTime {
  public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside 0..kMaxTicks are clamped to the range.
    constexpr explicit DateTime(int64_t ticks)
        : ticks_(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)) {}

    // A date and time from its parts; an impossible one (month 13, February 30, hour 24...) is logged and
    // gives the default value.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static std::optional<DateTime> TryFromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0, int millisecond = 0);
    // The local clock now, and the UTC clock now.
    static DateTime Now();
    static DateTime UtcNow();
    // From seconds since 1970-01-01 00:00:00 (no zone is applied).
    static DateTime FromUnixSeconds(int64_t seconds);
    int64_t ToUnixSeconds() const;

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
    // True for the default value, which saved stamps use for "never".
    constexpr bool IsNever() const { return ticks_ == 0; }

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
    // 0 Sunday to 6 Saturday.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }
    int DayOfYear() const;
    // The same day at midnight, and the time since that midnight.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Moves by a span or by real units (rounded to the tick); the result is clamped to the range.
    DateTime Add(TimeSpan span) const;
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // The saved text form "MM/dd/yyyy HH:mm:ss": "03/01/2024 09:05:00"; fractions of a second are dropped.
    std::string ToString() const;
    // A custom format of yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, f..fffffff, tt, with '/' and
    // ':' as themselves and \x, 'text' or "text" literally. A bad format is logged and gives ToString().
    std::string ToString(std::string_view format) const;
    // Reads the saved form "MM/dd/yyyy HH:mm:ss" (blanks around allowed, one- or two-digit fields except the
    // four-digit year); none for anything else or for an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);

  private:
    void Civil(int& year, int& month, int& day) const;
    int64_t ticks_ = 0;
};

}  // namespace lf
