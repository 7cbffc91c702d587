#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextLayout.h"

namespace lf {

using TextAnchor = TextAlign;

// A text in the rectangle: font name, size, colour, alignment, wrapping, best fit between a minimum and
// a maximum size, and (with an Outline component on the object) an outline. Measuring follows TextLayout,
// so sizes are the same headless and in the window. The preferred width is the widest line unwrapped;
// the preferred height is the number of lines at the current width.
class Text : public Graphic, public ILayoutElement {
  public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) {
        text_ = std::move(text);
        MarkLayoutOf(*this);
    }
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) {
        font_ = std::move(font);
        MarkLayoutOf(*this);
    }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) {
        fontSize_ = size;
        MarkLayoutOf(*this);
    }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) {
        lineSpacing_ = s;
        MarkLayoutOf(*this);
    }
    bool RichText() const { return richText_; }
    void SetRichText(bool v) {
        richText_ = v;
        MarkLayoutOf(*this);
    }
    HorizontalOverflow GetHorizontalOverflow() const { return hOverflow_; }
    void SetHorizontalOverflow(HorizontalOverflow o) {
        hOverflow_ = o;
        MarkLayoutOf(*this);
    }
    VerticalOverflow GetVerticalOverflow() const { return vOverflow_; }
    void SetVerticalOverflow(VerticalOverflow o) {
        vOverflow_ = o;
        MarkLayoutOf(*this);
    }
    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool v) {
        bestFit_ = v;
        MarkLayoutOf(*this);
    }
    int ResizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int s) {
        minSize_ = s;
        MarkLayoutOf(*this);
    }
    int ResizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int s) {
        maxSize_ = s;
        MarkLayoutOf(*this);
    }
    // Best fit whose largest size is the font size, whatever it is set to later: a text too big for its
    // rectangle is drawn at the largest size from the font size down to the minimum size (or the font
    // size, when smaller) at which it fits, wrapping where the text wraps. Best fit, when on, decides.
    bool FitToBox() const { return fitToBox_; }
    void SetFitToBox(bool v) {
        fitToBox_ = v;
        MarkLayoutOf(*this);
    }

    // The text as shown: rich-text tags dropped.
    std::string ShownText() const;
    // The size drawn at: the font size, or the best fit in the rectangle (FitToBox: at most the font size).
    int ResolvedFontSize() const;
    // The lines as drawn in the current rectangle.
    std::vector<TextLayout::Line> Lines() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    void Populate(const GraphicDrawContext& context) override;

  private:
    std::string text_;
    std::string font_ = "NotoSansCJK";
    int fontSize_ = 24;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool richText_ = true;
    HorizontalOverflow hOverflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow vOverflow_ = VerticalOverflow::Truncate;
    bool bestFit_ = false;
    bool fitToBox_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    // The last fitting worked out, and what it was worked out for: a text is drawn every frame, and
    // fitting breaks it into lines at each size it tries.
    struct Fitted {
        std::string text;
        int smallest = 0, largest = -1;
        float width = 0, height = 0, lineSpacing = 0;
        bool wrap = false;
        int size = 0;
    };
    mutable Fitted fitted_;
};

}  // namespace lf
