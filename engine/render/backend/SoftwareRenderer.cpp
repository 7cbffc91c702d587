#include "engine/render/backend/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/backend/FontLibrary.h"
#include "engine/render/backend/PngWriter.h"
#include "engine/text/Utf8.h"

namespace lf {
namespace {

int To8(float v) {
    return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

Color Greyed(Color c) {
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}

Color Darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : s)
        h = (h ^ ch) * 16777619u;
    return h;
}

// The shape test in two halves, so that a row's half is worked out once for all its pixels: what depends on
// the row (whether it misses the shape, and its term of the test), then the pixel's column.
struct ShapeRow {
    bool miss;
    float term;
};

// The rounded rectangle's corner radius; shape 3 is the panel, with a smaller one.
float CornerRadius(int shape, float w, float h) {
    float r = std::min(w, h) * (shape == 3 ? 0.12f : 0.22f);
    if (shape == 3) r = std::min(r, 14.0f);
    return r;
}

ShapeRow RowOf(int shape, float y, float w, float h, float inset) {
    switch (shape) {
        case 1: {  // ellipse
            float rx = w / 2 - inset, ry = h / 2 - inset;
            if (rx <= 0 || ry <= 0) return {true, 0};
            float dy = (y - h / 2) / ry;
            return {false, dy * dy};
        }
        case 2: {  // diamond
            float rx = w / 2 - inset, ry = h / 2 - inset;
            if (rx <= 0 || ry <= 0) return {true, 0};
            return {false, std::fabs(y - h / 2) / ry};
        }
        default: {  // rounded rectangle
            float y0 = inset, y1 = h - inset;
            if (y < y0 || y > y1) return {true, 0};
            float rr = std::max(0.0f, CornerRadius(shape, w, h) - inset);
            float dy = y - std::clamp(y, y0 + rr, y1 - rr);
            return {false, dy * dy};
        }
    }
}

bool InRow(int shape, ShapeRow row, float x, float w, float h, float inset) {
    if (row.miss) return false;
    switch (shape) {
        case 1: {
            float rx = w / 2 - inset;
            float dx = (x - w / 2) / rx;
            return dx * dx + row.term <= 1;
        }
        case 2: {
            float rx = w / 2 - inset;
            return std::fabs(x - w / 2) / rx + row.term <= 1;
        }
        default: {
            float x0 = inset, x1 = w - inset;
            if (x < x0 || x > x1) return false;
            float rr = std::max(0.0f, CornerRadius(shape, w, h) - inset);
            float dx = x - std::clamp(x, x0 + rr, x1 - rr);
            return dx * dx + row.term <= rr * rr;
        }
    }
}

// The column's half of InRow's test for `shape` shrunk by `inset`, made once per column: the row's test
// is then `term + row.term <= ColumnLimit(...)`, the very sum and comparison InRow makes. A column outside
// a rounded rectangle's sides gets infinity, which no row's term brings back under the limit.
float ColumnTerm(int shape, float x, float w, float h, float inset) {
    switch (shape) {
        case 1: {
            float rx = w / 2 - inset;
            float dx = (x - w / 2) / rx;
            return dx * dx;
        }
        case 2: {
            float rx = w / 2 - inset;
            return std::fabs(x - w / 2) / rx;
        }
        default: {
            float x0 = inset, x1 = w - inset;
            if (x < x0 || x > x1) return std::numeric_limits<float>::infinity();
            float rr = std::max(0.0f, CornerRadius(shape, w, h) - inset);
            float dx = x - std::clamp(x, x0 + rr, x1 - rr);
            return dx * dx;
        }
    }
}

// What a column's and a row's terms are held under (see ColumnTerm).
float ColumnLimit(int shape, float w, float h, float inset) {
    if (shape == 1 || shape == 2) return 1;
    float rr = std::max(0.0f, CornerRadius(shape, w, h) - inset);
    return rr * rr;
}

bool SameRow(ShapeRow a, ShapeRow b) {
    return a.miss == b.miss && a.term == b.term;
}

// Inside a shape of size w x h at local pixel (x, y), shrunk by `inset` pixels.
bool InShape(int shape, float x, float y, float w, float h, float inset) {
    return InRow(shape, RowOf(shape, y, w, h, inset), x, w, h, inset);
}

bool InFill(const DrawItem& item, float u, float v) {
    float f = item.fillAmount;
    if (f >= 1) return true;
    if (f <= 0) return false;
    float up = 1 - v;  // 0 at the bottom
    switch (item.fillMethod) {
        case DrawItem::FillMethod::Horizontal:
            return item.fillOrigin == 1 ? u >= 1 - f : u <= f;
        case DrawItem::FillMethod::Vertical:
            return item.fillOrigin == 1 ? up >= 1 - f : up <= f;
        case DrawItem::FillMethod::Radial360: {
            static const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
            float start = starts[std::clamp(item.fillOrigin, 0, 3)];
            float a = std::atan2(up - 0.5f, u - 0.5f) * Mathf::Rad2Deg;
            float delta = item.fillClockwise ? start - a : a - start;
            delta = std::fmod(delta + 720.0f, 360.0f);
            return delta <= f * 360.0f;
        }
    }
    return true;
}

// Nine-slice mapping of one axis: local pixel `p` of `size` onto sprite pixels of `spriteSize` with
// borders `lo` and `hi`.
float Slice(float p, float size, float spriteSize, float lo, float hi) {
    if (lo + hi >= size) return p / size * spriteSize;
    if (p < lo) return p;
    if (p > size - hi) return spriteSize - (size - p);
    float mid = size - lo - hi, spriteMid = spriteSize - lo - hi;
    return lo + (p - lo) / mid * spriteMid;
}

// The widest line a label of `size` pixels (a glyph box `size` high) may have through the middle of
// `shape` (see InShape) of w x h pixels, `margin` pixels inside its edge.
float LabelRoom(int shape, float w, float h, float size, float margin) {
    const float room = w - 2 * margin, half = size / 2 / std::max(1.0f, h / 2 - margin);
    if (room <= 0 || half >= 1) return 0;
    switch (shape) {
        case 1:  // ellipse: its width at the glyph box's top and bottom
            return room * std::sqrt(1 - half * half);
        case 2:  // diamond: it narrows linearly from the middle
            return room * (1 - half);
        default:
            return room;
    }
}

// A colour as the bytes blending takes.
struct Ink {
    int r, g, b, a;
};

Ink InkOf(Color c) {
    return {To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
}

// One pixel blended from bytes, `a` (1..255) being the ink's alpha times its coverage: Blend's arithmetic,
// with an opaque pixel written as it comes, which is what that arithmetic gives for it.
inline void Put(uint8_t* p, int r, int g, int b, int a) {
    if (a >= 255) {
        p[0] = static_cast<uint8_t>(r), p[1] = static_cast<uint8_t>(g), p[2] = static_cast<uint8_t>(b);
        p[3] = 255;
        return;
    }
    int keep = 255 - a;
    p[0] = static_cast<uint8_t>((r * a + p[0] * keep + 127) / 255);
    p[1] = static_cast<uint8_t>((g * a + p[1] * keep + 127) / 255);
    p[2] = static_cast<uint8_t>((b * a + p[2] * keep + 127) / 255);
    p[3] = static_cast<uint8_t>(a + (p[3] * keep + 127) / 255);
}

// Put's arithmetic made for every alpha, none and full too: (v * a + under * (255 - a) + 127) / 255 is the
// under pixel's byte at no alpha and the texel's at full (and the alpha byte, a + ..., likewise), so a
// row of texels blends with no test per pixel. `word(i)` is texel i's four bytes as one word (for a
// line of text, the ink's colour under the pixel's alpha).
template <class Word>
void BlendTexels(uint8_t* row, int from, int to, Word word) {
    int i = from;
#if defined(__SSE2__)
    // Four pixels a step, a channel in each 16-bit lane (two pixels a register): the sums stay under
    // 65,153, and (v + 1 + (v >> 8)) >> 8 is v / 255 for every v below 65,535.
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), bias = _mm_set1_epi16(127),
                  one = _mm_set1_epi16(1), opaque = _mm_set1_epi8(-1);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto blend = [&](__m128i src, __m128i under) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
        const __m128i keep = _mm_sub_epi16(full, a);
        // The alpha byte is a + under * keep / 255: its texel term is left out of the sum and added after.
        const __m128i ink = _mm_andnot_si128(alphaLanes, src);
        __m128i v = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(ink, a), _mm_mullo_epi16(under, keep)), bias);
        v = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
        return _mm_add_epi16(v, _mm_and_si128(alphaLanes, a));
    };
    auto blend4 = [&](__m128i texels, __m128i under) {
        const __m128i lo = blend(_mm_unpacklo_epi8(texels, zero), _mm_unpacklo_epi8(under, zero));
        const __m128i hi = blend(_mm_unpackhi_epi8(texels, zero), _mm_unpackhi_epi8(under, zero));
        return _mm_packus_epi16(lo, hi);
    };
    for (; i + 4 <= to; i += 4) {
        const __m128i texels = _mm_set_epi32(static_cast<int>(word(i + 3)), static_cast<int>(word(i + 2)),
                                             static_cast<int>(word(i + 1)), static_cast<int>(word(i)));
        uint8_t* p = row + i * 4;
        // Four texels of no alpha leave their pixels as they are, four opaque ones are the pixels: the
        // blend's own results, without its arithmetic (art is mostly clear around its figure and solid
        // inside it). A texel's alpha is its word's top byte.
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi8(texels, zero)) & 0x8888;
        if (clear == 0x8888) continue;
        const int solid = _mm_movemask_epi8(_mm_cmpeq_epi8(texels, opaque)) & 0x8888;
        if (solid == 0x8888) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), texels);
            continue;
        }
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), blend4(texels, under));
    }
    if (i < to) {
        // The last one to three pixels, in one step too: the texels missing are clear, and only the
        // pixels of the row are read and written back.
        const size_t n = static_cast<size_t>(to - i);
        uint32_t words[4] = {0, 0, 0, 0};
        for (size_t k = 0; k < n; ++k)
            words[k] = word(i + static_cast<int>(k));
        uint8_t* p = row + i * 4;
        alignas(16) uint8_t under[16] = {};
        std::memcpy(under, p, n * 4);
        const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words));
        _mm_store_si128(reinterpret_cast<__m128i*>(under),
                        blend4(texels, _mm_load_si128(reinterpret_cast<const __m128i*>(under))));
        std::memcpy(p, under, n * 4);
    }
#else
    for (; i < to; ++i) {
        const uint32_t w = word(i);
        uint8_t t[4];
        std::memcpy(t, &w, 4);
        if (t[3] > 0) Put(row + i * 4, t[0], t[1], t[2], t[3]);
    }
#endif
}

// `n` pixels set to `word`, two a store.
void FillWords(uint8_t* p, size_t n, uint32_t word) {
    const uint64_t pair = (static_cast<uint64_t>(word) << 32) | word;
    size_t i = 0;
    for (; i + 2 <= n; i += 2)
        std::memcpy(p + i * 4, &pair, 8);
    if (i < n) std::memcpy(p + i * 4, &word, 4);
}

// `n` pixels in a row in one ink; opaque ones are copied as words.
void PutRun(uint8_t* p, int n, const Ink& ink) {
    if (n <= 0 || ink.a <= 0) return;
    if (ink.a >= 255) {
        const uint8_t bytes[4] = {static_cast<uint8_t>(ink.r), static_cast<uint8_t>(ink.g),
                                  static_cast<uint8_t>(ink.b), 255};
        uint32_t word;
        std::memcpy(&word, bytes, 4);
        FillWords(p, n, word);
        return;
    }
    // Translucent: blended as a row of art in the one colour, four pixels a step.
    const uint32_t word = static_cast<uint32_t>(ink.r) | static_cast<uint32_t>(ink.g) << 8 |
                          static_cast<uint32_t>(ink.b) << 16 | static_cast<uint32_t>(ink.a) << 24;
    BlendTexels(p, 0, n, [word](int) { return word; });
}

// The first and last index in [a, b] where `in` holds, `in` holding on one run of indices at most; `lo`
// and `hi` come in as guesses (the run of the row above) and leave as the run. False when there is none
// (the guesses are then left as they were).
template <class In>
bool FindRun(int a, int b, int& lo, int& hi, In in) {
    if (a > b) return false;
    int s = std::clamp(lo, a, b);
    if (in(s)) {
        while (s > a && in(s - 1))
            --s;
    } else {
        int t = s + 1;
        while (t <= b && !in(t))
            ++t;
        if (t > b) {
            // Not to the right of the guess: the run, if any, ends to its left.
            t = s - 1;
            while (t >= a && !in(t))
                --t;
            if (t < a) return false;
            hi = t;
            while (t > a && in(t - 1))
                --t;
            lo = t;
            return true;
        }
        s = t;
    }
    lo = s;
    int e = std::clamp(hi, lo, b);
    if (in(e)) {
        while (e < b && in(e + 1))
            ++e;
    } else {
        while (!in(e))
            --e;  // stops at lo at the latest
    }
    hi = e;
    return true;
}

}  // namespace

// The renderer's own workers: each run hands out tasks (bands) one at a time to whichever thread is free,
// the caller taking its share, and returns when every task is done.
class SoftwareRenderer::Pool {
  public:
    explicit Pool(int workers) {
        for (int i = 0; i < workers; ++i)
            threads_.emplace_back([this] { Work(); });
    }
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    void Run(int tasks, const std::function<void(int)>& task) {
        std::unique_lock<std::mutex> lock(mutex_);
        task_ = &task;
        tasks_ = tasks, next_ = 0, finished_ = 0;
        lock.unlock();
        wake_.notify_all();
        lock.lock();
        while (next_ < tasks_) {
            const int t = next_++;
            lock.unlock();
            Do(task, t);
            lock.lock();
            ++finished_;
        }
        done_.wait(lock, [this] { return finished_ == tasks_; });
        // No worker takes a task of this run from here on: every one is taken and done.
        task_ = nullptr;
        // A task that threw (a band out of memory) is counted done, so the run still waits for the others
        // before `task` goes; the first failure is the caller's.
        if (std::exception_ptr failed = std::exchange(failed_, nullptr)) std::rethrow_exception(failed);
    }

  private:
    void Work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || (task_ && next_ < tasks_); });
            if (stop_) return;
            const int t = next_++;
            const std::function<void(int)>* task = task_;
            lock.unlock();
            Do(*task, t);
            lock.lock();
            if (++finished_ == tasks_) done_.notify_all();
        }
    }
    // Runs one task, keeping the run's first failure instead of letting it leave the thread.
    void Do(const std::function<void(int)>& task, int t) {
        try {
            task(t);
        } catch (...) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!failed_) failed_ = std::current_exception();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* task_ = nullptr;
    int tasks_ = 0, next_ = 0, finished_ = 0;
    bool stop_ = false;
    std::exception_ptr failed_;
    std::vector<std::thread> threads_;
};

SoftwareRenderer::SoftwareRenderer(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4),
      bands_(1) {
    bands_[0].y0 = 0, bands_[0].y1 = height_;
}

SoftwareRenderer::~SoftwareRenderer() = default;

int SoftwareRenderer::DefaultThreads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 8);
}

void SoftwareRenderer::SetThreads(int threads, int bandRows) {
    threads = std::max(1, threads);
    bandRows = std::max(1, bandRows);
    if (threads == threads_ && bandRows == bandRows_ && (threads == 1 || pool_)) return;
    pool_.reset();
    threads_ = threads, bandRows_ = bandRows;
    if (threads == 1) return;
    pool_ = std::make_unique<Pool>(threads - 1);
}

uint32_t SoftwareRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

std::string SoftwareRenderer::ShapeLabel(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

int SoftwareRenderer::ShapeLabelSize(int shape, float w, float h, float widthPerPixel, float* room) {
    const float margin = std::clamp(std::min(w, h) * 0.08f, 1.0f, 6.0f);
    // At most 28 pixels, and two fifths of the height, but never below the smallest size; smaller until
    // the line fits through the shape.
    int size = std::max(kMinLabelSize, static_cast<int>(std::clamp(h * 0.4f, 1.0f, 28.0f)));
    for (; size > kMinLabelSize; --size)
        if (widthPerPixel * size <= LabelRoom(shape, w, h, static_cast<float>(size), margin)) break;
    const float across = LabelRoom(shape, w, h, static_cast<float>(size), margin);
    if (room) *room = std::max(1.0f, across);
    // A shape too low to hold a line of the smallest size inside its margin has no label.
    return across > 0 ? size : 0;
}

void SoftwareRenderer::Blend(int x, int y, Color c, int coverage) {
    int a = To8(c.a) * coverage / 255;
    if (a <= 0) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    int src[3] = {To8(c.r), To8(c.g), To8(c.b)};
    for (int i = 0; i < 3; ++i)
        p[i] = static_cast<uint8_t>((src[i] * a + p[i] * (255 - a) + 127) / 255);
    p[3] = static_cast<uint8_t>(a + (p[3] * (255 - a) + 127) / 255);
}

SoftwareRenderer::Box SoftwareRenderer::ClipBox(const DrawItem& item) const {
    Box b{0, 0, width_, height_};
    if (item.clip) {
        b.x0 = std::max(b.x0, static_cast<int>(std::floor(item.clipRect.x)));
        b.y0 = std::max(b.y0, static_cast<int>(std::floor(item.clipRect.y)));
        b.x1 = std::min(b.x1, static_cast<int>(std::ceil(item.clipRect.x + item.clipRect.width)));
        b.y1 = std::min(b.y1, static_cast<int>(std::ceil(item.clipRect.y + item.clipRect.height)));
    }
    return b;
}

struct SoftwareRenderer::QuadSetup {
    const Vector2* q;
    Vector2 ex, ey;
    float det, w, h;
    float minX, maxX, minY, maxY;
    Box clip;
    int x0, x1, y0, y1;
    const Sprite* sprite;
    const Texture* tex;
    bool art;
    int shape;
    Color base, border;
    float borderWidth;
    Rect tr;
};

void SoftwareRenderer::CutBands() {
    // Each row's share of the work: the widths of the items over it (their quads' boxes, their lines of
    // text's, stamped nine times when outlined), and its clearing. Made as steps at each item's first and
    // past its last row, then summed down the rows.
    rowCost_.assign(static_cast<size_t>(height_) + 1, 0);
    auto add = [&](int y0, int y1, int64_t perRow) {
        y0 = std::clamp(y0, 0, height_), y1 = std::clamp(y1, 0, height_);
        if (y0 >= y1 || perRow <= 0) return;
        rowCost_[y0] += perRow;
        rowCost_[y1] -= perRow;
    };
    for (const Prepared& p : prepared_) {
        if (p.quad >= 0) add(quads_[p.quad].y0, quads_[p.quad].y1, quads_[p.quad].x1 - quads_[p.quad].x0);
        if (p.text < 0) continue;
        const PlacedText& t = texts_[p.text];
        if (t.bitmap)
            add(t.dy - t.outlineWidth, t.dy + t.dh + t.outlineWidth, int64_t{t.dw} * (t.outlined ? 9 : 1));
        else
            add(t.bar.y0, t.bar.y1, t.bar.x1 - t.bar.x0);
    }
    int64_t running = 0, total = 0;
    for (int y = 0; y < height_; ++y) {
        running += rowCost_[y];
        rowCost_[y] = running + width_ / 8 + 1;
        total += rowCost_[y];
    }
    // Bands of at most bandRows_ rows, cut short after a share of the work but never below kMinBandRows
    // (nor bandRows_, when that is fewer): where the items crowd together the bands are thinner, so that
    // no one band keeps the other threads waiting at the end.
    const int64_t share = std::max<int64_t>(1, total / (int64_t{threads_} * kBandsPerThread));
    bandsUsed_ = 0;
    for (int y = 0; y < height_;) {
        int end = y;
        int64_t cost = 0;
        while (end < height_ && end - y < bandRows_ &&
               (end - y < std::min(bandRows_, kMinBandRows) || cost + rowCost_[end] <= share))
            cost += rowCost_[end++];
        if (bandsUsed_ == bandsOf_.size()) bandsOf_.emplace_back();
        Band& band = bandsOf_[bandsUsed_++];
        band.y0 = y, band.y1 = end;
        y = end;
    }
}

void SoftwareRenderer::Render(const DrawList& list, Color clear) {
    uint8_t c[4] = {static_cast<uint8_t>(To8(clear.r)), static_cast<uint8_t>(To8(clear.g)),
                    static_cast<uint8_t>(To8(clear.b)), static_cast<uint8_t>(To8(clear.a))};
    uint32_t word;
    std::memcpy(&word, c, 4);
    Prepare(list);
    const bool banded = path_ == Path::Fast && pool_;
    if (banded) CutBands();
    std::vector<Band>& bands = banded ? bandsOf_ : bands_;
    // A blur reads the pixels of every band drawn before it: the bands meet there, it blurs on this
    // thread, and they go on from the item after it.
    const std::vector<DrawItem>& items = list.Items();
    size_t from = 0;
    bool cleared = false;
    while (from <= items.size()) {
        size_t to = from;
        while (to < items.size() && items[to].kind != DrawItem::Kind::Blur)
            ++to;
        const std::function<void(int)> task = [&](int b) {
            Band& band = bands[b];
            if (!cleared)
                FillWords(PixelPtr(0, band.y0), static_cast<size_t>(band.y1 - band.y0) * width_, word);
            DrawItems(list, from, to, band);
        };
        if (banded)
            pool_->Run(static_cast<int>(bandsUsed_), task);
        else
            task(0);
        cleared = true;
        if (to == items.size()) break;
        DrawBlur(items[to]);
        from = to + 1;
    }
}

void SoftwareRenderer::Prepare(const DrawList& list) {
    // A few hundred lines are drawn again and again; should the texts keep changing, start afresh (between
    // frames, as the frame's placed texts point at their stamps).
    if (stamps_.size() >= kStampsKept) stamps_.clear();
    const std::vector<DrawItem>& items = list.Items();
    prepared_.assign(items.size(), Prepared{});
    quads_.clear();
    texts_.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        Prepared& p = prepared_[i];
        switch (item.kind) {
            case DrawItem::Kind::Sprite:
            case DrawItem::Kind::Panel: {
                QuadSetup s;
                if (!SetUpQuad(item, s)) break;
                p.y0 = s.y0, p.y1 = s.y1;
                p.quad = static_cast<int>(quads_.size());
                quads_.push_back(s);
                // A sprite without art carries its name.
                if (item.kind == DrawItem::Kind::Sprite && !s.art && s.w >= 12 && s.h >= 10) {
                    PlacedText t;
                    if (PlaceShapeLabel(
                            ShapeLabel(item.label.empty() && s.sprite ? s.sprite->name : item.label), s.shape,
                            s.w, s.h, {(s.minX + s.maxX) / 2, (s.minY + s.maxY) / 2}, s.base, s.clip, t)) {
                        p.text = static_cast<int>(texts_.size());
                        texts_.push_back(std::move(t));
                    }
                }
                break;
            }
            case DrawItem::Kind::Text: {
                PlacedText t;
                if (!PlaceText(item, t)) break;
                p.text = static_cast<int>(texts_.size());
                texts_.push_back(std::move(t));
                break;
            }
            case DrawItem::Kind::Line:
                p.y0 = 0, p.y1 = height_;
                break;
            case DrawItem::Kind::Blur:
                break;
        }
        if (p.text >= 0) {
            // The rows the line's stamps may touch, outline and all.
            const PlacedText& t = texts_[p.text];
            const int y0 = t.bitmap ? t.dy - t.outlineWidth : t.bar.y0,
                      y1 = t.bitmap ? t.dy + t.dh + t.outlineWidth : t.bar.y1;
            p.y0 = p.quad >= 0 ? std::min(p.y0, y0) : y0;
            p.y1 = p.quad >= 0 ? std::max(p.y1, y1) : y1;
        }
    }
}

void SoftwareRenderer::DrawItems(const DrawList& list, size_t from, size_t to, Band& band) {
    const std::vector<DrawItem>& items = list.Items();
    for (size_t i = from; i < to; ++i) {
        const Prepared& p = prepared_[i];
        if (p.y1 <= band.y0 || p.y0 >= band.y1) continue;
        const DrawItem& item = items[i];
        if (p.quad >= 0) DrawQuad(item, quads_[p.quad], band);
        if (p.text >= 0) DrawString(texts_[p.text], band);
        if (item.kind == DrawItem::Kind::Line) DrawLine(item, band);
    }
}

const uint8_t (*SoftwareRenderer::Band::TintFor(Color color))[256] {
    if (!tintReady || tintColor.r != color.r || tintColor.g != color.g || tintColor.b != color.b ||
        tintColor.a != color.a) {
        for (int v = 0; v < 256; ++v) {
            // The texel's float colour times the item's, as the plain path makes it.
            Color c = Color{v / 255.0f, v / 255.0f, v / 255.0f, v / 255.0f} * color;
            tint[0][v] = static_cast<uint8_t>(To8(c.r));
            tint[1][v] = static_cast<uint8_t>(To8(c.g));
            tint[2][v] = static_cast<uint8_t>(To8(c.b));
            tint[3][v] = static_cast<uint8_t>(To8(c.a));
        }
        tintColor = color;
        tintReady = true;
        tintIdentity = true;
        for (int c = 0; c < 4; ++c)
            for (int v = 0; v < 256; ++v)
                tintIdentity = tintIdentity && tint[c][v] == v;
    }
    return tint;
}

bool SoftwareRenderer::SetUpQuad(const DrawItem& item, QuadSetup& s) const {
    const Vector2* q = s.q = item.quad.corners;
    s.ex = q[1] - q[0], s.ey = q[3] - q[0];
    s.det = s.ex.x * s.ey.y - s.ex.y * s.ey.x;
    if (std::fabs(s.det) < 1e-4f) return false;
    s.w = s.ex.Magnitude(), s.h = s.ey.Magnitude();
    s.clip = ClipBox(item);
    s.minX = q[0].x, s.maxX = q[0].x, s.minY = q[0].y, s.maxY = q[0].y;
    for (int i = 1; i < 4; ++i) {
        s.minX = std::min(s.minX, q[i].x), s.maxX = std::max(s.maxX, q[i].x);
        s.minY = std::min(s.minY, q[i].y), s.maxY = std::max(s.maxY, q[i].y);
    }
    s.x0 = std::max(s.clip.x0, static_cast<int>(std::floor(s.minX))),
    s.x1 = std::min(s.clip.x1, static_cast<int>(std::ceil(s.maxX)));
    s.y0 = std::max(s.clip.y0, static_cast<int>(std::floor(s.minY))),
    s.y1 = std::min(s.clip.y1, static_cast<int>(std::ceil(s.maxY)));
    if (s.x0 >= s.x1 || s.y0 >= s.y1) return false;

    s.sprite = item.sprite.get();
    s.tex = s.sprite && s.sprite->texture && s.sprite->texture->Pixels() ? s.sprite->texture.get() : nullptr;
    s.art = item.kind == DrawItem::Kind::Sprite && s.tex;
    s.shape = 3;  // panel
    s.base = item.color;
    if (item.kind == DrawItem::Kind::Sprite && !s.art) {
        std::string name = s.sprite ? s.sprite->name : item.label;
        s.shape = item.sliced ? 3 : static_cast<int>(Hash(name) % 3);
        s.base = ColorFromName(name) * item.color;
    }
    if (item.grey) s.base = Greyed(s.base);
    // A shape whose colour rounds to no alpha leaves every pixel as it was, its border and label too
    // (they share that alpha): the plain path's blending returns for each of them.
    if (path_ == Path::Fast && !s.art && To8(s.base.a) <= 0) return false;
    // Art tinted to no alpha blends every texel to none (a texel's alpha only lowers the tint's).
    if (path_ == Path::Fast && s.art && To8(item.color.a) <= 0) return false;
    s.border = Darker(s.base, 0.7f);
    s.borderWidth = std::clamp(std::min(s.w, s.h) * 0.04f, 1.0f, 3.0f);

    s.tr = s.art ? s.sprite->textureRect : Rect{};
    if (s.art && (s.tr.width <= 0 || s.tr.height <= 0))
        s.tr = {0, 0, static_cast<float>(s.tex->width), static_cast<float>(s.tex->height)};
    return true;
}

void SoftwareRenderer::DrawQuad(const DrawItem& item, const QuadSetup& setup, Band& band) {
    // The band's rows of the quad.
    QuadSetup s = setup;
    s.y0 = std::max(s.y0, band.y0), s.y1 = std::min(s.y1, band.y1);
    if (s.y0 >= s.y1) return;
    // A radial fill is a sweep, not a run of columns, so it keeps the test per pixel; so do turned quads,
    // whose rows cross the shape slantwise.
    bool radial =
        item.fillMethod == DrawItem::FillMethod::Radial360 && item.fillAmount > 0 && item.fillAmount < 1;
    bool upright = s.ex.y == 0 && s.ey.x == 0;
    if (path_ == Path::Plain)
        DrawQuadPixels(item, s, false, band);
    else if (upright && !radial)
        DrawQuadRows(item, s, band);
    else
        DrawQuadPixels(item, s, true, band);
}

void SoftwareRenderer::DrawQuadPixels(const DrawItem& item, const QuadSetup& s, bool fast, Band& band) {
    const Vector2* q = s.q;
    const Vector2 ex = s.ex, ey = s.ey;
    const float det = s.det, w = s.w, h = s.h;
    const Sprite* sprite = s.sprite;
    const Texture* tex = s.tex;
    const uint8_t* texels = tex ? tex->Pixels() : nullptr;  // read once: the quad's setup decoded them
    const Rect tr = s.tr;
    const Ink baseInk = InkOf(s.base), borderInk = InkOf(s.border);
    const uint8_t(*tint)[256] = fast && s.art && !item.grey ? band.TintFor(item.color) : nullptr;
    for (int y = s.y0; y < s.y1; ++y) {
        for (int x = s.x0; x < s.x1; ++x) {
            Vector2 d{x + 0.5f - q[0].x, y + 0.5f - q[0].y};
            float u = (d.x * ey.y - d.y * ey.x) / det;
            float v = (ex.x * d.y - ex.y * d.x) / det;
            if (u < 0 || u > 1 || v < 0 || v > 1) continue;
            if (!InFill(item, u, v)) continue;
            float lx = u * w, ly = v * h;
            if (s.art) {
                float sx, sy;
                if (item.sliced) {
                    // border: left, bottom, right, top
                    sx = Slice(lx, w, tr.width, sprite->border[0], sprite->border[2]);
                    sy = Slice(ly, h, tr.height, sprite->border[3], sprite->border[1]);
                } else {
                    sx = u * tr.width;
                    sy = v * tr.height;
                }
                int tx = std::clamp(static_cast<int>(tr.x + sx), 0, tex->width - 1);
                int ty = std::clamp(static_cast<int>(tr.y + sy), 0, tex->height - 1);
                const uint8_t* t = texels + (static_cast<size_t>(ty) * tex->width + tx) * 4;
                if (tint) {
                    if (int a = tint[3][t[3]]; a > 0)
                        Put(PixelPtr(x, y), tint[0][t[0]], tint[1][t[1]], tint[2][t[2]], a);
                    continue;
                }
                Color c{t[0] / 255.0f, t[1] / 255.0f, t[2] / 255.0f, t[3] / 255.0f};
                c = c * item.color;
                if (item.grey) c = Greyed(c);
                Blend(x, y, c, 255);
                continue;
            }
            if (!InShape(s.shape, lx, ly, w, h, 0)) continue;
            bool inner = InShape(s.shape, lx, ly, w, h, s.borderWidth);
            if (fast) {
                const Ink& k = inner ? baseInk : borderInk;
                if (k.a > 0) Put(PixelPtr(x, y), k.r, k.g, k.b, k.a);
            } else {
                Blend(x, y, inner ? s.base : s.border, 255);
            }
        }
    }
}

bool SoftwareRenderer::PlaceShapeLabel(const std::string& label, int shape, float w, float h, Vector2 centre,
                                       Color base, const Box& clip, PlacedText& out) {
    if (label.empty()) return false;
    float lum = 0.299f * base.r + 0.587f * base.g + 0.114f * base.b;
    Color ink = lum > 0.6f ? Color{0.1f, 0.1f, 0.12f, base.a} : Color{1, 1, 1, base.a};
    // The line's width for each pixel of size, as the font draws it (about half a size a letter
    // without one).
    constexpr int kProbe = 20;
    std::shared_ptr<const TextBitmap> probe = FontLibrary::Render(label, kProbe);
    const float perPixel = probe && probe->width > 0 ? static_cast<float>(probe->width) / kProbe
                                                     : 0.55f * static_cast<float>(Utf8::Length(label));
    float room = 0;
    const int size = ShapeLabelSize(shape, w, h, perPixel, &room);
    // The line is centred in a box as wide as the room it has; DrawString shrinks what is still wider.
    Box box{
        static_cast<int>(std::lround(centre.x - room / 2)), static_cast<int>(std::lround(centre.y - h / 2)),
        static_cast<int>(std::lround(centre.x + room / 2)), static_cast<int>(std::lround(centre.y + h / 2))};
    return PlaceString(label, size, ink, box, 1, clip, nullptr, 0, out);
}

void SoftwareRenderer::DrawShapeLabel(const std::string& label, int shape, float w, float h, Vector2 centre,
                                      Color base, const Box& clip) {
    PlacedText text;
    if (PlaceShapeLabel(label, shape, w, h, centre, base, clip, text)) DrawString(text, bands_[0]);
}

void SoftwareRenderer::DrawQuadRows(const DrawItem& item, const QuadSetup& s, Band& band) {
    const Vector2* q = s.q;
    const Vector2 ex = s.ex, ey = s.ey;
    const Sprite* sprite = s.sprite;
    const Texture* tex = s.tex;
    const Rect tr = s.tr;
    const bool vertical = item.fillMethod == DrawItem::FillMethod::Vertical;
    // Upright, u follows the column alone and v the row alone; each is worked out as the plain path does
    // (the other term is a zero), so the tables hold the very values it tests.
    const int n = s.x1 - s.x0;
    band.colLx.resize(n);
    if (s.art) band.colTx.resize(n);
    const float dy0 = s.y0 + 0.5f - q[0].y;
    int first = -1, last = -1;
    bool oneRun = true;
    for (int i = 0; i < n; ++i) {
        Vector2 d{s.x0 + i + 0.5f - q[0].x, dy0};
        float u = (d.x * ey.y - d.y * ey.x) / s.det;
        // A horizontal fill depends on u alone, a vertical one on v alone (tested by row).
        bool in = !(u < 0 || u > 1) && (vertical || item.fillAmount >= 1 || InFill(item, u, 0.5f));
        band.colLx[i] = u * s.w;
        if (in) {
            if (first < 0)
                first = i;
            else if (last != i - 1)
                oneRun = false;
            last = i;
        }
        if (s.art) {
            float sx = item.sliced ? Slice(band.colLx[i], s.w, tr.width, sprite->border[0], sprite->border[2])
                                   : u * tr.width;
            band.colTx[i] = std::clamp(static_cast<int>(tr.x + sx), 0, tex->width - 1);
        }
    }
    if (first < 0) return;
    // The columns inside are one run as u moves one way along a row; should rounding ever break that,
    // the pixels are tested one by one.
    if (!oneRun) {
        DrawQuadPixels(item, s, true, band);
        return;
    }
    const Ink baseInk = InkOf(s.base), borderInk = InkOf(s.border);
    const uint8_t(*tint)[256] = s.art && !item.grey ? band.TintFor(item.color) : nullptr;
    // A shape's column halves of the outer and inner tests, for the columns inside the quad.
    float outerLimit = 0, innerLimit = 0;
    if (!s.art) {
        band.colOuter.resize(n), band.colInner.resize(n);
        for (int i = first; i <= last; ++i) {
            band.colOuter[i] = ColumnTerm(s.shape, band.colLx[i], s.w, s.h, 0);
            band.colInner[i] = ColumnTerm(s.shape, band.colLx[i], s.w, s.h, s.borderWidth);
        }
        outerLimit = ColumnLimit(s.shape, s.w, s.h, 0);
        innerLimit = ColumnLimit(s.shape, s.w, s.h, s.borderWidth);
    }
    const int mid = (first + last) / 2;
    int lo = mid, hi = mid, innerLo = mid, innerHi = mid;
    // The row above's halves of the tests and its runs: a row whose halves are the same (the straight
    // middle of a rounded rectangle) has the same runs.
    bool known = false, hasOuter = false, hasInner = false;
    ShapeRow lastOuter{}, lastInner{};
    for (int y = s.y0; y < s.y1; ++y) {
        Vector2 d{s.x0 + 0.5f - q[0].x, y + 0.5f - q[0].y};
        float v = (ex.x * d.y - ex.y * d.x) / s.det;
        if (v < 0 || v > 1) continue;
        if (vertical && !InFill(item, 0.5f, v)) continue;
        float ly = v * s.h;
        uint8_t* row = PixelPtr(s.x0, y);
        if (s.art) {
            float sy =
                item.sliced ? Slice(ly, s.h, tr.height, sprite->border[3], sprite->border[1]) : v * tr.height;
            int ty = std::clamp(static_cast<int>(tr.y + sy), 0, tex->height - 1);
            const uint8_t* texels = tex->Pixels() + static_cast<size_t>(ty) * tex->width * 4;
            if (tint && band.tintIdentity) {
                // Untinted art (most of it): a texel's bytes are the ink.
                const int* cols = band.colTx.data();
                BlendTexels(row, first, last + 1, [&](int i) {
                    uint32_t w;
                    std::memcpy(&w, texels + static_cast<size_t>(cols[i]) * 4, 4);
                    return w;
                });
                continue;
            }
            if (tint) {
                // Tinted art: each texel's bytes through the tint's tables.
                const int* cols = band.colTx.data();
                BlendTexels(row, first, last + 1, [&](int i) {
                    const uint8_t* t = texels + static_cast<size_t>(cols[i]) * 4;
                    return static_cast<uint32_t>(tint[0][t[0]]) | static_cast<uint32_t>(tint[1][t[1]]) << 8 |
                           static_cast<uint32_t>(tint[2][t[2]]) << 16 |
                           static_cast<uint32_t>(tint[3][t[3]]) << 24;
                });
                continue;
            }
            for (int i = first; i <= last; ++i) {
                const uint8_t* t = texels + static_cast<size_t>(band.colTx[i]) * 4;
                Color c{t[0] / 255.0f, t[1] / 255.0f, t[2] / 255.0f, t[3] / 255.0f};
                c = c * item.color;
                if (item.grey) c = Greyed(c);
                Blend(s.x0 + i, y, c, 255);
            }
            continue;
        }
        // Along a row each shape is one run (the tests are monotone in the column), found by walking from
        // the run of the row above.
        ShapeRow outerRow = RowOf(s.shape, ly, s.w, s.h, 0);
        ShapeRow innerRow = RowOf(s.shape, ly, s.w, s.h, s.borderWidth);
        if (!known || !SameRow(outerRow, lastOuter) || !SameRow(innerRow, lastInner)) {
            // InRow's test, its column half read from the tables.
            auto outer = [&](int i) {
                return !outerRow.miss && band.colOuter[i] + outerRow.term <= outerLimit;
            };
            hasOuter = FindRun(first, last, lo, hi, outer);
            auto inner = [&](int i) {
                return !innerRow.miss && band.colInner[i] + innerRow.term <= innerLimit;
            };
            hasInner = hasOuter && FindRun(lo, hi, innerLo, innerHi, inner);
            if (!hasOuter) lo = hi = mid;
            if (hasOuter && !hasInner) innerLo = innerHi = (lo + hi) / 2;
            known = true, lastOuter = outerRow, lastInner = innerRow;
        }
        if (!hasOuter) continue;
        if (!hasInner) {
            PutRun(row + lo * 4, hi - lo + 1, borderInk);
            continue;
        }
        PutRun(row + lo * 4, innerLo - lo, borderInk);
        PutRun(row + innerLo * 4, innerHi - innerLo + 1, baseInk);
        PutRun(row + (innerHi + 1) * 4, hi - innerHi, borderInk);
    }
}

bool SoftwareRenderer::PlaceText(const DrawItem& item, PlacedText& out) {
    const Vector2* q = item.quad.corners;
    float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, q[i].x), maxX = std::max(maxX, q[i].x);
        minY = std::min(minY, q[i].y), maxY = std::max(maxY, q[i].y);
    }
    int col = static_cast<int>(item.align) % 3;  // left, centre, right
    Color c = item.grey ? Greyed(item.color) : item.color;
    Box box{static_cast<int>(std::lround(minX)), static_cast<int>(std::lround(minY)),
            static_cast<int>(std::lround(maxX)), static_cast<int>(std::lround(maxY))};
    int ow = static_cast<int>(std::lround(item.outlineWidth));
    return PlaceString(item.label, item.fontSize, c, box, col, ClipBox(item),
                       ow > 0 ? &item.outlineColor : nullptr, ow, out);
}

bool SoftwareRenderer::PlaceString(const std::string& text, int size, Color color, Box box, int alignX,
                                   const Box& clip, const Color* outline, int outlineWidth, PlacedText& out) {
    if (text.empty() || size <= 0) return false;
    std::shared_ptr<const TextBitmap> bm = FontLibrary::Render(text, size);
    int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
    out.clip = clip;
    if (!bm || bm->width == 0) {
        // No font: a faint bar where the text would be.
        if (FontLibrary::Available()) return false;
        out.color = {color.r, color.g, color.b, color.a * 0.35f};
        int th = std::min(bh, size);
        int ty = box.y0 + (bh - th) / 2;
        out.bar = {std::max(clip.x0, box.x0), std::max(clip.y0, ty), std::min(clip.x1, box.x1),
                   std::min(clip.y1, ty + th)};
        return out.bar.y0 < out.bar.y1;
    }
    // Shrink a line wider than its box so that it stays inside.
    out.scale = bw > 0 && bm->width > bw ? static_cast<float>(bw) / bm->width : 1.0f;
    out.dw = std::max(1, static_cast<int>(bm->width * out.scale)),
    out.dh = std::max(1, static_cast<int>(bm->height * out.scale));
    out.dx = alignX == 0 ? box.x0 : alignX == 2 ? box.x1 - out.dw : box.x0 + (bw - out.dw) / 2;
    out.dy = box.y0 + (bh - out.dh) / 2;
    out.color = color;
    out.outlined = outline && outlineWidth > 0;
    if (out.outlined) out.outline = *outline, out.outlineWidth = outlineWidth;
    // The coverage as drawn (shrunk when the line is), with the runs of inked pixels of each row.
    if (path_ != Path::Plain) out.stamp = &StampOf(bm, out.dw, out.dh, out.scale);
    out.bitmap = std::move(bm);
    return true;
}

void SoftwareRenderer::DrawString(const PlacedText& t, Band& band) {
    // The clip cut to the band's rows.
    Box clip = t.clip;
    clip.y0 = std::max(clip.y0, band.y0), clip.y1 = std::min(clip.y1, band.y1);
    if (clip.y0 >= clip.y1) return;
    const bool plain = path_ == Path::Plain;
    if (!t.bitmap) {
        const Ink faintInk = InkOf(t.color);
        for (int y = std::max(clip.y0, t.bar.y0); y < std::min(clip.y1, t.bar.y1); ++y) {
            if (plain) {
                for (int x = t.bar.x0; x < t.bar.x1; ++x)
                    Blend(x, y, t.color, 255);
            } else if (t.bar.x0 < t.bar.x1) {
                PutRun(PixelPtr(t.bar.x0, y), t.bar.x1 - t.bar.x0, faintInk);
            }
        }
        return;
    }
    static const int dirs[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const int dx = t.dx, dy = t.dy, dw = t.dw, dh = t.dh;
    if (!plain) {
        const Stamp& st = *t.stamp;
        auto stamp = [&](int ox, int oy, Color ink) {
            const Ink bytes = InkOf(ink);
            if (bytes.a <= 0) return;
            // The ink's colour under each pixel's alpha, blended as art is (an alpha of none leaves the
            // pixel).
            const uint32_t colour = static_cast<uint32_t>(bytes.r) | static_cast<uint32_t>(bytes.g) << 8 |
                                    static_cast<uint32_t>(bytes.b) << 16;
            const uint32_t inkAlpha = static_cast<uint32_t>(bytes.a);
            // Only the columns inside the clip and the screen.
            const int from = std::max(0, clip.x0 - dx - ox), to = std::min(dw, clip.x1 - dx - ox);
            const int yFrom = std::max(0, clip.y0 - dy - oy), yTo = std::min(dh, clip.y1 - dy - oy);
            for (int y = yFrom; y < yTo; ++y) {
                const uint8_t* cover = &st.cover[static_cast<size_t>(y) * dw];
                uint8_t* row = PixelPtr(0, dy + y + oy) + static_cast<ptrdiff_t>(dx + ox) * 4;
                for (int r = st.rowRuns[y]; r < st.rowRuns[y + 1]; ++r) {
                    const int x0 = std::max(from, st.runs[r].first), x1 = std::min(to, st.runs[r].second);
                    if (inkAlpha >= 255) {
                        // Full ink leaves the coverage as it is: 255 * a / 255 is a.
                        BlendTexels(row, x0, x1, [&](int x) { return colour | uint32_t{cover[x]} << 24; });
                    } else {
                        BlendTexels(row, x0, x1,
                                    [&](int x) { return colour | (inkAlpha * cover[x] / 255) << 24; });
                    }
                }
            }
        };
        if (t.outlined)
            for (const auto& d : dirs)
                stamp(d[0] * t.outlineWidth, d[1] * t.outlineWidth, t.outline);
        stamp(0, 0, t.color);
        return;
    }
    const TextBitmap* bm = t.bitmap.get();
    // The bitmap's columns for each drawn pixel, the same for every stamp.
    band.stampCols.resize(dw);
    for (int x = 0; x < dw; ++x)
        band.stampCols[x] = std::min(bm->width - 1, static_cast<int>(x / t.scale));
    auto stamp = [&](int ox, int oy, Color ink) {
        // Only the columns inside the clip and the screen.
        int from = std::max(0, clip.x0 - dx - ox), to = std::min(dw, clip.x1 - dx - ox);
        for (int y = 0; y < dh; ++y) {
            int py = dy + y + oy;
            if (py < clip.y0 || py >= clip.y1) continue;
            int sy = std::min(bm->height - 1, static_cast<int>(y / t.scale));
            const uint8_t* cover = &bm->alpha[static_cast<size_t>(sy) * bm->width];
            for (int x = from; x < to; ++x) {
                int a = cover[band.stampCols[x]];
                if (a) Blend(dx + x + ox, py, ink, a);
            }
        }
    };
    if (t.outlined)
        for (const auto& d : dirs)
            stamp(d[0] * t.outlineWidth, d[1] * t.outlineWidth, t.outline);
    stamp(0, 0, t.color);
}

const SoftwareRenderer::Stamp& SoftwareRenderer::StampOf(const std::shared_ptr<const TextBitmap>& bm, int dw,
                                                         int dh, float scale) {
    auto [found, made] = stamps_.try_emplace(StampKey{bm.get(), dw, dh, scale});
    Stamp& st = found->second;
    if (!made) return st;
    st.bitmap = bm;
    st.dw = dw, st.dh = dh;
    st.cover.assign(static_cast<size_t>(dw) * dh, 0);
    st.runs.clear();
    st.rowRuns.assign(static_cast<size_t>(dh) + 1, 0);
    std::vector<int> cols(dw);
    for (int x = 0; x < dw; ++x)
        cols[x] = std::min(bm->width - 1, static_cast<int>(x / scale));
    for (int y = 0; y < dh; ++y) {
        const int sy = std::min(bm->height - 1, static_cast<int>(y / scale));
        const uint8_t* src = &bm->alpha[static_cast<size_t>(sy) * bm->width];
        uint8_t* dst = &st.cover[static_cast<size_t>(y) * dw];
        st.rowRuns[y] = static_cast<int>(st.runs.size());
        for (int x = 0; x < dw;) {
            if (!(dst[x] = src[cols[x]])) {
                ++x;
                continue;
            }
            const int start = x;
            while (++x < dw && (dst[x] = src[cols[x]]) != 0) {
            }
            st.runs.emplace_back(start, x);
        }
    }
    st.rowRuns[dh] = static_cast<int>(st.runs.size());
    return st;
}

void SoftwareRenderer::DrawBlur(const DrawItem& item) {
    Box box = ClipBox(item);
    int ds = std::max(1, item.blur.downSample);
    int w = (box.x1 - box.x0) / ds, h = (box.y1 - box.y0) / ds;
    if (w <= 0 || h <= 0) return;
    // Reduce: each small pixel is the average of its ds x ds block.
    std::vector<float> a(static_cast<size_t>(w) * h * 4), b(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < ds; ++dy)
                    for (int dx = 0; dx < ds; ++dx)
                        sum += pixels_[((static_cast<size_t>(box.y0 + y * ds + dy)) * width_ + box.x0 +
                                        x * ds + dx) *
                                           4 +
                                       c];
                a[(static_cast<size_t>(y) * w + x) * 4 + c] = static_cast<float>(sum) / (ds * ds);
            }
    // Five taps of a Gaussian, edges clamped.
    const float weights[3] = {0.4026f, 0.2442f, 0.0545f};
    auto pass = [&](const std::vector<float>& src, std::vector<float>& dst, int stepX, int stepY,
                    float size) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c) {
                    float v = 0;
                    for (int k = -2; k <= 2; ++k) {
                        int off = static_cast<int>(std::lround(k * size));
                        int sx = std::clamp(x + off * stepX, 0, w - 1),
                            sy = std::clamp(y + off * stepY, 0, h - 1);
                        v += weights[std::abs(k)] * src[(static_cast<size_t>(sy) * w + sx) * 4 + c];
                    }
                    dst[(static_cast<size_t>(y) * w + x) * 4 + c] = v;
                }
    };
    for (int i = 0; i < item.blur.iterations; ++i) {
        float size = item.blur.spread * static_cast<float>(i) + 1;
        pass(a, b, 1, 0, size);
        pass(b, a, 0, 1, size);
    }
    // Stretch back over the box (the last partial block takes its nearest small pixel).
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            int sx = std::min(w - 1, (x - box.x0) / ds), sy = std::min(h - 1, (y - box.y0) / ds);
            for (int c = 0; c < 4; ++c)
                pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + c] = static_cast<uint8_t>(
                    std::clamp(std::lround(a[(static_cast<size_t>(sy) * w + sx) * 4 + c]), 0L, 255L));
        }
}

void SoftwareRenderer::DrawLine(const DrawItem& item, const Band& band) {
    if (item.points.size() < 2) return;
    Box clip = ClipBox(item);
    clip.y0 = std::max(clip.y0, band.y0), clip.y1 = std::min(clip.y1, band.y1);
    float r = std::max(0.5f, item.width / 2);
    Color c = item.grey ? Greyed(item.color) : item.color;
    const Ink ink = InkOf(c);
    // Each pixel once, even where segments meet.
    float minX = item.points[0].x, maxX = minX, minY = item.points[0].y, maxY = minY;
    for (const Vector2& p : item.points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    int x0 = std::max(clip.x0, static_cast<int>(std::floor(minX - r))),
        x1 = std::min(clip.x1, static_cast<int>(std::ceil(maxX + r)));
    int y0 = std::max(clip.y0, static_cast<int>(std::floor(minY - r))),
        y1 = std::min(clip.y1, static_cast<int>(std::ceil(maxY + r)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vector2 p{x + 0.5f, y + 0.5f};
            for (size_t i = 0; i + 1 < item.points.size(); ++i) {
                Vector2 a = item.points[i], b = item.points[i + 1], ab = b - a;
                float len2 = ab.SqrMagnitude();
                float t = len2 > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0;
                if ((a + ab * t - p).SqrMagnitude() <= r * r) {
                    if (path_ == Path::Plain)
                        Blend(x, y, c, 255);
                    else if (ink.a > 0)
                        Put(PixelPtr(x, y), ink.r, ink.g, ink.b, ink.a);
                    break;
                }
            }
        }
    }
}

bool SoftwareRenderer::SavePng(const std::string& path) {
    return PngWriter::Write(path, width_, height_, pixels_);
}

}  // namespace lf
