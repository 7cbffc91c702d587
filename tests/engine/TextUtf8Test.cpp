#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace lf {
namespace {

TEST(TextUtf8Test, LengthCountsCharacters) {
    struct Case {
        std::string text;
        int length;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"关卡", 2},
        {"a关b", 3},
        {"\xF0\x9F\x98\x80", 1},      // an emoji, four bytes
        {"\xFF", 1},                  // not a lead byte
        {"\x80\x80", 2},              // stray continuation bytes
        {"\xE5\x85", 2},              // truncated sequence: each byte on its own
        {"\xC0\xAF", 2},              // overlong form of '/'
        {"\xED\xA0\x80", 3},          // an encoded surrogate
        {"\xF4\x90\x80\x80", 4},      // above U+10FFFF
        {std::string("a\0b", 3), 3},  // a zero byte is a character
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::Length(c.text), c.length) << c.text;
}

TEST(TextUtf8Test, SubCutsByCharactersNeverInsideOne) {
    const std::string text =
        "a关b\xF0\x9F\x98\x80"
        "c";  // a, 关, b, emoji, c
    EXPECT_EQ(Utf8::Sub(text, 1, 3), "关b\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::Sub(text, 3),
              "\xF0\x9F\x98\x80"
              "c");
    EXPECT_EQ(Utf8::Sub(text, 4, 10), "c");
    EXPECT_EQ(Utf8::Sub(text, 9, 1), "");
    EXPECT_EQ(Utf8::Sub(text, -2, 1), "a");
    EXPECT_EQ(Utf8::Sub(text, 0, 0), "");
    EXPECT_EQ(Utf8::Left("关卡配置", 2), "关卡");
    EXPECT_EQ(Utf8::Left("ab", 5), "ab");
    EXPECT_EQ(Utf8::ByteOffset(text, 2), 4u);
    // Invalid bytes count as characters of their own.
    EXPECT_EQ(Utf8::Sub("\xFF"
                        "ab",
                        1, 1),
              "a");
    EXPECT_EQ(Utf8::Sub("\xE5\x85"
                        "x",
                        1, 2),
              "\x85x");
}

TEST(TextUtf8Test, ValidationAndRepair) {
    EXPECT_TRUE(Utf8::IsValid("关卡 ok \xF0\x9F\x98\x80"));
    EXPECT_FALSE(Utf8::IsValid("a\xFF"));
    EXPECT_FALSE(Utf8::IsValid("\xE5\x85"));
    EXPECT_EQ(Utf8::Sanitize("a\xFF"
                             "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Utf8::Sanitize("关"), "关");
}

TEST(TextUtf8Test, EncodeAndDecodeRoundTrip) {
    for (char32_t c : {U'A', U'\u00E9', U'\u5173', U'\U0001F600', U'\U0010FFFF'}) {
        std::string bytes = Utf8::Encode(c);
        size_t offset = 0;
        EXPECT_EQ(Utf8::Next(bytes, offset), c);
        EXPECT_EQ(offset, bytes.size());
    }
    EXPECT_EQ(Utf8::Encode(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Encode(0x110000), "\xEF\xBF\xBD");
    size_t offset = 0;
    EXPECT_EQ(Utf8::Next("\xFF", offset), U'\uFFFD');
    EXPECT_EQ(offset, 1u);
}

}  // namespace
}  // namespace lf
