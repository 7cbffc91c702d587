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
// checked against, pixel for pixel. The fast path may be drawn in bands of rows on several threads
// (SetThreads), to the same bytes.
class SoftwareRenderer : public Renderer {
  public:
    enum class Path { Fast, Plain };

    SoftwareRenderer(int width, int height);
    ~SoftwareRenderer() override;
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    void SetPath(Path path) { path_ = path; }
    Path GetPath() const { return path_; }

    // The fast path drawn by `threads` threads at once (the caller and threads - 1 workers of the
    // renderer's own, started here and joined when the threads change or the renderer goes), the picture
    // cut each frame into bands of at most `bandRows` rows, thinner where the frame's items crowd, so that
    // the bands hold like shares of the work: each band draws every item of the list in order, clipped to
    // its rows, so each pixel meets the same operations in the same order and the bytes are the one
    // band's. One thread (the default) draws the whole picture as one band; the plain path always does.
    void SetThreads(int threads, int bandRows = kBandRows);
    int Threads() const { return threads_; }
    static constexpr int kBandRows = 32;
    // How many bands of like work a frame is cut into for each thread, so that a thread done early takes
    // another.
    static constexpr int kBandsPerThread = 2;
    // The fewest rows a band is cut to (fewer only where bandRows is): each item a band meets costs it its
    // tables of columns, which thinner bands would make again and again.
    static constexpr int kMinBandRows = 12;
    // The threads a window's renderer draws with: half the machine's cores, 1 to 8.
    static int DefaultThreads();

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
    // A line's coverage as drawn at dw x dh pixels, and each row's runs of inked pixels (first, one past
    // the last), kept per line and size so that a line drawn again costs only its inked pixels.
    struct Stamp {
        std::shared_ptr<const TextBitmap> bitmap;
        int dw = 0, dh = 0;
        std::vector<uint8_t> cover;
        std::vector<std::pair<int, int>> runs;
        std::vector<int> rowRuns;  // row y's runs are runs[rowRuns[y]] up to runs[rowRuns[y + 1]]
    };
    // A line of text placed on the picture before any band draws: its bitmap (and on the fast path its
    // stamp) looked up once, where it goes, its inks. Without a bitmap (no font) it is a faint bar over
    // `bar`, or nothing when `bar` is empty.
    struct PlacedText {
        std::shared_ptr<const TextBitmap> bitmap;
        const Stamp* stamp = nullptr;
        int dx = 0, dy = 0, dw = 0, dh = 0;
        float scale = 1;
        Box clip{0, 0, 0, 0};
        Color color;
        bool outlined = false;
        Color outline;
        int outlineWidth = 0;
        Box bar{0, 0, 0, 0};
    };
    // What a band of rows draws with: its rows, and the tables its items fill as they draw,
    // so that bands drawing at once share nothing they write but their own rows of pixels.
    struct Band {
        int y0 = 0, y1 = 0;
        // Per-column tables of the quad drawn by rows.
        std::vector<float> colLx;
        std::vector<int> colTx;
        // Per column, the column's half of a shape's outer and inner tests.
        std::vector<float> colOuter, colInner;
        std::vector<int> stampCols;
        // Texel values 0..255 times the colour of the last tinted item, as the bytes blending takes, per
        // channel; most art is drawn in white, so the table is seldom made again.
        Color tintColor;
        bool tintReady = false;
        bool tintIdentity = false;  // every entry of the table is its own texel value (a white tint)
        uint8_t tint[4][256] = {};
        const uint8_t (*TintFor(Color color))[256];
    };
    // An item as the bands draw it: the rows it may touch, its quad's setup and its line of text (indices
    // into quads_ and texts_, -1 for none).
    struct Prepared {
        int y0 = 0, y1 = 0;
        int quad = -1;
        int text = -1;
    };
    class Pool;

    // Everything of each item that reads or fills a cache shared by the bands (the font's bitmaps, the
    // stamps), made on the calling thread before the bands start.
    void Prepare(const DrawList& list);
    // The frame's bands of rows (bandsOf_'s first bandsUsed_), from its prepared items.
    void CutBands();
    bool SetUpQuad(const DrawItem& item, QuadSetup& s) const;
    // Items [from, to) of the list, clipped to the band's rows.
    void DrawItems(const DrawList& list, size_t from, size_t to, Band& band);
    void DrawQuad(const DrawItem& item, const QuadSetup& setup, Band& band);
    // Every pixel of the quad's box tested on its own; `fast` blends from bytes made once.
    void DrawQuadPixels(const DrawItem& item, const QuadSetup& s, bool fast, Band& band);
    // An upright quad row by row: runs of shape filled, art sampled through column and row tables.
    void DrawQuadRows(const DrawItem& item, const QuadSetup& s, Band& band);
    bool PlaceText(const DrawItem& item, PlacedText& out);
    void DrawLine(const DrawItem& item, const Band& band);
    void DrawBlur(const DrawItem& item);
    // A shape's label placed (false: none to draw), and drawn over the whole picture.
    bool PlaceShapeLabel(const std::string& label, int shape, float w, float h, Vector2 centre, Color base,
                         const Box& clip, PlacedText& out);
    void DrawShapeLabel(const std::string& label, int shape, float w, float h, Vector2 centre, Color base,
                        const Box& clip);
    bool PlaceString(const std::string& text, int size, Color color, Box box, int alignX, const Box& clip,
                     const Color* outline, int outlineWidth, PlacedText& out);
    void DrawString(const PlacedText& text, Band& band);
    void Blend(int x, int y, Color c, int coverage);
    static constexpr size_t kStampsKept = 1024;
    const Stamp& StampOf(const std::shared_ptr<const TextBitmap>& bm, int dw, int dh, float scale);
    uint8_t* PixelPtr(int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    Box ClipBox(const DrawItem& item) const;

    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    Path path_ = Path::Fast;
    int threads_ = 1;
    int bandRows_ = kBandRows;
    // bands_[0] covers the whole picture (one thread, the plain path); bandsOf_ are the bands of rows.
    std::vector<Band> bands_;
    std::vector<Band> bandsOf_;
    size_t bandsUsed_ = 0;
    std::vector<int64_t> rowCost_;  // CutBands' cost of each row
    std::unique_ptr<Pool> pool_;
    std::vector<Prepared> prepared_;
    std::vector<QuadSetup> quads_;
    std::vector<PlacedText> texts_;
    // A stamp is the line's bitmap at one drawn size and scale (which picks the bitmap's columns).
    struct StampKey {
        const TextBitmap* bitmap;
        int dw, dh;
        float scale;
        bool operator==(const StampKey& o) const {
            return bitmap == o.bitmap && dw == o.dw && dh == o.dh && scale == o.scale;
        }
    };
    struct StampKeyHash {
        size_t operator()(const StampKey& k) const {
            return std::hash<const void*>()(k.bitmap) ^
                   (static_cast<size_t>(k.dw) * 131 + k.dh) * 2654435761u;
        }
    };
    std::unordered_map<StampKey, Stamp, StampKeyHash> stamps_;
};

}  // namespace lf
