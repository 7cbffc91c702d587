/*
 * Pins down the calendar and duration types: how a DateTime and a TimeSpan turn into text and
 * back, how they add and subtract, and what bad input gives. Both count in ticks of 100 ns, and
 * subtracting two dates yields a TimeSpan. Parsing reports failure with an empty optional, whereas
 * building from impossible parts or printing with a bad format logs an error and falls back to a
 * fixed result. The tests count those log entries through the fixture.
 */
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <string>

#include "tests/support/EngineTest.h"

namespace lf {
namespace {

using TextDateTimeTest = test::EngineTest;

TEST_F(TextDateTimeTest, SavedTextFormBothWays) {
    struct Case {
        DateTime date;
        const char* text;
    };
    const Case cases[] = {
        {DateTime::FromParts(2024, 3, 1, 9, 5, 0), "03/01/2024 09:05:00"},
        {DateTime(), "01/01/0001 00:00:00"},
        {DateTime::FromParts(2024, 2, 29, 23, 59, 59), "02/29/2024 23:59:59"},
        {DateTime::FromParts(9999, 12, 31, 23, 59, 59), "12/31/9999 23:59:59"},
        {DateTime::FromParts(1970, 1, 1), "01/01/1970 00:00:00"},
        {DateTime::FromParts(2000, 12, 10, 12, 0, 7), "12/10/2000 12:00:07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.date.ToString(), c.text);
        // The same text must read back to an equal date, so the table holds whole seconds only;
        // this form would lose a fraction.
        EXPECT_EQ(DateTime::Parse(c.text), c.date);
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(TextDateTimeTest, TheDefaultMeansNever) {
    DateTime never;
    EXPECT_TRUE(never.IsNever());
    EXPECT_EQ(never, DateTime::MinValue());
    EXPECT_TRUE(DateTime::Parse("01/01/0001 00:00:00")->IsNever());
    // Only the very first tick range counts as never, so one second into year 1 is already a real
    // date.
    EXPECT_FALSE(DateTime::FromParts(1, 1, 1, 0, 0, 1).IsNever());
    EXPECT_EQ(never.Year(), 1);
    EXPECT_EQ(never.DayOfWeek(), 1);  // 1 January of year 1 was a Monday
    // Moving before the start stays at the start.
    EXPECT_TRUE(never.AddSeconds(-1).IsNever());
}

TEST_F(TextDateTimeTest, ParseRefusesOtherForms) {
    const char* bad[] = {
        "02/30/2024 00:00:00",  // no such day
        "02/29/2023 00:00:00",  // not a leap year
        "13/01/2024 00:00:00",
        "00/01/2024 00:00:00",
        "03/01/2024 24:00:00",
        "03/01/2024 09:60:00",
        "03/01/2024 09:05:60",
        "2024-03-01 09:05:00",
        "03/01/2024",
        "03/01/2024 09:05",
        "03/01/2024 09:05:00 PM",
        "03/01/24 09:05:00",
        "03/01/02024 09:05:00",
        "03/01/2024  09:05:00",
        "03/01/2024T09:05:00",
        "003/01/2024 09:05:00",
        "",
        "never",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Month, day and time fields take one or two digits, the year exactly four, with a single
        // blank between date and time. That is why 003, 24 and 02024 fail here while 3/1/2024
        // passes below.
        EXPECT_EQ(DateTime::Parse(text), std::nullopt);
    }
    // Blanks around and one-digit fields are read.
    EXPECT_EQ(DateTime::Parse(" 3/1/2024 9:05:00\n"), DateTime::FromParts(2024, 3, 1, 9, 5, 0));
}

TEST_F(TextDateTimeTest, ImpossiblePartsAreLoggedAndGiveNever) {
    EXPECT_TRUE(DateTime::FromParts(2023, 2, 29).IsNever());
    // Checked before the TryFromParts calls, so the one error belongs to FromParts. The Try form
    // hands back an empty optional instead of never; its years run from 1 to 9999.
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(DateTime::TryFromParts(2024, 4, 31), std::nullopt);
    EXPECT_EQ(DateTime::TryFromParts(0, 1, 1), std::nullopt);
    EXPECT_EQ(DateTime::TryFromParts(10000, 1, 1), std::nullopt);
}

TEST_F(TextDateTimeTest, CalendarArithmetic) {
    DateTime d = DateTime::FromParts(2024, 2, 28, 22, 0, 0);
    EXPECT_EQ(d.AddDays(1).ToString(), "02/29/2024 22:00:00");
    // From 22:00 on the 28th, 2 hours reach midnight and 24 more cross the leap day, giving 1
    // March.
    EXPECT_EQ(d.AddHours(26).ToString(), "03/01/2024 00:00:00");
    EXPECT_EQ(DateTime::FromParts(2023, 2, 28).AddDays(1).ToString(), "03/01/2023 00:00:00");
    EXPECT_EQ(DateTime::FromParts(2023, 12, 31, 23, 59, 59).AddSeconds(1).ToString(), "01/01/2024 00:00:00");
    EXPECT_EQ(DateTime::FromParts(2024, 3, 1).AddSeconds(-1).ToString(), "02/29/2024 23:59:59");
    // Fractions are kept in the value but the text drops them.
    DateTime fraction = DateTime::FromParts(2024, 3, 1, 9, 5, 7, 999);
    EXPECT_EQ(fraction.ToString(), "03/01/2024 09:05:07");
    EXPECT_EQ(fraction.Millisecond(), 999);
    // Half a millisecond is 5000 ticks, so AddSeconds must not round to whole milliseconds.
    EXPECT_EQ(fraction.AddSeconds(0.0005).Ticks() - fraction.Ticks(), 5000);

    DateTime a = DateTime::FromParts(2024, 3, 1, 8, 0, 0);
    DateTime b = DateTime::FromParts(2024, 3, 2, 10, 30, 0);
    EXPECT_DOUBLE_EQ((b - a).TotalHours(), 26.5);
    // The sign stands for the whole span: minus (1 day, 2 hours, 30 minutes), which is the -26.5
    // hours between the dates.
    EXPECT_EQ((a - b).ToString(), "-1.02:30:00");
    EXPECT_LT(a, b);
    EXPECT_EQ(b.Date(), DateTime::FromParts(2024, 3, 2));
    EXPECT_EQ(b.TimeOfDay(), TimeSpan(10, 30, 0));
    EXPECT_EQ(b.DayOfWeek(), 6);  // Saturday
    // January has 31 days and February 29 in 2024, so 2 March is day 31 + 29 + 2 = 62.
    EXPECT_EQ(b.DayOfYear(), 62);
    EXPECT_EQ(b.Year(), 2024);
    EXPECT_EQ(b.Month(), 3);
    EXPECT_EQ(b.Day(), 2);
    // Moving past the last date stops there, just as moving before the first one does.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
}

TEST_F(TextDateTimeTest, UnixSecondsAndTheClock) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToString(), "01/01/1970 00:00:00");
    // Ticks count from the start of year 1: 719162 days of 864000000000 ticks each lead up to
    // 1970.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::FromUnixSeconds(1709283900).ToString(), "03/01/2024 09:05:00");
    EXPECT_EQ(DateTime::FromParts(2024, 3, 1, 9, 5, 0).ToUnixSeconds(), 1709283900);
    EXPECT_EQ(DateTime::FromParts(1969, 12, 31, 23, 59, 59).ToUnixSeconds(), -1);
    // The clocks: a real date, and local time within a day of UTC.
    DateTime now = DateTime::Now();
    EXPECT_GE(now.Year(), 2020);
    // Duration drops the sign, so the check works for time zones on either side of UTC.
    EXPECT_LT((now - DateTime::UtcNow()).Duration(), TimeSpan(1, 0, 0, 0));
}

TEST_F(TextDateTimeTest, CustomDateFormats) {
    DateTime d = DateTime::FromParts(2024, 3, 1, 9, 5, 7, 123);
    EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-03-01 09:05:07.123");
    EXPECT_EQ(d.ToString("M/d/yy h:mm tt"), "3/1/24 9:05 AM");
    // The quoted parts 'o' and 'clock' are two literals side by side, so no apostrophe is printed.
    // Twelve hours on, 21:05 gives 09 and PM.
    EXPECT_EQ(d.AddHours(12).ToString("hh 'o''clock' tt"), "09 oclock PM");
    EXPECT_EQ(d.ToString("yyyy\\y"), "2024y");
    EXPECT_EQ(log.Errors(), 0);
    // A run of three y is not a known field. The whole format is given up and the saved text form
    // is used, with one error logged.
    EXPECT_EQ(d.ToString("yyy"), "03/01/2024 09:05:07");
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(TextDateTimeTest, TimeSpanTexts) {
    struct Case {
        TimeSpan span;
        const char* format;
        const char* expected;
    };
    // TimeSpan(1) is a single tick, while three numbers are hours, minutes, seconds and four put
    // days in front. The c form, also used for an empty format, adds seven decimals only when
    // there is a fraction. In custom forms F drops trailing zeros, where f keeps them.
    const Case cases[] = {
        {TimeSpan(), "c", "00:00:00"},
        {TimeSpan(1, 2, 3), "c", "01:02:03"},
        {TimeSpan(25, 0, 0), "c", "1.01:00:00"},
        {-TimeSpan(1, 0, 0, 30), "c", "-1.00:00:30"},
        {TimeSpan::FromSeconds(0.5), "c", "00:00:00.5000000"},
        {TimeSpan(1), "c", "00:00:00.0000001"},
        {-TimeSpan::FromSeconds(1.25), "", "-00:00:01.2500000"},
        {TimeSpan(7, 59, 59), "hh\\:mm\\:ss", "07:59:59"},
        {TimeSpan(1, 2, 0, 0), "hh\\:mm\\:ss", "02:00:00"},  // hours of the day part only
        {-TimeSpan(1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},    // custom forms carry no sign
        {TimeSpan::FromSeconds(65), "mm\\:ss", "01:05"},
        {TimeSpan(1, 5, 0), "mm\\:ss", "05:00"},
        {TimeSpan::FromSeconds(59.99), "mm\\:ss", "00:59"},  // parts are truncated, not rounded
        {TimeSpan(0, 3, 7), "%m", "3"},
        {TimeSpan(2, 4, 0, 0), "d\\.hh", "2.04"},
        {TimeSpan(0, 4, 9), "hh':'mm", "00:04"},
        {TimeSpan::FromSeconds(1.25), "ss\\.ff", "01.25"},
        {TimeSpan::FromSeconds(1.5), "s\\.FFF", "1.5"},
        {TimeSpan(3, 0, 0, 0), "dddd", "0003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.span.ToString(c.format), c.expected);
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(TextDateTimeTest, BadTimeSpanFormatsAreLoggedAndGiveTheConstantForm) {
    // In order: a colon without a backslash, too many h, an unknown letter, an unclosed quote,
    // more decimals than the seven a tick can fill, and a backslash with nothing after it.
    const char* bad[] = {"hh:mm", "hhh", "q", "'open", "ffffffff", "\\"};
    for (const char* format : bad) {
        SCOPED_TRACE(format);
        log.Clear();
        EXPECT_EQ(TimeSpan(1, 2, 3).ToString(format), "01:02:03");
        EXPECT_EQ(log.Errors(), 1);
    }
}

TEST_F(TextDateTimeTest, TimeSpanParse) {
    struct Case {
        const char* text;
        std::optional<TimeSpan> expected;
    };
    // A lone number is days, and two fields are hours and minutes. Fields must lie in their range,
    // so 24 hours is refused rather than carried into a day. The last row has too many days for a
    // 64-bit tick count.
    const Case cases[] = {
        {"01:02:03", TimeSpan(1, 2, 3)},
        {"-1.00:00:30", -TimeSpan(1, 0, 0, 30)},
        {"00:00:00.5", TimeSpan::FromSeconds(0.5)},
        {"00:00:00.0000001", TimeSpan(1)},
        {" 1.01:00:00 ", TimeSpan(25, 0, 0)},
        {"5", TimeSpan(5, 0, 0, 0)},
        {"01:02", TimeSpan(1, 2, 0)},
        {"24:00:00", std::nullopt},
        {"01:60:00", std::nullopt},
        {"01:00:60", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"00:00:00.12345678", std::nullopt},
        {"-", std::nullopt},
        {"1.", std::nullopt},
        {"99999999.00:00:00", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), c.expected);
    }
    // The constant form reads back.
    for (TimeSpan span : {TimeSpan(1, 2, 3), -TimeSpan(3, 4, 5, 6), TimeSpan::FromMilliseconds(1234.5)})
        EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
}

TEST_F(TextDateTimeTest, TimeSpanParts) {
    // The parts of a negative span are all negative, so they still add up to the span.
    TimeSpan t = -TimeSpan(1, 2, 3, 4) - TimeSpan::FromMilliseconds(5);
    EXPECT_EQ(t.Days(), -1);
    EXPECT_EQ(t.Hours(), -2);
    EXPECT_EQ(t.Minutes(), -3);
    EXPECT_EQ(t.Seconds(), -4);
    EXPECT_EQ(t.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(1.5).TotalSeconds(), 90);
    EXPECT_EQ(TimeSpan::FromHours(8) - TimeSpan::FromSeconds(1), TimeSpan(7, 59, 59));
    EXPECT_EQ(t.Duration(), -t);
}

}  // namespace
}  // namespace lf
