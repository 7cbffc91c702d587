#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf {

// Measuring and breaking texts without a font, so that layouts are the same on every machine and
// headless: a character advances by a fixed share of the font size (full-width CJK and kana 1, ASCII 0.5,
// other characters 0.6) and a line is 1.2 sizes high (times the line spacing). Lines break at '\n', and
// when wrapping, between words or before any full-width character; a word longer than a line is cut.
class TextLayout {
  public:
    struct Line {
        std::string text;
        float width = 0;
    };

    static float Advance(char32_t cp, float size);
    static float LineHeight(float size, float lineSpacing = 1) { return size * 1.2f * lineSpacing; }
    static float Width(std::string_view text, float size);
    // maxWidth <= 0: no wrapping.
    static std::vector<Line> Break(std::string_view text, float size, float maxWidth);
    // The largest size in [minSize, maxSize] at which the text fits the box; minSize when none does.
    static int BestFit(std::string_view text, int minSize, int maxSize, float width, float height,
                       float lineSpacing, bool wrap);
    // Drops <b>, <i>, <color=...>, <size=...> and their closing tags.
    static std::string StripRichText(std::string_view text);
    // Splits UTF-8 into code points (a bad byte reads as U+FFFD).
    static std::vector<char32_t> Decode(std::string_view text);
};

}  // namespace lf
