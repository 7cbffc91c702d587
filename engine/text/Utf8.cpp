/*
 * Decodes, measures, cuts and encodes UTF-8. The reading functions rest on Decode, which accepts a
 * well-formed sequence or reports 0; the walking ones then step a single byte. As they share that
 * rule, counts, offsets and cuts agree with one another even on broken text.
 */
#include "engine/text/Utf8.h"

namespace lf {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The size of a well-formed sequence at `offset`, with its code point; 0 when the bytes there are not one.
size_t Decode(std::string_view text, size_t offset, char32_t& codePoint) {
    const size_t left = text.size() - offset;
    const auto b0 = static_cast<unsigned char>(text[offset]);
    if (b0 < 0x80) {
        codePoint = b0;
        return 1;
    }
    size_t size;
    char32_t value;
    // The smallest value that needs this many bytes; anything below it is an overlong form, such
    // as C0 80 for 0.
    char32_t minimum;
    if ((b0 & 0xE0) == 0xC0) {
        size = 2, value = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        size = 3, value = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        size = 4, value = b0 & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (left < size) return 0;
    for (size_t i = 1; i < size; ++i) {
        const auto b = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(b)) return 0;
        value = (value << 6) | (b & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    codePoint = value;
    return size;
}

}  // namespace

size_t Utf8::CharSize(std::string_view text, size_t offset) {
    if (offset >= text.size()) return 0;
    char32_t ignored;
    size_t size = Decode(text, offset, ignored);
    // A broken byte counts as 1, not 0, so that loops adding this size still move on.
    return size ? size : 1;
}

char32_t Utf8::Next(std::string_view text, size_t& offset) {
    // At the end `offset` stays put, so a loop has to test the offset; U+FFFD may also be a real
    // character of the text.
    if (offset >= text.size()) return kReplacement;
    char32_t codePoint = kReplacement;
    size_t size = Decode(text, offset, codePoint);
    offset += size ? size : 1;
    return size ? codePoint : kReplacement;
}

int Utf8::Length(std::string_view text) {
    int count = 0;
    for (size_t offset = 0; offset < text.size(); offset += CharSize(text, offset))
        ++count;
    return count;
}

// Walks from the start, so the cost grows with `index`. A negative index gives 0.
size_t Utf8::ByteOffset(std::string_view text, int index) {
    size_t offset = 0;
    for (int i = 0; i < index && offset < text.size(); ++i)
        offset += CharSize(text, offset);
    return offset;
}

// The result points into the memory of `text` and must not outlive it. A negative start becomes 0
// without shortening `count`.
std::string_view Utf8::Sub(std::string_view text, int start, int count) {
    if (start < 0) start = 0;
    size_t begin = ByteOffset(text, start);
    if (count < 0) return text.substr(begin);
    size_t end = begin;
    for (int i = 0; i < count && end < text.size(); ++i)
        end += CharSize(text, end);
    return text.substr(begin, end - begin);
}

bool Utf8::IsValid(std::string_view text) {
    char32_t ignored;
    for (size_t offset = 0; offset < text.size();) {
        size_t size = Decode(text, offset, ignored);
        if (!size) return false;
        offset += size;
    }
    return true;
}

// A broken byte grows to the three bytes of U+FFFD, so the copy can be longer than the text and
// the reserved size is only a first guess.
std::string Utf8::Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char32_t ignored;
    for (size_t offset = 0; offset < text.size();) {
        size_t size = Decode(text, offset, ignored);
        if (size) {
            out.append(text.substr(offset, size));
            offset += size;
        } else {
            out += Encode(kReplacement);
            ++offset;
        }
    }
    return out;
}

// The reverse of Decode: U+00E9 splits into 3 and 0x29, giving C3 A9.
std::string Utf8::Encode(char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace lf
