/*
 * Measures and wraps text from fixed character advances. Break decodes the text and adds
 * unbreakable pieces to a line until the next one does not fit; BestFit repeats this from the
 * largest size down until the lines fit the box. Width and Break share Advance, but Break drops
 * trailing spaces and Width counts them. Tags would be measured as ordinary characters, so they
 * have to be stripped beforehand.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace lf {
namespace {

// Characters as wide as the font size: Hangul, CJK, kana, full-width forms and the supplementary
// ideographs. Half-width kana such as U+FF71 fall outside these ranges and advance 0.6.
bool Wide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

std::vector<char32_t> TextLayout::Decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    // Next moves i past the character it reads, so the loop has no step of its own.
    for (size_t i = 0; i < s.size();) out.push_back(Utf8::Next(s, i));
    return out;
}

float TextLayout::Advance(char32_t cp, float size) {
    if (cp == '\n' || cp == '\r') return 0;
    if (cp < 0x80) return 0.5f * size;
    return Wide(cp) ? size : 0.6f * size;
}

float TextLayout::Width(std::string_view text, float size) {
    float best = 0, line = 0;
    for (char32_t c : Decode(text)) {
        if (c == '\n') {
            best = std::max(best, line);
            line = 0;
            continue;
        }
        line += Advance(c, size);
    }
    return std::max(best, line);
}

std::vector<TextLayout::Line> TextLayout::Break(std::string_view text, float size, float maxWidth) {
    std::vector<Line> lines;
    std::vector<char32_t> cps = Decode(text);
    Line cur;
    auto push = [&] {
        // Trailing spaces do not count.
        while (!cur.text.empty() && cur.text.back() == ' ') {
            cur.text.pop_back();
            cur.width -= Advance(' ', size);
        }
        lines.push_back(cur);
        cur = Line{};
    };
    size_t i = 0;
    while (i < cps.size()) {
        char32_t c = cps[i];
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c == '\n') {
            push();
            ++i;
            continue;
        }
        // The next unbreakable piece: a run of non-space ASCII, or a single other character.
        size_t j = i + 1;
        // "ab日本" gives the pieces "ab", "日" and "本".
        if (c < 0x80 && c != ' ')
            while (j < cps.size() && cps[j] < 0x80 && cps[j] != ' ' && cps[j] != '\n')
                ++j;
        std::string piece;
        float w = 0;
        for (size_t k = i; k < j; ++k) {
            piece += Utf8::Encode(cps[k]);
            w += Advance(cps[k], size);
        }
        // A space never starts a new line; it may run past the edge, and push trims it. At size 20
        // and width 50, "abc " takes 40 and "de" needs 20 more, so the first line becomes "abc",
        // 30 wide.
        if (maxWidth > 0 && cur.width + w > maxWidth + 1e-3f && !(c == ' ')) {
            if (!cur.text.empty()) push();
            if (w > maxWidth + 1e-3f) {
                // A word longer than the line: cut it by characters.
                for (size_t k = i; k < j; ++k) {
                    float a = Advance(cps[k], size);
                    // The check for an empty line lets a character wider than the whole line still
                    // be placed, alone. At size 20 and width 50, "abcdefg" is cut into "abcde" and
                    // "fg".
                    if (cur.width + a > maxWidth + 1e-3f && !cur.text.empty()) push();
                    cur.text += Utf8::Encode(cps[k]);
                    cur.width += a;
                }
                i = j;
                continue;
            }
        }
        // When wrapping, this also drops spaces that follow a '\n'; those that open the first line
        // stay.
        if (c == ' ' && cur.text.empty() && !lines.empty() && maxWidth > 0) {
            ++i;  // a wrapped line does not start with a space
            continue;
        }
        cur.text += piece;
        cur.width += w;
        i = j;
    }
    // Runs even with nothing pending, so an empty text gives one empty line, as does the end of a
    // text after its last '\n'.
    push();
    return lines;
}

int TextLayout::BestFit(std::string_view text, int minSize, int maxSize, float width, float height,
                        float lineSpacing, bool wrap) {
    if (maxSize < minSize) std::swap(minSize, maxSize);
    // The minimum is not tried, because it is the answer whether it fits or not. For "abcd"
    // unwrapped in a box 40 by 30 with sizes 10 to 24, size 21 is 42 wide and fails, and size 20
    // is 40 by 24 and is returned.
    for (int size = maxSize; size > minSize; --size) {
        float s = static_cast<float>(size);
        std::vector<Line> lines = Break(text, s, wrap ? width : 0);
        float w = 0;
        for (const Line& l : lines)
            w = std::max(w, l.width);
        if (w <= width + 1e-3f && lines.size() * LineHeight(s, lineSpacing) <= height + 1e-3f) return size;
    }
    return minSize;
}

std::string TextLayout::StripRichText(std::string_view s) {
    static const char* tags[] = {"b", "i", "color", "size"};
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view inner = s.substr(i + 1, close - i - 1);
                if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
                // Cutting at '=' makes "color=red" match "color"; without '=' the whole of inner
                // is the name. Unknown tags and a '<' that is never closed stay in the text.
                std::string_view name = inner.substr(0, inner.find('='));
                if (std::any_of(std::begin(tags), std::end(tags), [&](const char* t) { return name == t; })) {
                    // Lands on '>', which the loop's own step then passes.
                    i = close;
                    continue;
                }
            }
        }
        out += s[i];
    }
    return out;
}

}  // namespace lf
