/*
 * Draws the same lists of items through both paths of the software renderer and requires equal
 * pixels over the whole screen. An entry in the case table fills a vector of items with the help
 * of small builders; the test puts them over a noisy backdrop, sorts the list, renders it once by
 * the plain path as the reference and then by the fast path under several settings of threads and
 * bands. Random content comes from fixed seeds, so a failing image can be drawn again. New
 * coverage needs just a new table entry, as the comparison knows nothing about the cases.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/backend/SoftwareRenderer.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// The software renderer's fast path (runs of shape, colours as bytes, opaque pixels copied) against its
// plain path (every pixel tested and blended from floats): the same list must give the same bytes.
constexpr int kW = 320, kH = 240;

// The order of the corners carries the direction of the image: start, along the width, across to
// the far corner, then back along the width. The other quad builders follow the same order.
ScreenQuad Upright(float x, float y, float w, float h) {
    return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

// Turned by `degrees` about its centre.
ScreenQuad Turned(float cx, float cy, float w, float h, float degrees) {
    float c = std::cos(degrees * Mathf::Deg2Rad), s = std::sin(degrees * Mathf::Deg2Rad);
    ScreenQuad q;
    // Measured from the centre, so the turn leaves the centre in place; at 0 degrees the result is
    // an upright quad around it.
    const float corners[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    for (int i = 0; i < 4; ++i)
        q.corners[i] = {cx + corners[i][0] * c - corners[i][1] * s,
                        cy + corners[i][0] * s + corners[i][1] * c};
    return q;
}

// Left and right swapped, as a sprite facing the other way is drawn.
ScreenQuad Mirrored(float x, float y, float w, float h) {
    // Only the x values are exchanged. For x = 10.5 and w = 80 the first corner lies at 90.5 and
    // the width runs back to 10.5.
    return {{{x + w, y}, {x, y}, {x, y + h}, {x + w, y + h}}};
}

// The sprite gets no texture, so the renderer has to choose one of its own shapes by the name.
std::shared_ptr<Sprite> Named(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

// A texture of seeded texels whose alphas take the values where blending changes its way: none, a
// little, half, almost all, all.
std::shared_ptr<Sprite> Art(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    // Full alpha is listed three times, so about three texels in seven are opaque and copied runs
    // do occur among the blended ones.
    const uint8_t alphas[] = {0, 1, 128, 254, 255, 255, 255};
    for (size_t i = 0; i < rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<uint8_t>(rng() % 256);
        rgba[i + 3] = alphas[rng() % std::size(alphas)];
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "art";
    sprite->texture = std::make_shared<Texture>(w, h, std::move(rgba));
    return sprite;
}

// A texture whose texels come in stretches of none, of full and of mixed alphas, a stretch from 1 to 11
// texels long, so that rows of art cross clear and solid runs of every length and place.
std::shared_ptr<Sprite> Patchy(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    const uint8_t mixed[] = {1, 128, 254, 255};
    // The number of texels still to come in the current stretch, and its sort: 0 is clear, 1 is
    // solid, 2 is mixed. Starting at 0 makes the first texel choose a stretch.
    int left = 0, kind = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // The texel that chooses also belongs to the stretch, so a draw of 0 to 10 gives 1 to 11
        // texels. A draw of 2 covers this texel and the next two, then the count is 0 and a new
        // choice is made. Stretches run on over the ends of rows, and two of the same sort may
        // follow each other.
        if (left-- <= 0) left = static_cast<int>(rng() % 11), kind = static_cast<int>(rng() % 3);
        for (int c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<uint8_t>(rng() % 256);
        rgba[i + 3] = kind == 0 ? 0 : kind == 1 ? 255 : mixed[rng() % std::size(mixed)];
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "patchy";
    sprite->texture = std::make_shared<Texture>(w, h, std::move(rgba));
    return sprite;
}

// Leaves the kind at its default, which is how sprites are drawn, both these named shapes and the
// textured art.
DrawItem Shape(const std::string& name, ScreenQuad q, Color color = Color::White()) {
    DrawItem item;
    item.sprite = Named(name);
    item.quad = q;
    item.color = color;
    return item;
}

DrawItem Panel(ScreenQuad q, Color color) {
    DrawItem item;
    item.kind = DrawItem::Kind::Panel;
    item.quad = q;
    item.color = color;
    return item;
}

// The size is what is asked for, not what is sure to be drawn: a line wider than its quad is
// shrunk to fit.
DrawItem Label(const std::string& text, ScreenQuad q, int size, Color color) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.label = text;
    item.quad = q;
    item.fontSize = size;
    item.color = color;
    return item;
}

// Names that the renderer draws as each of its shapes (rounded square, circle, diamond), and a long one.
const char* const kNames[] = {"line", "Base", "Road", "Girl", "Tower/Arrow", "Enemy/Slime", "Obs_1_0101"};

// The name labels a failure. The builder only appends to the vector it is given, and runs once per
// case before anything is drawn, so both paths see the same items.
struct Case {
    const char* name;
    std::function<void(std::vector<DrawItem>&)> build;
};

const Case kCases[] = {
    {"shapes of every kind at fractional places and sizes",
     [](std::vector<DrawItem>& items) {
         const float sizes[][2] = {{2, 2},   {3.4f, 5.1f},    {11.3f, 9.7f},
                                   {24, 24}, {61.25f, 40.5f}, {97.5f, 130}};
         const float offsets[] = {0, 0.25f, 0.5f, 0.77f};
         float x = 0;
         for (const char* name : kNames)
             for (const auto& s : sizes)
                 for (float o : offsets) {
                     // The wrap keeps x below 220, so even the widest shape, 97.5 plus an offset
                     // of 0.77, ends before 320. Shapes cut by the screen's edge are left to the
                     // clipping case.
                     items.push_back(
                         Shape(name, Upright(std::fmod(x, kW - 100) + o, o * 3 + s[1] / 7, s[0], s[1])));
                     // Advances by less than the width once a shape is wider than 10, so larger
                     // neighbours overlap and blend with each other.
                     x += s[0] * 0.7f + 3;
                 }
     }},
    {"panels and shapes in every alpha, greyed or not",
     [](std::vector<DrawItem>& items) {
         // Includes values that are not the ends but become them as bytes: 0.999 * 255 is 254.7,
         // which rounds to 255, and 0.001 * 255 rounds to 0.
         const float alphas[] = {1, 0.999f, 0.7f, 0.5f, 0.02f, 0.001f, 0};
         int i = 0;
         for (float a : alphas)
             for (bool grey : {false, true}) {
                 // Fourteen pairs in two rows of seven. Panels are 60 wide but 44 apart, so each
                 // also covers part of its neighbour.
                 float x = static_cast<float>(i % 7) * 44 + 3.3f, y = static_cast<float>(i / 7) * 70 + 5.6f;
                 DrawItem panel = Panel(Upright(x, y, 60, 50), {0.9f, 0.4f, 0.2f, a});
                 panel.grey = grey;
                 items.push_back(panel);
                 // Starts inside its panel and hangs out below it, from 20.25 to 72.25 against a
                 // height of 50, so one shape blends over both the panel and what lies behind.
                 DrawItem shape = Shape(kNames[i % 3], Upright(x + 10.5f, y + 20.25f, 48, 52), {1, 1, 1, a});
                 shape.grey = grey;
                 items.push_back(shape);
                 ++i;
             }
     }},
    {"clipped by masks, past the screen's edges",
     [](std::vector<DrawItem>& items) {
         // In turn: edges between pixels, a start off the screen, an end past the lower right
         // corner, a width of less than one pixel, and a place wholly to the right of the screen.
         const Rect clips[] = {{10.5f, 12.25f, 80, 60},
                               {-20, -20, 90, 400},
                               {300, 200, 100, 100},
                               {50, 50, 0.4f, 30},
                               {400, 10, 20, 20}};
         int i = 0;
         for (const Rect& clip : clips) {
             for (const char* name : kNames) {
                 // The remainders scatter the items from x = -30 and y = -20 upwards, so some
                 // stick out of the screen as well as out of their clip.
                 DrawItem item = Shape(name, Upright(static_cast<float>(i * 23 % 300) - 30,
                                                     static_cast<float>(i * 17 % 220) - 20, 90, 70));
                 item.clip = true;
                 item.clipRect = clip;
                 items.push_back(item);
                 ++i;
             }
             DrawItem text =
                 Label("Clipped 剪裁", Upright(clip.x - 10, clip.y, 150, 40), 22, {1, 1, 0.5f, 0.8f});
             text.clip = true;
             text.clipRect = clip;
             items.push_back(text);
         }
         // Without a clip of its own, this panel passes the left, right and bottom edges, so only
         // the screen's bounds limit it.
         items.push_back(Panel(Upright(-40.5f, 200.5f, 420, 90), {0.2f, 0.3f, 0.9f, 0.6f}));
     }},
    {"filled images from every origin and amount",
     [](std::vector<DrawItem>& items) {
         // Nothing, a sliver, ordinary parts, almost everything and everything, since the ends and
         // the values beside them are where rounding can decide about a row or column of pixels.
         const float amounts[] = {0, 0.01f, 0.3f, 0.5f, 0.99f, 1};
         const DrawItem::FillMethod methods[] = {DrawItem::FillMethod::Horizontal,
                                                 DrawItem::FillMethod::Vertical,
                                                 DrawItem::FillMethod::Radial360};
         int i = 0;
         for (DrawItem::FillMethod method : methods)
             for (int origin = 0; origin < 4; ++origin)
                 for (float amount : amounts) {
                     DrawItem item = Panel(Upright(static_cast<float>(i % 12) * 26 + 0.3f,
                                                   static_cast<float>(i / 12) * 40 + 0.6f, 30, 36),
                                           {0.1f, 0.8f, 0.3f, i % 2 ? 1.0f : 0.6f});
                     item.fillMethod = method;
                     // Radial fills take origins 0 to 3, straight ones 0 or 1. For these, origins
                     // 2 and 3 repeat 0 and 1 at another place on the screen.
                     item.fillOrigin = method == DrawItem::FillMethod::Radial360 ? origin : origin % 2;
                     // The direction is tied to the origin, so 0 and 2 turn clockwise and 1 and 3
                     // the other way; the remaining combinations are not drawn.
                     item.fillClockwise = origin % 2 == 0;
                     item.fillAmount = amount;
                     items.push_back(item);
                     ++i;
                 }
     }},
    {"art sampled, tinted, greyed and sliced",
     [](std::vector<DrawItem>& items) {
         // White art is copied as it is; a tint whose alpha rounds to none (0.001) draws nothing.
         const Color tints[] = {Color::White(),         {1, 0.5f, 0.25f, 1}, {1, 1, 1, 0.5f},
                                {0.3f, 0.9f, 1, 0.01f}, {1, 1, 1, 0.001f},   {0.5f, 1, 1, 0}};
         int i = 0;
         for (const Color& tint : tints)
             for (bool grey : {false, true})
                 for (bool sliced : {false, true}) {
                     auto sprite = Art(12, 10, static_cast<unsigned>(i + 1));
                     sprite->border[0] = 3, sprite->border[1] = 2, sprite->border[2] = 4,
                     sprite->border[3] = 3;
                     // Every third sprite shows just an 8 by 7 part of its 12 by 10 texture, so
                     // sampling has to respect an inner edge where further texels do exist.
                     if (i % 3 == 0) sprite->textureRect = {2, 1, 8, 7};
                     DrawItem item;
                     item.sprite = sprite;
                     item.quad = Upright(static_cast<float>(i % 8) * 40 + 0.4f,
                                         static_cast<float>(i / 8) * 60 + 2.7f, 37.5f, 55);
                     item.color = tint;
                     item.grey = grey;
                     item.sliced = sliced;
                     items.push_back(item);
                     ++i;
                 }
         // Filled art, mirrored art and art too small for its borders.
         DrawItem filled;
         filled.sprite = Art(9, 9, 99);
         filled.quad = Upright(20.5f, 150, 120, 60);
         filled.fillAmount = 0.45f;
         filled.fillOrigin = 1;
         items.push_back(filled);
         // A copy keeps the sprite and the fill origin of the item above, and points to the same
         // sprite object; only the quad and the amount change.
         DrawItem mirrored = filled;
         mirrored.quad = Mirrored(160.25f, 140, 100, 80);
         mirrored.fillAmount = 1;
         items.push_back(mirrored);
         DrawItem tiny = filled;
         // A sprite of its own comes first, because the border written next would otherwise change
         // the art that the two items above share.
         tiny.sprite = Art(12, 10, 5);
         // The item holds its sprite as const, but the object was created non-const, so writing
         // through the cast is allowed. A border of 30 is larger than both the texture and the
         // quad.
         std::const_pointer_cast<Sprite>(tiny.sprite)->border[0] = 30;
         tiny.sliced = true;
         tiny.fillAmount = 1;
         tiny.quad = Upright(270, 200, 6, 5);
         items.push_back(tiny);
     }},
    {"art with clear and solid stretches, stretched, shrunk, mirrored and tinted",
     [](std::vector<DrawItem>& items) {
         // Untinted, opaque texels are the pixels and clear ones leave them; tinted, a solid texel is no
         // longer opaque under a tint with alpha, and a clear one stays clear.
         const Color tints[] = {Color::White(), {1, 0.5f, 0.25f, 1}, {1, 1, 1, 0.5f}};
         // Against art of 48 by 30 these enlarge, shrink, or do one across and the other down: 23
         // by 61 narrows the rows and stretches the columns.
         const float sizes[][2] = {{64, 40}, {37.5f, 21.25f}, {23, 61}, {5, 3}, {130.5f, 9}};
         int i = 0;
         for (const Color& tint : tints)
             for (const auto& size : sizes)
                 for (bool mirrored : {false, true}) {
                     DrawItem item;
                     item.sprite = Patchy(48, 30, static_cast<unsigned>(i + 7));
                     // The start moves by 0, 0.3, 0.6 or 0.9 of a pixel, so texel edges meet pixel
                     // centres differently. The first row begins at y = -10.6 and is cut by the
                     // top of the screen.
                     const float x = static_cast<float>(i % 5) * 62 + 0.3f * static_cast<float>(i % 4),
                                 y = static_cast<float>(i / 5) * 40 - 10.6f;
                     item.quad =
                         mirrored ? Mirrored(x, y, size[0], size[1]) : Upright(x, y, size[0], size[1]);
                     item.color = tint;
                     // No border is set on this art, so every third item takes the sliced route
                     // with the default borders.
                     item.sliced = i % 3 == 2;
                     items.push_back(item);
                     ++i;
                 }
     }},
    {"turned and mirrored quads",
     [](std::vector<DrawItem>& items) {
         // Besides slanted quads, 90 and 180 give sides that should be straight but come from
         // float sines and cosines, so their corners can be off by a tiny fraction.
         const float angles[] = {0, 17, 45, 90, 180, 271.5f};
         int i = 0;
         for (float angle : angles)
             for (const char* name : {"line", "Base", "Road"}) {
                 items.push_back(Shape(name, Turned(static_cast<float>(i % 6) * 52 + 30,
                                                    static_cast<float>(i / 6) * 70 + 35, 44, 30, angle)));
                 ++i;
             }
         items.push_back(Shape("Road", Mirrored(10.5f, 180, 80, 50)));
         items.push_back(Shape("Base", Mirrored(120.5f, 170, 90, 60), {1, 1, 1, 0.5f}));
         DrawItem art;
         art.sprite = Art(8, 8, 7);
         // Slanted art moves through the texture in both directions along one row of pixels,
         // unlike the upright art in the other cases.
         art.quad = Turned(260, 200, 60, 40, 30);
         items.push_back(art);
     }},
    {"texts in sizes, alignments, outlines and alphas",
     [](std::vector<DrawItem>& items) {
         const TextAlign aligns[] = {TextAlign::UpperLeft, TextAlign::MiddleCenter, TextAlign::LowerRight};
         const int sizes[] = {8, 15, 24, 40};
         int i = 0;
         for (int size : sizes)
             for (TextAlign align : aligns) {
                 DrawItem text = Label(i % 2 ? "Gold 220" : "开始 Start",
                                       Upright(static_cast<float>(i % 3) * 105 + 0.5f,
                                               static_cast<float>(i / 3) * 58 + 0.5f, 100, 50),
                                       size, {1, 0.9f, 0.3f, i % 4 == 3 ? 0.45f : 1.0f});
                 text.align = align;
                 // Three alignments per size make this the centred text of each size, so the
                 // outline is always met with that alignment.
                 if (i % 3 == 1) {
                     text.outlineWidth = 1.5f;
                     text.outlineColor = {0, 0, 0, 0.7f};
                 }
                 text.grey = i % 5 == 4;
                 items.push_back(text);
                 ++i;
             }
         // A line wider than its box is shrunk into it; a text half off the screen.
         items.push_back(
             Label("A line much wider than its little box", Upright(10, 220, 60, 16), 20, Color::White()));
         // Reaches from x = 290 to 350 and from y = -8 to 22, past the right and the top edge.
         items.push_back(Label("Edge", Upright(290, -8, 60, 30), 24, Color::White()));
     }},
    {"one line drawn again: other widths, inks and alphas, over flat and seeded pixels",
     [](std::vector<DrawItem>& items) {
         // A flat panel under half of them, so that blending meets runs of one colour and its edges.
         items.push_back(Panel(Upright(0, 0, kW / 2.0f, kH), {0.3f, 0.6f, 0.9f, 1}));
         const float widths[] = {200, 90, 61.5f, 30, 12};
         // The alpha of 0.003 still rounds to 1 of 255, so this ink is the faintest that draws at
         // all.
         const Color inks[] = {Color::White(), {1, 0.2f, 0.1f, 0.6f}, {0, 0, 0, 0.003f}, {0.5f, 1, 0.5f, 1}};
         int i = 0;
         for (float w : widths)
             for (const Color& ink : inks) {
                 // The text and the font size stay the same throughout, so whatever the renderer
                 // keeps of a line has to serve other widths, inks and outlines without carrying
                 // anything over.
                 DrawItem text = Label("CommonCritHit 暴击",
                                       Upright(static_cast<float>(i % 4) * 78 + 0.5f - w / 4,
                                               static_cast<float>(i / 4) * 44 + 3.25f, w, 30),
                                       18, ink);
                 // Three and four share no factor, so the outline moves to other inks from one
                 // width to the next, and each ink is drawn both with and without it.
                 if (i % 3 == 0) {
                     text.outlineWidth = 1;
                     text.outlineColor = {0.1f, 0.1f, 0.1f, 0.8f};
                 }
                 items.push_back(text);
                 ++i;
             }
         // Labelled shapes of one name, overlapping, opaque and not.
         for (int k = 0; k < 24; ++k)
             items.push_back(Shape("CommonCritHit",
                                   Upright(static_cast<float>(k * 13 % 280), 150.5f + (k % 5) * 9, 40, 40),
                                   {1, 1, 1, k % 4 == 3 ? 0.5f : 1.0f}));
     }},
    {"lines and trails",
     [](std::vector<DrawItem>& items) {
         // Starts below one pixel, where a line covers no pixel fully.
         const float widths[] = {0.5f, 1, 3.5f, 9};
         int i = 0;
         for (float width : widths) {
             DrawItem line;
             line.kind = DrawItem::Kind::Line;
             line.width = width;
             line.color = {0.9f, 0.2f, 0.6f, i % 2 ? 0.5f : 1.0f};
             float y = static_cast<float>(i) * 55 + 10;
             // Three joined segments that enter past the left edge and leave past the right one.
             // The half-opaque lines also compare how the two paths treat the joints.
             line.points = {{-10, y}, {100.5f, y + 30.25f}, {180, y}, {330, y + 50}};
             items.push_back(line);
             ++i;
         }
     }},
    {"items across the edges of bands, and a blur between them",
     [](std::vector<DrawItem>& items) {
         // Bands of 7 and 32 rows: each item below crosses several edges, some starting or ending on one.
         items.push_back(Panel(Upright(3.5f, 6.5f, 140, 60), {0.8f, 0.3f, 0.5f, 0.7f}));
         // Rows 7 to 64: the top lies on an edge of the 7-row bands and the bottom on an edge of
         // the 32-row bands.
         items.push_back(Shape("Base", Upright(150, 7, 64, 57), {1, 1, 1, 0.8f}));
         items.push_back(Shape("Road", Upright(220.25f, 27.75f, 80, 41)));
         DrawItem art;
         art.sprite = Art(11, 13, 21);
         art.quad = Upright(10, 30, 90, 70);
         items.push_back(art);
         DrawItem text = Label("Bands 带", Upright(100, 60, 150, 40), 30, {1, 1, 1, 0.9f});
         text.outlineWidth = 2;
         text.outlineColor = {0, 0, 0.2f, 1};
         items.push_back(text);
         // The blur reads every band's pixels drawn so far; what follows draws over its result.
         DrawItem blur;
         blur.kind = DrawItem::Kind::Blur;
         blur.clip = true;
         // Covers rows 25 to 115, so with bands of 32 rows it spans the edges at 32, 64 and 96.
         blur.clipRect = {20, 25, 200, 90};
         items.push_back(blur);
         items.push_back(Shape("Girl", Turned(200, 130, 70, 50, 33)));
         DrawItem line;
         line.kind = DrawItem::Kind::Line;
         line.width = 5;
         line.color = {0.2f, 0.9f, 0.4f, 0.6f};
         // Begins within the blurred rows and goes on below them, so it draws over blurred and
         // untouched pixels alike.
         line.points = {{5, 95}, {160, 200}, {310, 120}};
         items.push_back(line);
         items.push_back(Label("Gold 999", Upright(0, 190, 200, 45), 26, {1, 0.8f, 0.2f, 1}));
     }},
    {"a seeded crowd of everything",
     [](std::vector<DrawItem>& items) {
         // One generator feeds the whole crowd, so adding or removing a draw changes all the items
         // after it.
         std::mt19937 rng(54);
         auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
         for (int i = 0; i < 300; ++i) {
             ScreenQuad q = Upright(real(-30, kW), real(-30, kH), real(1, 90), real(1, 90));
             DrawItem item;
             switch (rng() % 4) {
                 case 0:
                     item = Shape(kNames[rng() % std::size(kNames)], q, {1, 1, 1, real(0, 1)});
                     break;
                 case 1:
                     item = Panel(q, {real(0, 1), real(0, 1), real(0, 1), rng() % 2 ? 1.0f : real(0, 1)});
                     break;
                 case 2:
                     item.sprite = Art(7, 5, rng());
                     item.quad = q;
                     item.sliced = rng() % 2;
                     break;
                 default:
                     item = Label("x" + std::to_string(rng() % 1000), q, 10 + static_cast<int>(rng() % 20),
                                  Color::White());
             }
             // Decided apart from the kind, as is the clip below, so shapes, panels, art and
             // labels can all meet a partial fill, a clip or both.
             if (rng() % 5 == 0) item.fillAmount = real(0, 1);
             if (rng() % 6 == 0) {
                 item.clip = true;
                 item.clipRect = {real(-10, kW), real(-10, kH), real(0, 120), real(0, 120)};
             }
             items.push_back(item);
         }
     }},
};

class RenderFastPathTest : public test::EngineTest {};

TEST_F(RenderFastPathTest, TheFastPathDrawsTheBytesOfThePlainPath) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Drawn over seeded pixels, so that blending meets every kind of pixel under it.
        DrawList list;
        DrawItem backdrop;
        backdrop.sprite = Art(kW / 4, kH / 4, 1);
        // Art of 80 by 60 texels is stretched four times each way to cover the whole screen.
        backdrop.quad = Upright(0, 0, kW, kH);
        list.Add(backdrop);
        std::vector<DrawItem> items;
        c.build(items);
        for (DrawItem& item : items)
            list.Add(std::move(item));
        // Sorted once, before the first render, and left unchanged afterwards, so a difference can
        // only come from the drawing.
        list.Sort();

        SoftwareRenderer plain(kW, kH);
        plain.SetPath(SoftwareRenderer::Path::Plain);
        // Shows through where the backdrop's texels are clear, so the cleared pixels take part in
        // the comparison too.
        const Color clear{0.1f, 0.15f, 0.2f, 0.5f};
        plain.Render(list, clear);
        // The fast path on one band, and in bands of rows drawn by several threads at once.
        struct Way {
            const char* name;
            int threads, bandRows;
        };
        // Neither 7 nor 32 divides the 240 rows: the last band has 2 rows in one case and 16 in
        // the other.
        const Way ways[] = {{"one band", 1, SoftwareRenderer::kBandRows},
                            {"bands of 7 rows on 4 threads", 4, 7},
                            {"bands of 32 rows on 3 threads", 3, 32}};
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            // A new renderer for each way, so that its first frame starts with nothing kept from
            // the way before.
            SoftwareRenderer fast(kW, kH);
            // Relies on the fast path being the default; if that changed, the test would compare
            // the plain path with itself and pass without checking anything.
            ASSERT_EQ(fast.GetPath(), SoftwareRenderer::Path::Fast);
            fast.SetThreads(way.threads, way.bandRows);
            // Twice: the second frame draws from what the first left in the renderer's caches.
            for (int frame = 0; frame < 2; ++frame) {
                fast.Render(list, clear);
                // The count goes up only where pixels differ, and the first such place in reading
                // order is remembered; -1 stands for none found.
                int differing = 0, firstX = -1, firstY = -1;
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x)
                        if (plain.PixelAt(x, y) != fast.PixelAt(x, y) && differing++ == 0)
                            firstX = x, firstY = y;
                // The message is evaluated only on failure, when a differing pixel has been found,
                // so PixelAt is not called with -1.
                EXPECT_EQ(differing, 0)
                    << "frame " << frame << ", first at (" << firstX << ", " << firstY << "): plain "
                    << std::hex << plain.PixelAt(firstX, firstY) << ", fast " << fast.PixelAt(firstX, firstY);
            }
        }
    }
}

}  // namespace
}  // namespace lf
