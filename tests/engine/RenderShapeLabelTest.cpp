// The name a shape drawn for missing art carries: whole, and shrunk until it stays inside the shape.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/backend/FontLibrary.h"
#include "engine/render/backend/SoftwareRenderer.h"

namespace lf {
namespace {

// The renderer with only a shape's label drawn, on pixels left clear, so every pixel with ink is the
// label's.
class LabelOnly : public SoftwareRenderer {
  public:
    LabelOnly() : SoftwareRenderer(kSize, kSize) {}
    static constexpr int kSize = 200;

    void Draw(const std::string& name, int shape, float w, float h) {
        std::fill(pixels_.begin(), pixels_.end(), 0);
        DrawShapeLabel(ShapeLabel(name), shape, w, h, {kSize / 2.0f, kSize / 2.0f}, {0.2f, 0.2f, 0.6f, 1},
                       Box{0, 0, width_, height_});
    }
    bool Ink(int x, int y) const { return (PixelAt(x, y) & 0xFF) != 0; }
};

// Whether pixel (x, y) of the picture lies in `shape` of w x h centred in it.
bool InShape(int shape, int x, int y, float w, float h) {
    const float dx = std::fabs(x + 0.5f - LabelOnly::kSize / 2.0f) / (w / 2),
                dy = std::fabs(y + 0.5f - LabelOnly::kSize / 2.0f) / (h / 2);
    switch (shape) {
        case 1:
            return dx * dx + dy * dy <= 1;
        case 2:
            return dx + dy <= 1;
        default:
            return dx <= 1 && dy <= 1;
    }
}

TEST(RenderShapeLabelTest, TheWholeNameIsShownAfterItsFolders) {
    EXPECT_EQ(SoftwareRenderer::ShapeLabel("ABAtlas/GeneralAtlas/UITitleBackground"), "UITitleBackground");
    EXPECT_EQ(SoftwareRenderer::ShapeLabel("Obs_2_0101"), "Obs_2_0101");
    EXPECT_EQ(SoftwareRenderer::ShapeLabel("图集/障碍物二号"), "障碍物二号");
    EXPECT_EQ(SoftwareRenderer::ShapeLabel("Atlas/"), "");
}

TEST(RenderShapeLabelTest, ALongNameShrinksUntilItStaysInsideItsShape) {
    struct Case {
        const char* name;
        int shape;
        float w, h;
    };
    const Case cases[] = {
        {"Obs_2_0101", 2, 130, 62},        // a flat diamond at the board's edge
        {"Obs_1_0102", 2, 60, 60},         // a small diamond
        {"UITitleBackground", 0, 90, 40},  // a title's rounded square
        {"Obs_1_0101", 1, 62, 62},         // a round obstacle
        {"障碍物二号", 2, 70, 70},         // a Chinese name in a diamond
        {"障碍物二号的底座", 1, 80, 50},   // and a longer one in an ellipse
        {"Road", 0, 64, 64},               // a short name keeps its size
    };
    LabelOnly renderer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.Draw(c.name, c.shape, c.w, c.h);
        int ink = 0, outside = 0, left = LabelOnly::kSize, right = 0;
        for (int y = 0; y < LabelOnly::kSize; ++y)
            for (int x = 0; x < LabelOnly::kSize; ++x) {
                if (!renderer.Ink(x, y)) continue;
                ++ink;
                outside += !InShape(c.shape, x, y, c.w, c.h);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        EXPECT_GT(ink, 0);
        EXPECT_EQ(outside, 0);
        // The whole name spreads over much of the room it has, rather than four letters in the middle.
        float room = 0;
        SoftwareRenderer::ShapeLabelSize(c.shape, c.w, c.h, 0.5f, &room);
        if (FontLibrary::Available() && std::string(c.name).size() > 4) {
            EXPECT_GE(right - left + 1, room * 0.6f);
        }
    }
    // A size for each: no larger than two fifths of the height, smaller where the shape narrows.
    EXPECT_EQ(SoftwareRenderer::ShapeLabelSize(0, 64, 64, 2.0f), 25);
    EXPECT_LT(SoftwareRenderer::ShapeLabelSize(2, 64, 64, 4.0f),
              SoftwareRenderer::ShapeLabelSize(0, 64, 64, 4.0f));
    EXPECT_EQ(SoftwareRenderer::ShapeLabelSize(2, 20, 20, 40.0f), SoftwareRenderer::kMinLabelSize);
}

// Low shapes keep the smallest size, where two fifths of their height is less; a shape too low for a line
// of it inside the margin has no label.
TEST(RenderShapeLabelTest, LowShapesKeepTheSmallestSizeOrHaveNoLabel) {
    struct Case {
        const char* name;
        int shape;
        float w, h;
        int size;
    } cases[] = {
        {"a square 10 high", 0, 60, 10, SoftwareRenderer::kMinLabelSize},
        {"a square 12 high", 0, 60, 12, SoftwareRenderer::kMinLabelSize},
        {"an ellipse 14 high", 1, 60, 14, SoftwareRenderer::kMinLabelSize},
        {"a panel 15 high: two fifths is the smallest size", 3, 60, 15, SoftwareRenderer::kMinLabelSize},
        {"a square 20 high: two fifths", 0, 60, 20, 8},
        {"a square 6 high: no room", 0, 60, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SoftwareRenderer::ShapeLabelSize(c.shape, c.w, c.h, 0.5f), c.size);
    }
}

}  // namespace
}  // namespace lf
