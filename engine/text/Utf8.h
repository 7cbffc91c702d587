#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lf {

// UTF-8 texts counted and cut by characters (code points), never by bytes. Safe on invalid input: a byte
// that does not begin a well-formed sequence (a stray continuation byte, a truncated, overlong or
// surrogate sequence, a value above U+10FFFF) counts as one character of its own and is kept as it is.
class Utf8 {
  public:
    // The number of characters.
    static int Length(std::string_view text);
    // Up to `count` characters from character `start` on (both clamped to the text); count < 0: to the end.
    static std::string_view Sub(std::string_view text, int start, int count = -1);
    // The first `count` characters (the whole text when it is shorter).
    static std::string_view Left(std::string_view text, int count) { return Sub(text, 0, count); }
    // The byte offset of character `index` (the text's size when it is past the end).
    static size_t ByteOffset(std::string_view text, int index);

    // The length in bytes of the character starting at `offset` (1 for an invalid byte, 0 at the end).
    static size_t CharSize(std::string_view text, size_t offset);
    // The code point at `offset`, or U+FFFD for an invalid byte; `offset` moves past it.
    static char32_t Next(std::string_view text, size_t& offset);

    static bool IsValid(std::string_view text);
    // A copy with every invalid byte replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);
    // The UTF-8 form of a code point (U+FFFD for a surrogate or a value above U+10FFFF).
    static std::string Encode(char32_t codePoint);
};

}  // namespace lf
