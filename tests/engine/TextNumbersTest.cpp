/*
 * Checks the conversion of text to numbers and truth values, and the rounding helpers. The parsers
 * return an optional that is empty unless the whole text, apart from blanks around it, is one
 * valid value in range. Rounding goes half to even unless the name says otherwise, so the tables
 * are built around exact ties and values just beside them.
 */
#include "engine/text/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace lf {
namespace {

// An empty optional in expected means the text must be refused, which is different from being read
// as zero or false.
template <class T>
struct ParseCase {
    const char* text;
    std::optional<T> expected;
};

TEST(TextNumbersTest, ParseIntIsStrict) {
    // Out-of-range numbers are refused, not wrapped or clamped, so both limits appear next to
    // their first neighbour outside.
    const ParseCase<int32_t> cases[] = {
        {"42", 42},
        {"  -17 ", -17},
        {"+5", 5},
        {"\t8\r\n", 8},
        {"0042", 42},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},  // one past the top
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"1,000", std::nullopt},  // no grouping
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"\xD9\xA3", std::nullopt},  // an Arabic-Indic digit is not a digit here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Numbers::ParseInt(c.text), c.expected);
    }
}

TEST(TextNumbersTest, ParseInt64TakesTheWholeRange) {
    EXPECT_EQ(Numbers::ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    // The lowest value is one further from zero than the highest, so reading the digits as a
    // positive int64 and then negating would fail here.
    EXPECT_EQ(Numbers::ParseInt64(" -9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Numbers::ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(Numbers::ParseInt64("-9223372036854775809"), std::nullopt);
    EXPECT_EQ(Numbers::ParseInt64("3000000000"), 3000000000LL);
}

TEST(TextNumbersTest, ParseDoubleIsStrictAndInvariant) {
    const ParseCase<double> cases[] = {
        {"2.8", 2.8},
        {" -1 ", -1.0},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {".5", 0.5},
        {"5.", 5.0},
        {"+0.25", 0.25},
        {"-0", -0.0},
        {"1e-400", 0.0},          // an underflow reads as zero
        {"1e400", std::nullopt},  // an overflow is refused
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"inf", std::nullopt},
        {"1,5", std::nullopt},  // a comma is never a decimal separator
        {"1.2.3", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1.5f", std::nullopt},
        {"- 1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The comparison uses ==, under which -0.0 equals 0.0, so the row for -0 does not check
        // the sign.
        EXPECT_EQ(Numbers::ParseDouble(c.text), c.expected);
    }
}

TEST(TextNumbersTest, ParseFloatRefusesWhatAFloatCannotHold) {
    EXPECT_EQ(Numbers::ParseFloat("2.8"), 2.8f);
    // The largest float is about 3.4028e38, so 3.4e38 fits and 3.5e38 does not, though both are
    // ordinary doubles. Too small a number reads as zero, as it does for doubles.
    EXPECT_EQ(Numbers::ParseFloat("3.4e38"), 3.4e38f);
    EXPECT_EQ(Numbers::ParseFloat("3.5e38"), std::nullopt);
    EXPECT_EQ(Numbers::ParseFloat("-3.5e38"), std::nullopt);
    EXPECT_EQ(Numbers::ParseFloat("1e-50"), 0.0f);
    EXPECT_EQ(Numbers::ParseFloat("abc"), std::nullopt);
}

TEST(TextNumbersTest, ParseBoolIgnoresLetterCaseOnly) {
    const ParseCase<bool> cases[] = {
        {"True", true},      {"false", false},      {" TRUE ", true},   {"fAlSe", false},
        {"1", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}, {"Truee", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Numbers::ParseBool(c.text), c.expected);
    }
}

TEST(TextNumbersTest, RoundHalfEvenTable) {
    struct Case {
        double value;
        double expected;
    };
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2. The values just beside 2.5 show that
    // only an exact tie is treated so, and 1e300 that the result does not pass through an integer
    // type.
    const Case cases[] = {
        {0.5, 0},   {1.5, 2},       {2.5, 2},       {3.5, 4},   {-0.5, 0}, {-1.5, -2},
        {-2.5, -2}, {2.4999999, 2}, {2.5000001, 3}, {-2.6, -3}, {7, 7},    {1e300, 1e300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Numbers::RoundHalfEven(c.value), c.expected);
    }
}

TEST(TextNumbersTest, RoundHalfEvenToDecimals) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // The tie is judged after scaling by the power of ten, in binary: 0.375 x 100 is exactly 37.5
    // and goes to 38, the even side.
    const Case cases[] = {
        {0.125, 2, 0.12},  // an exact tie goes to the even digit
        {0.375, 2, 0.38}, {-0.125, 2, -0.12},
        {1.005, 2, 1.0},   // 1.005 x 100 is 100.49999999999999 in binary
        {2.675, 2, 2.68},  // 2.675 x 100 lands on 267.5 exactly: even gives 268
        {1.5, 0, 2},      {1.23456, 3, 1.235},
        {5, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(Numbers::RoundHalfEven(c.value, c.decimals), c.expected);
    }
}

TEST(TextNumbersTest, RoundToIntIsHalfEvenAndSaturates) {
    EXPECT_EQ(Numbers::RoundToInt(2.5), 2);
    EXPECT_EQ(Numbers::RoundToInt(3.5), 4);
    EXPECT_EQ(Numbers::RoundToInt(-2.5), -2);
    EXPECT_EQ(Numbers::RoundToInt(-2.51), -3);
    // Converting a double outside the range of int is undefined in C++, so the limits and NaN need
    // results of their own: the nearest limit, and 0.
    EXPECT_EQ(Numbers::RoundToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(Numbers::RoundToInt(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(Numbers::RoundToInt(std::nan("")), 0);
    // The same ties as above, but away from zero: 2.5 gives 3 here and 2 with RoundToInt.
    EXPECT_EQ(Numbers::RoundHalfAwayFromZero(2.5), 3);
    EXPECT_EQ(Numbers::RoundHalfAwayFromZero(-2.5), -3);
}

}  // namespace
}  // namespace lf
