/*
 * Draws a text as one draw item for each non-empty line. Populate takes the resolved font size,
 * gets the lines broken at that size, cuts those that do not fit the height and places the rest
 * from the top down. Both Populate and Lines ask for the fitted size, so it is cached in fitted_.
 * The preferred sizes use the set font size instead, so they do not depend on the rectangle's
 * height.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

namespace lf {

std::string Text::ShownText() const {
    return richText_ ? TextLayout::StripRichText(text_) : text_;
}

int Text::ResolvedFontSize() const {
    if (!bestFit_ && !fitToBox_) return fontSize_;
    RectTransform* rt = GetRectTransform();
    if (!rt) return fontSize_;
    Rect r = rt->GetRect();
    const int largest = bestFit_ ? maxSize_ : fontSize_;
    // Font size 8 with minimum 10 gives the range 8 to 8. Given 10 and 8, BestFit would swap them
    // and could enlarge the text to 10.
    const int smallest = bestFit_ ? minSize_ : std::min(minSize_, fontSize_);
    const bool wrap = hOverflow_ == HorizontalOverflow::Wrap;
    std::string shown = ShownText();
    Fitted& f = fitted_;
    // The key has to hold every input of BestFit: one left out would let a stale size be returned
    // after it changed.
    if (f.largest != largest || f.smallest != smallest || f.width != r.width || f.height != r.height ||
        f.lineSpacing != lineSpacing_ || f.wrap != wrap || f.text != shown) {
        f = {std::move(shown), smallest, largest, r.width, r.height, lineSpacing_, wrap, 0};
        f.size = TextLayout::BestFit(f.text, smallest, largest, r.width, r.height, lineSpacing_, wrap);
    }
    return f.size;
}

std::vector<TextLayout::Line> Text::Lines() const {
    RectTransform* rt = GetRectTransform();
    // Break takes 0 as no wrapping, so a text without a rectangle, or in one of no width, stays
    // unwrapped.
    float width = rt && hOverflow_ == HorizontalOverflow::Wrap ? rt->GetRect().width : 0;
    return TextLayout::Break(ShownText(), static_cast<float>(ResolvedFontSize()), width > 0 ? width : 0);
}

float Text::PreferredWidth() const {
    return TextLayout::Width(ShownText(), static_cast<float>(fontSize_));
}

float Text::PreferredHeight() const {
    RectTransform* rt = GetRectTransform();
    float width = rt && hOverflow_ == HorizontalOverflow::Wrap ? rt->GetRect().width : 0;
    size_t lines =
        TextLayout::Break(ShownText(), static_cast<float>(fontSize_), width > 0 ? width : 0).size();
    return static_cast<float>(lines) * TextLayout::LineHeight(static_cast<float>(fontSize_), lineSpacing_);
}

void Text::Populate(const GraphicDrawContext& context) {
    RectTransform* rt = GetRectTransform();
    if (!rt || !context.canvas || text_.empty()) return;
    DrawItem base = BaseItem(context, DrawItem::Kind::Text);
    if (base.color.a <= 0) return;
    Rect r = rt->GetRect();
    int size = ResolvedFontSize();
    float lineHeight = TextLayout::LineHeight(static_cast<float>(size), lineSpacing_);
    std::vector<TextLayout::Line> lines = Lines();
    if (vOverflow_ == VerticalOverflow::Truncate) {
        // The small margin keeps a height of exactly n lines from losing one to rounding. At size
        // 24 a line is 28.8 high, so a height of 60 holds 2. The first line is kept even in a box
        // lower than one line.
        size_t fit = static_cast<size_t>(std::max(0.0f, std::floor((r.height + 1e-3f) / lineHeight)));
        if (lines.size() > fit) lines.resize(std::max<size_t>(fit, 1));
    }
    // Relies on the alignment values running in three rows of three: 5 is row 1, column 2, so
    // middle right.
    int row = static_cast<int>(alignment_) / 3;  // upper, middle, lower
    int col = static_cast<int>(alignment_) % 3;  // left, centre, right
    float block = lines.size() * lineHeight;
    // y grows upwards. A block 60 high, centred in a height of 100, starts 20 below the top edge.
    float top = row == 0 ? r.YMax() : row == 1 ? r.YMax() - (r.height - block) / 2 : r.YMin() + block;
    float pixels = PixelScale(*context.canvas);
    const Outline* outline = nullptr;
    // With several enabled outlines the last one is used.
    for (Outline* o : GetGameObject().GetComponents<Outline>())
        if (o->IsActiveAndEnabled()) outline = o;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLayout::Line& line = lines[i];
        // A blank line adds no item but keeps its gap, since y comes from the index.
        if (line.text.empty()) continue;
        float y1 = top - i * lineHeight, y0 = y1 - lineHeight;
        float x0 = col == 0 ? r.XMin() : col == 1 ? r.x + (r.width - line.width) / 2 : r.XMax() - line.width;
        DrawItem item = base;
        item.quad = QuadOf({x0, y0, line.width, lineHeight}, *context.canvas);
        item.label = line.text;
        item.fontSize = std::max(1, static_cast<int>(std::lround(size * pixels)));
        // The quad is one line high, so the row is fixed to the middle one (3 to 5) and just the
        // column is kept.
        item.align = static_cast<TextAlign>(3 + col);
        if (outline) {
            Color oc = outline->EffectColor();
            oc.a *= context.alpha;
            item.outlineColor = oc;
            Vector2 d = outline->EffectDistance();
            // The larger offset sets the width: a distance of (1, -2) at scale 1.5 gives 3 pixels.
            item.outlineWidth = std::max(1.0f, std::max(std::fabs(d.x), std::fabs(d.y)) * pixels);
        }
        context.list->Add(std::move(item));
    }
}

}  // namespace lf
