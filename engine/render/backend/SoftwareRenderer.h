#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

namespace lf {

struct TextBitmap;

// Draws into an RGBA buffer in memory, one sample a pixel, with integer blending, so that the same list
// always gives the same bytes. Sprites with art are sampled nearest; sprites without art are shapes in
// ColorFromName(name) with their name, shrunk to fit; panels are rounded rectangles; texts come from
// FontLibrary.
//
// Two ways to the same bytes: the plain path tests every pixel of an item's box against its quad, fill
// and shape and blends from the float colour; the fast path (the default) turns each item's colours to
// bytes once, finds where each row of an upright quad enters and leaves its shape and fills the runs
// between, writing opaque pixels without blending. The plain path is the reference the fast one is
// checked against, pixel for pixel.
class SoftwareRenderer : public Renderer {
  public:
    enum class Path { Fast, Plain };

    SoftwareRenderer(int width, int height);

    void SetPath(Path path) { path_ = path; }
    Path GetPath() const { return path_; }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Render(const DrawList& list, Color clear) override;
    bool SavePng(const std::string& path) override;

    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // The pixel at (x, y) as 0xRRGGBBAA; 0 outside.
    uint32_t PixelAt(int x, int y) const;

    // The label drawn on a sprite without art: its whole name after the last "/".
    static std::string ShapeLabel(const std::string& name);
    // The smallest size a shape's label is drawn at; a name too long for that is squeezed to the room.
    static constexpr int kMinLabelSize = 6;
    // The pixel size of a shape's label: the largest, up to 28 and two fifths of the height `h`, at which a
    // line `widthPerPixel` wide for each pixel of size fits through the middle of `shape` (0 rounded
    // square, 1 ellipse, 2 diamond, 3 panel) of w x h pixels, inside a margin; kMinLabelSize at least,
    // however low the shape. A shape too low for a line of kMinLabelSize inside its margin (under about 8
    // pixels high) gets 0: no label. `room`, when given, receives the width the line has at that size.
    static int ShapeLabelSize(int shape, float w, float h, float widthPerPixel, float* room = nullptr);

  protected:
    struct Box {
        int x0, y0, x1, y1;  // pixels, half open
    };
    struct QuadSetup;
    void DrawQuad(const DrawItem& item);
    // Every pixel of the quad's box tested on its own; `fast` blends from bytes made once.
    void DrawQuadPixels(const DrawItem& item, const QuadSetup& s, bool fast);
    // An upright quad row by row: runs of shape filled, art sampled through column and row tables.
    void DrawQuadRows(const DrawItem& item, const QuadSetup& s);
    void DrawText(const DrawItem& item);
    void DrawLine(const DrawItem& item);
    void DrawBlur(const DrawItem& item);
    void DrawShapeLabel(const std::string& label, int shape, float w, float h, Vector2 centre, Color base,
                        const Box& clip);
    void DrawString(const std::string& text, int size, Color color, Box box, int alignX, const Box& clip,
                    const Color* outline, int outlineWidth);
    void Blend(int x, int y, Color c, int coverage);
    // A line's coverage as drawn at dw x dh pixels, and each row's runs of inked pixels (first, one past
    // the last), kept per line so that a line drawn again costs only its inked pixels.
    struct Stamp {
        std::shared_ptr<const TextBitmap> bitmap;
        int dw = 0, dh = 0;
        std::vector<uint8_t> cover;
        std::vector<std::pair<int, int>> runs;
        std::vector<int> rowRuns;  // row y's runs are runs[rowRuns[y]] up to runs[rowRuns[y + 1]]
    };
    static constexpr size_t kStampsKept = 1024;
    const Stamp& StampOf(const std::shared_ptr<const TextBitmap>& bm, int dw, int dh, float scale);
    uint8_t* PixelPtr(int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    Box ClipBox(const DrawItem& item) const;

    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    Path path_ = Path::Fast;
    // Per-column tables of the quad drawn by rows, kept to spare an allocation an item.
    std::vector<float> colLx_;
    std::vector<int> colTx_;
    // Per column, the column's half of a shape's outer and inner tests.
    std::vector<float> colOuter_, colInner_;
    std::vector<int> stampCols_;
    std::unordered_map<const TextBitmap*, Stamp> stamps_;
    // The last results of a text's blending, by alpha, for the pixel under it: memo_[a] holds while
    // memoSeen_[a] is memoGen_, which moves on when the ink or the pixel under it changes.
    uint32_t memo_[256] = {};
    uint32_t memoSeen_[256] = {};
    uint32_t memoGen_ = 0;
    void NextMemo() {
        // At the wrap the marks are cleared, so that none reads as current.
        if (++memoGen_ == 0) {
            for (uint32_t& seen : memoSeen_)
                seen = 0;
            memoGen_ = 1;
        }
    }
    // Texel values 0..255 times the colour of the last tinted item, as the bytes blending takes, per
    // channel; most art is drawn in white, so the table is seldom made again.
    Color tintColor_;
    bool tintReady_ = false;
    bool tintIdentity_ = false;  // every entry of the table is its own texel value (a white tint)
    uint8_t tint_[4][256] = {};
    const uint8_t (*TintFor(Color color))[256];
};

}  // namespace lf
