/*
 * Checks how single values and composite patterns are turned into text. ToText applies one format
 * to one value; Format fills numbered items such as {0,6:p1} with an argument, an optional width
 * and an optional format. Input that cannot be used is logged and still yields readable text, so
 * many tests check the error count along with the result.
 */
#include "engine/text/TextFormat.h"

#include <cmath>
#include <limits>
#include <string>

#include "tests/support/EngineTest.h"

namespace lf {
namespace {

using TextFormatTest = test::EngineTest;

struct ValueCase {
    FormatArg value;
    const char* format;
    const char* expected;
};

// The trace names format and expectation, since a failure is reported at this one shared line for
// every table.
void ExpectAll(std::initializer_list<ValueCase> cases) {
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(std::string("format \"") + c.format + "\", expected " + c.expected);
        EXPECT_EQ(TextFormat::ToText(c.value, c.format), c.expected);
    }
}

TEST_F(TextFormatTest, IntegerFormats) {
    // The D precision is a minimum number of digits: the sign is not counted and longer numbers
    // are not cut. The two limits check that the lowest int64, which has no positive counterpart,
    // and the upper half of uint64 print correctly.
    ExpectAll({
        {7, "D2", "07"},
        {-7, "D2", "-07"},
        {123, "D2", "123"},
        {0, "D", "0"},
        {5, "d3", "005"},
        {std::numeric_limits<int64_t>::min(), "D", "-9223372036854775808"},
        {std::numeric_limits<uint64_t>::max(), "D", "18446744073709551615"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {1234567, "N0", "1,234,567"},
        {-1234567, "N0", "-1,234,567"},
        {5, "F2", "5.00"},
        {1, "p0", "100%"},
        {100, "", "100"},
        {-42, "G", "-42"},
    });
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(TextFormatTest, FixedAndGroupedRoundHalfAwayFromZero) {
    // Rounding can carry into a new digit and a new group, as when 999999.5 becomes 1,000,000.
    ExpectAll({
        {2.25, "F1", "2.3"},  // an exact tie rounds away from zero
        {-2.25, "F1", "-2.3"},
        {2.35, "F1", "2.4"},
        {1.005, "F2", "1.01"},  // taken at 15 digits first, so the stored 1.00499... reads as 1.005
        {0.125, "F2", "0.13"},
        {-1.5, "F0", "-2"},
        {2.5, "F0", "3"},
        {3.7, "f0", "4"},
        {-0.4, "F0", "0"},  // no minus sign on a zero
        {0.0, "F1", "0.0"},
        {1e16, "F0", "10000000000000000"},
        {1234.5, "N0", "1,235"},
        {-1234.5, "N0", "-1,235"},
        {1234.5, "N1", "1,234.5"},
        {999.5, "N0", "1,000"},
        {999999.5, "N0", "1,000,000"},
        {0.5, "N0", "1"},
        {1234.567, "N", "1,234.57"},
        {12.345f, "F2", "12.35"},  // a float is taken at 7 digits: 12.34500
    });
}

TEST_F(TextFormatTest, PercentFormats) {
    // The value is multiplied by 100 before it is rounded: 0.005 becomes 0.5 and rounds up to 1%,
    // while 0.0049 becomes 0.49 and gives 0%.
    ExpectAll({
        {0.15, "p0", "15%"},
        {0.155f, "p1", "15.5%"},
        {0.15f, "p1", "15.0%"},
        {0.125, "p0", "13%"},
        {0.005, "p0", "1%"},
        {0.0049, "p0", "0%"},
        {-0.5, "p0", "-50%"},
        {12.3456, "P", "1,234.56%"},
        {0.2f, "P0", "20%"},
        {1.5, "p1", "150.0%"},
    });
}

TEST_F(TextFormatTest, GeneralFormIsTheShortestThatReadsBack) {
    // The switch to an exponent depends on the type: 1e14 as a double is still written out, but
    // 1e7f is not. G3 keeps three significant digits, too few for the four before the point in
    // 1234.5678, so it uses an exponent. E writes at least three exponent digits, the general form
    // two.
    ExpectAll({
        {2.8f, "", "2.8"},
        {-1.0f, "", "-1"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {0.3, "", "0.3"},
        {1e15, "", "1E+15"},
        {1e14, "", "100000000000000"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {1.5e-7f, "", "1.5E-07"},
        {1e7f, "", "1E+07"},
        {12345678.0f, "", "12345678"},
        {-0.0, "", "0"},
        {std::nan(""), "", "NaN"},
        {-std::numeric_limits<double>::infinity(), "F2", "-Infinity"},
        {1234.5678, "G3", "1.23E+03"},
        {0.000123456, "G3", "0.000123"},
        {2.5, "G", "2.5"},
        {true, "", "True"},
        {false, "D2", "False"},  // formats do not apply to truth values or texts
        {"text", "N0", "text"},
        {1234.5678, "E2", "1.23E+003"},
        {0.0, "e", "0.000000e+000"},
    });
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(TextFormatTest, BadNumericFormatsAreLoggedAndGiveTheGeneralForm) {
    ExpectAll({
        {2.5, "D2", "2.5"},  // D takes whole numbers only
        {2.5, "X", "2.5"},
        {5, "Q1", "5"},          // no such letter
        {1.25, "0.00", "1.25"},  // custom numeric formats are not supported
        {7, "D123", "7"},        // precision of at most two digits
    });
    // One error for each of the five rows. The message quotes the format, which the next line
    // relies on.
    EXPECT_EQ(log.Errors(), 5);
    EXPECT_EQ(log.Count("D123"), 1);
}

TEST_F(TextFormatTest, CompositeFormatting) {
    struct Case {
        std::string got;
        const char* expected;
    };
    // The texts are made while this table is built, so the error check after the loop covers them
    // all. An inserted {} is not read as an item again. A negative width pads on the right, and a
    // width smaller than the text cuts nothing.
    const Case cases[] = {
        {TextFormat::Format("{0}|{1}|{2}", "{}", "90150983CD24FB0D6963F7D28E17F72", 2.8f),
         "{}|90150983CD24FB0D6963F7D28E17F72|2.8"},
        {TextFormat::Format("({0,-12})", 3.25), "(3.25        )"},
        {TextFormat::Format("[{0,5}]", 42), "[   42]"},
        {TextFormat::Format("[{0,-4}]", "关卡"), "[关卡  ]"},  // padded by characters, not bytes
        {TextFormat::Format("[{0,1}]", "long"), "[long]"},
        {TextFormat::Format("HS{0}00{1}", 1, 3), "HS1003"},
        {TextFormat::Format("{0:D2}/{1:D2}", 3, 7), "03/07"},
        {TextFormat::Format("{{{0}}}", 5), "{5}"},
        {TextFormat::Format("{{0}}"), "{0}"},
        {TextFormat::Format("{1}{0}{1}", "a", "b"), "bab"},
        {TextFormat::Format("[{0,6:p1}]", 0.25), "[ 25.0%]"},
        {TextFormat::Format("[{0 , -3 :D2}]", 4), "[04 ]"},
        {TextFormat::Format("关卡{0}_{1}配置不存在", 2, 15), "关卡2_15配置不存在"},
        {TextFormat::Format("{0:N0} gold", 1234567), "1,234,567 gold"},
        {TextFormat::Format("plain"), "plain"},
        {TextFormat::Format("{0}", std::string("owned")), "owned"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(TextFormatTest, MalformedCompositesAreLoggedOnceAndKeptAsText) {
    struct Case {
        const char* composite;
        const char* expected;
    };
    // A bad item stays in the text as written while good items around it are still filled, as in
    // the first row. The last index is too large for a 32-bit number.
    const Case cases[] = {
        {"{0} and {1}", "x and {1}"},  // no argument 1
        {"{0", "{0"},
        {"a}b", "a}b"},
        {"{x}", "{x}"},
        {"{}", "{}"},
        {"{0,}", "{0,}"},
        {"{0:D2", "{0:D2"},
        {"{-1}", "{-1}"},
        {"{0{0}", "{0x"},  // the broken item ends where the next one begins
        {"{99999999999}", "{99999999999}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.composite);
        // Cleared for each row, so the counts below show that one bad composite gives exactly one
        // error, quoting the whole composite.
        log.Clear();
        EXPECT_EQ(TextFormat::Format(c.composite, "x"), c.expected);
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_EQ(log.Count(c.composite), 1);
    }
}

}  // namespace
}  // namespace lf
