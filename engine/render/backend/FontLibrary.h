#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lf {

// A line of text rasterised as coverage (0..255 a pixel), rows top to bottom.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
    // Per row, the first column with ink and one past the last (equal when the row is empty), so that
    // drawing skips the empty margins of a line.
    std::vector<std::pair<int, int>> inked;
};

// Texts drawn with SDL2_ttf in a CJK-capable face found on the system: $LANTERNFIELD_FONT when set, else
// Noto Sans CJK (its simplified-Chinese face) or WenQuanYi under /usr/share/fonts. Without one, Available
// is false and the first use logs how to install one. Rendering needs no display.
class FontLibrary {
  public:
    // The font file in use; empty when none was found.
    static const std::string& FontPath();
    static bool Available();
    // The line rendered at `pixelSize`; none without a font or for an empty text. Results are cached.
    static std::shared_ptr<const TextBitmap> Render(const std::string& utf8, int pixelSize);
    // Searches the usual places; empty when nothing is installed.
    static std::string FindCjkFont();
};

}  // namespace lf
