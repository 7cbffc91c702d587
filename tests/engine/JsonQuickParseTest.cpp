/*
 * Holds the quick JSON parser against the full one. The quick parser may decline a text by
 * returning nothing, but a tree it does return must equal the full parser's in every detail, and
 * it must not accept what the full parser refuses. The first two tests pin down which texts it
 * takes and which it leaves; the last two apply the rule through ExpectAgrees to the content files
 * and to randomly damaged text.
 */
#include "engine/json/QuickJson.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace lf {
namespace {

// The full parser's tree, or none for text it refuses.
std::optional<Json> Full(std::string_view text) {
    // The full parser reports malformed text by throwing; turning that into an empty result lets
    // both parsers be compared alike.
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The same tree to the last detail: kinds (unsigned, signed, real), field order, a real's sign and bits.
bool SameTree(const Json& a, const Json& b) {
    // The library's == treats 1, 1u and 1.0 as equal, so the kinds must be compared first, here
    // and at every level below.
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Json::value_t::object: {
            // Equal sizes are checked before the walk because ib moves in step with the loop over
            // a and has no end check of its own.
            if (a.size() != b.size()) return false;
            auto ib = b.items().begin();
            for (const auto& [key, value] : a.items()) {
                // Comparing keys pairwise also compares their order.
                if (key != ib.key() || !SameTree(value, ib.value())) return false;
                ++ib;
            }
            return true;
        }
        case Json::value_t::array:
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!SameTree(a[i], b[i])) return false;
            return true;
        case Json::value_t::number_float:
            // Comparing bits tells -0.0 from 0.0, which == would call equal.
            return std::bit_cast<uint64_t>(a.get<double>()) == std::bit_cast<uint64_t>(b.get<double>());
        default:
            // Texts, booleans, null and whole numbers of the same kind are left, and for these ==
            // is exact.
            return a == b;
    }
}

// The quick tree, when there is one, is the full parser's.
void ExpectAgrees(std::string_view text) {
    std::optional<Json> quick = detail::QuickParseJson(text);
    // Declining is allowed, so this helper passes then. Tests that need the quick parser to take a
    // text must check that themselves.
    if (!quick) return;
    std::optional<Json> full = Full(text);
    // A failed ASSERT leaves this helper only; the calling test goes on unless it looks for the
    // failure.
    ASSERT_TRUE(full) << "the quick parser took text the full parser refuses";
    EXPECT_TRUE(SameTree(*quick, *full)) << quick->dump() << " against " << full->dump();
}

TEST(JsonQuickParseTest, GivesTheFullParsersTreeForContentShapedText) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"unsigned and signed whole numbers", R"([0, 7, -7, -0, 123456789012345678, -123456789012345678])"},
        {"reals", R"([0.5, -0.0, 1e3, 1E-3, 2.5e+2, 0.1, 3.0, 1.7976931348623157e308, 4.9e-324])"},
        {"texts and escapes", R"(["", "a b", "q\"b\\s\/", "\b\f\n\r\t", "T201"])"},
        {"UTF-8 of every length",
         "[\"\xC3\xA9\", \"\xE4\xB8\xAD\xE6\x96\x87\", \"\xED\x9F\xBF\", \"\xF0\x9F\x98\x80\"]"},
        {"literals", R"([true, false, null])"},
        {"fields keep file order", R"({"b": 1, "a": 2, "$type": "X"})"},
        {"a repeated field keeps its place and its last value", R"({"a": 1, "b": 2, "a": {"c": [3]}})"},
        {"empty and nested", R"({"o": {}, "l": [], "n": [[[]], {"x": [{}]}]})"},
        {"space everywhere", " \t\r\n{ \"a\" :\n[ 1 ,2 ] , \"b\"\t:\"c\" }\n "},
        {"a bare value", "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Json> quick = detail::QuickParseJson(c.text);
        // Unlike ExpectAgrees, this insists on a quick result: falling back to the full parser on
        // these shapes counts as a failure.
        ASSERT_TRUE(quick);
        std::optional<Json> full = Full(c.text);
        ASSERT_TRUE(full);
        EXPECT_TRUE(SameTree(*quick, *full)) << quick->dump() << " against " << full->dump();
    }
}

TEST(JsonQuickParseTest, LeavesEverythingElseToTheFullParser) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"a \\u escape", R"(["\u00e9"])"},
        {"a whole number of 19 digits", "[1234567890123456789]"},
        {"a real out of range", "[1e400]"},
        {"a byte order mark", "\xEF\xBB\xBF[1]"},
        {"nesting past the limit", std::string(300, '[') + std::string(300, ']')},
        {"empty", ""},
        {"a trailing comma", "[1, 2,]"},
        {"a leading zero", "[01]"},
        {"a bare point", "[1.]"},
        {"an exponent without digits", "[1e]"},
        {"a plus sign", "[+1]"},
        {"single quotes", "{'a': 1}"},
        {"a missing colon", R"({"a" 1})"},
        {"text after the value", R"({"a": 1} x)"},
        {"an unclosed text", R"(["abc)"},
        {"a raw line break in a text", "[\"a\nb\"]"},
        {"an unknown escape", R"(["\x"])"},
        {"an overlong UTF-8 form", "[\"\xC0\x80\"]"},
        {"a UTF-8 surrogate", "[\"\xED\xA0\x80\"]"},
        {"past U+10FFFF", "[\"\xF4\x90\x80\x80\"]"},
        {"a cut UTF-8 sequence", "[\"\xE4\xB8\"]"},
        {"a cut literal", "[tru]"},
        {"a literal run on", "[truex]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(detail::QuickParseJson(c.text), std::nullopt);
    }
}

TEST(JsonQuickParseTest, EveryContentFileParsesAsTheFullParserParsesIt) {
    // The path is relative, so the test has to run from the directory that holds assets.
    const std::filesystem::path root = "assets/GameRes";
    ASSERT_TRUE(std::filesystem::is_directory(root));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // Binary mode hands the parsers the file's exact bytes, with no line ending conversion.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        SCOPED_TRACE(entry.path().string());
        ExpectAgrees(text.str());
    }
}

TEST(JsonQuickParseTest, DamagedTextIsNeverTakenWhereTheFullParserRefusesIt) {
    const std::string sample =
        "{\"$type\": \"StageConfig\", \"hp\": 20, \"speed\": -1.25e-1, \"towers\": [\"T201\", \"T101\"],\n"
        " \"waves\": [{\"count\": 12, \"boss\": false, \"name\": \"\xE4\xB8\xAD\"}, {\"gap\": 0.5, \"x\": "
        "null}],"
        " \"tint\": \"#FF8000\", \"nested\": {\"a\": [[], {}], \"b\": \"q\\\"\\n\"}}";
    // Mostly characters that mean something to a JSON parser, such as brackets, quotes, number
    // parts and escape letters, plus bytes that break UTF-8 when they stand alone. They reach more
    // parser branches than random bytes would.
    const std::string marks = "{}[]:,\"\\-+.eE0123456789 \nabtfnu\x80\xC3\xED";
    // The seed is fixed and the generator's output is set by the C++ standard. With plain % in
    // place of a library distribution, the same damaged texts come up on each run and platform.
    std::mt19937 random(54);
    for (int round = 0; round < 4000; ++round) {
        std::string text = sample;
        const int edits = 1 + static_cast<int>(random() % 3);
        // Cutting at 0 can empty the text, and the modulo by its size below would then divide by
        // zero.
        for (int k = 0; k < edits && !text.empty(); ++k) {
            const std::size_t at = random() % text.size();
            switch (random() % 4) {
                case 0:
                    text.erase(at, 1);
                    break;
                case 1:
                    text.insert(text.begin() + static_cast<std::ptrdiff_t>(at),
                                marks[random() % marks.size()]);
                    break;
                case 2:
                    text[at] = marks[random() % marks.size()];
                    break;
                default:
                    // Cuts off the rest, as in a file that was only partly written.
                    text.resize(at);
                    break;
            }
        }
        SCOPED_TRACE(text);
        ExpectAgrees(text);
        // Stops at the first bad text, whose trace shows it, before later rounds bury it in
        // output.
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace lf
