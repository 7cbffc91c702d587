#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace lf {

// Screen space for drawing: pixels, origin at the top left, y growing downwards.
struct ScreenQuad {
    Vector2 corners[4];  // top-left, top-right, bottom-right, bottom-left
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// One thing to draw. Items are drawn in the order of their sort key, back to front:
// (pass, layer, order, sequence). World items are pass 0, each interface canvas its own later pass.
struct DrawItem {
    // Blur: softens everything drawn before it (inside clipRect when clip is set) on backends that keep
    // pixels; see `blur`.
    enum class Kind { Sprite, Panel, Text, Line, Blur };

    Kind kind = Kind::Sprite;
    int pass = 0;
    int layer = 0;
    int order = 0;
    uint64_t sequence = 0;

    ScreenQuad quad;                       // Sprite, Panel, Text: where
    std::shared_ptr<const Sprite> sprite;  // Sprite: what (none: a shape coloured from `label`)
    Color color = Color::White();
    std::string label;     // Sprite without art: the name it carries; Text: the text
    bool grey = false;     // drawn through the grey material
    float fillAmount = 1;  // Sprite/Panel: the shown part (filled images)
    int fontSize = 24;     // Text
    TextAlign align = TextAlign::MiddleCenter;
    std::vector<Vector2> points;  // Line: the polyline in screen pixels
    float width = 1;              // Line: thickness in pixels

    // How a filled image shows `fillAmount` of its quad: a strip from one edge (origin 0: left/bottom,
    // 1: right/top) or a sweep about the centre (origin 0..3: bottom, right, top, left).
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool sliced = false;                  // Sprite: stretched as nine slices by the sprite's border
    bool clip = false;                    // drawn only inside clipRect (interface masks)
    Rect clipRect;                        // screen pixels: x, y of the top-left corner, y down
    Color outlineColor = Color::Black();  // Text: outline colour when outlineWidth > 0
    float outlineWidth = 0;               // Text: outline thickness in pixels

    // Blur: the picture is reduced by `downSample` (whole division), then blurred `iterations` times by
    // a separable Gaussian (one pass per axis) whose taps lie spread * i + 1 reduced pixels apart in
    // iteration i, and stretched back.
    struct BlurParams {
        int iterations = 3;
        float spread = 0.6f;
        int downSample = 2;
    } blur;
};

// The frame's draw items, filled by the drawables and sorted before the backend draws them.
class DrawList {
  public:
    DrawItem& Add(DrawItem item);
    void Sort();
    void Clear();
    const std::vector<DrawItem>& Items() const { return items_; }

  private:
    // The sort's key of an item: pass and layer in one word (shifted so that unsigned comparison orders
    // them as signed), order likewise, and the item's place in the list.
    struct SortKey {
        uint64_t passLayer;
        uint32_t order;
        uint32_t index;
        uint64_t sequence;
    };
    std::vector<DrawItem> items_;
    std::vector<DrawItem> spare_;  // the sort's second buffer, kept between frames
    std::vector<SortKey> keys_;    // and its keys
    uint64_t next_ = 0;
};

}  // namespace lf
