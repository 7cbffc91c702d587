/*
 * Draws a small scene with the software renderer at 360 x 640 and checks it as bytes, single
 * pixels and draw items, along with PNG writing and the choice of the main view. SetUp hands the
 * renderer to FrameRenderer and keeps a share of it, so a test builds the scene, calls Step to
 * draw a frame and then reads the pixels back. Screen size, backend and clear colour are set
 * through static calls; the test that resets the engine sets them again before it rebuilds the
 * scene.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/backend/FontLibrary.h"
#include "engine/render/backend/NullRenderer.h"
#include "engine/render/backend/PngWriter.h"
#include "engine/render/backend/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf {
namespace {

// A world object drawn as a sprite without art, one world unit square.
class Marker : public Component, public Drawable {
  public:
    void Submit(DrawList& list, const View& view) override {
        DrawItem item;
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "Tower/Arrow";
        item.sprite = sprite;
        Vector2 c = view.WorldToScreen(GetTransform().Position().XY());
        float h = view.PixelsPerUnit() / 2;
        // Corners run from the top left clockwise, with y growing downwards. At 50 pixels a unit h
        // is 25, so a marker at the origin covers x 155..205 and y 295..345 on this screen.
        item.quad = {{{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}}};
        list.Add(item);
    }

  protected:
    // The render system is handed a bare pointer to this component, so enabling and disabling must
    // stay paired.
    void OnEnable() override { RenderSystem::Register(this); }
    void OnDisable() override { RenderSystem::Unregister(this); }
};

// The cast throws std::bad_cast for an object with a plain Transform, so pass only objects created
// with a RectTransform.
RectTransform& RtOf(GameObject* go) {
    return dynamic_cast<RectTransform&>(go->GetTransform());
}

class RenderScreenshotTest : public test::EngineTest {
  protected:
    // Half of 720 x 1280 each way, which gives the canvas its scale of 0.5; the pixel positions
    // checked below depend on it.
    static constexpr int kW = 360, kH = 640;
    std::shared_ptr<SoftwareRenderer> renderer;

    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(kW, kH);
        renderer = std::make_shared<SoftwareRenderer>(kW, kH);
        FrameRenderer::SetBackend(renderer);
        FrameRenderer::SetClearColor({0.1f, 0.1f, 0.2f, 1});
    }
    void TearDown() override {
        // The screen size is not held by the fixture, so it is put back for the tests that run
        // afterwards.
        Screen::SetSize(720, 1280);
        EngineTest::TearDown();
    }
    // Position and size are in canvas units, measured from the parent's centre with y upwards. The
    // bar at y 600, 80 high, thus lies 40 units below the top edge and fills rows 0..40 of the
    // screen.
    GameObject* Ui(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent->GetTransform());
        RtOf(go).SetSizeDelta(size);
        RtOf(go).SetAnchoredPosition(pos);
        return go;
    }
    // A small fixture scene: a world marker, a panel with an icon, a radial fill and an outlined text.
    void BuildScene() {
        GameObject::Create("Marker")->AddComponent<Marker>();
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>()->SetSortOrder(1);
        GameObject* panel = Ui("Panel", canvas, {0, -400}, {600, 300});
        panel->AddComponent<Image>()->SetColor({0.2f, 0.6f, 0.3f, 1});
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "icon_gold";
        Image* icon = Ui("Icon", panel, {-200, 0}, {120, 120})->AddComponent<Image>();
        icon->SetSprite(sprite);
        Image* cooldown = Ui("Cooldown", panel, {0, 0}, {120, 120})->AddComponent<Image>();
        cooldown->SetType(Image::Type::Filled);
        cooldown->SetFillAmount(0.3f);
        cooldown->SetColor({0, 0, 0, 0.6f});
        GameObject* label = Ui("Label", panel, {150, 0}, {260, 60});
        Text* text = label->AddComponent<Text>();
        text->SetText("开始 Start");
        text->SetFontSize(40);
        text->SetAlignment(TextAnchor::MiddleCenter);
        label->AddComponent<Outline>();
        // A second canvas behind the first.
        GameObject* back = GameObject::CreateWith<RectTransform>("Back");
        // Created last but given the lower order, so the draw order can only come out right if it
        // follows the sort order and not creation.
        back->AddComponent<Canvas>()->SetSortOrder(0);
        Ui("Bar", back, {0, 600}, {720, 80})->AddComponent<Image>()->SetColor({0.8f, 0.3f, 0.3f, 1});
    }
};

TEST_F(RenderScreenshotTest, TwoScreenshotsOfTheSameSceneAreIdentical) {
    BuildScene();
    Step();
    // A copy, since the next Step draws into the same renderer and the first frame is needed for
    // every later comparison.
    std::vector<uint8_t> first = renderer->Pixels();
    std::vector<uint8_t> firstPng = PngWriter::Encode(kW, kH, first);
    Step();
    EXPECT_EQ(renderer->Pixels(), first);
    EXPECT_EQ(PngWriter::Encode(kW, kH, renderer->Pixels()), firstPng);

    // A fresh engine and renderer draw the same bytes again.
    Engine::Reset();
    Screen::SetSize(kW, kH);
    auto again = std::make_shared<SoftwareRenderer>(kW, kH);
    FrameRenderer::SetBackend(again);
    FrameRenderer::SetClearColor({0.1f, 0.1f, 0.2f, 1});
    BuildScene();
    Step();
    EXPECT_EQ(again->Pixels(), first);

    std::filesystem::path path = std::filesystem::temp_directory_path() / "lf_render_test_shot.png";
    ASSERT_TRUE(again->SavePng(path.string()));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!std::getenv("LF_KEEP_SHOT")) std::filesystem::remove(path);
    EXPECT_EQ(bytes, firstPng);
    // The PNG signature (8 bytes) and the whole IHDR chunk (25) take 33 bytes; stopping here on a
    // shorter file keeps the indexing below in range.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(bytes[1], 'P');
    // The width is stored big-endian in bytes 16..19, so 360 ends in 104, with the 1 for 256 in
    // byte 18.
    EXPECT_EQ(bytes[19], kW & 0xFF);  // IHDR width, low byte
}

TEST_F(RenderScreenshotTest, AScreenshotThatCannotBeWrittenNamesTheReason) {
    test::TempDir dir;
    std::ofstream(dir.Path() / "file.txt") << "x";
    std::filesystem::create_directory(dir.Path() / "shot.png");
    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    // Three ways a path can fail: its folder is missing, the target itself is a folder, or its
    // parent is a file.
    const Case cases[] = {
        {dir.Path() / "missing" / "shot.png", "no such folder " + (dir.Path() / "missing").string()},
        {dir.Path() / "shot.png", (dir.Path() / "shot.png").string() + " is a folder"},
        {dir.Path() / "file.txt" / "shot.png",
         (dir.Path() / "file.txt").string() + " is a file, not a folder"},
    };
    // Four bytes a pixel for a 2 x 2 picture, so the pixel data is valid and only the path can
    // make the write fail.
    const std::vector<uint8_t> pixels(4 * 2 * 2, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        // Emptied for each case, so that the one error counted below comes from this write.
        log.Clear();
        EXPECT_EQ(PngWriter::Problem(c.path.string()), c.reason);
        EXPECT_FALSE(PngWriter::Write(c.path.string(), 2, 2, pixels));
        EXPECT_EQ(log.Count("could not be written: " + c.reason, LogType::Error), 1);
    }
    EXPECT_EQ(PngWriter::Problem((dir.Path() / "new.png").string()), "");
    EXPECT_EQ(PngWriter::Problem("here.png"), "");
    EXPECT_TRUE(PngWriter::Write((dir.Path() / "new.png").string(), 2, 2, pixels));
}

TEST_F(RenderScreenshotTest, WhatTheScreenshotShows) {
    BuildScene();
    Step();
    // The canvas is scaled by 0.5 onto the 360 x 640 screen: the panel spans x 30..330, y 445..595.
    uint32_t clear = renderer->PixelAt(5, 100);
    EXPECT_EQ(clear, 0x1A1A33FFu);
    // Row 470 is inside the panel but above the icon, which starts at row 490.
    EXPECT_EQ(renderer->PixelAt(60, 470), 0x33994DFFu);  // panel body (away from its rounded corners)
    EXPECT_EQ(renderer->PixelAt(180, 20), 0xCC4D4DFFu);  // the back canvas's bar
    // The world marker sits at the screen centre in its name's colour.
    Color marker = ColorFromName("Tower/Arrow");
    // Packed as PixelAt returns it: red in the top byte, then green, blue and alpha, each channel
    // rounded to the nearest of 0..255.
    uint32_t expected = (uint32_t(std::lround(marker.r * 255)) << 24) |
                        (uint32_t(std::lround(marker.g * 255)) << 16) |
                        (uint32_t(std::lround(marker.b * 255)) << 8) | 0xFF;
    EXPECT_EQ(renderer->PixelAt(180, 300), expected);
    // A radial fill of 0.3 from the bottom, clockwise, covers the lower left of its square (x 150..210,
    // y 490..550) and leaves the right half.
    EXPECT_NE(renderer->PixelAt(160, 540), renderer->PixelAt(200, 540));
    // 0.3 of a turn is 108 degrees clockwise from the bottom. The left pixel is at 45 degrees and
    // gets darkened; this one is at 315 and keeps the panel's colour.
    EXPECT_EQ(renderer->PixelAt(200, 540), 0x33994DFFu);
    if (FontLibrary::Available()) {
        // The area lies inside the label and right of the cooldown square, which ends at x 210, so
        // any pixel unlike the panel is text or its outline.
        int inked = 0;
        for (int y = 505; y < 535; ++y)
            for (int x = 215; x < 315; ++x)
                inked += renderer->PixelAt(x, y) != 0x33994DFFu;
        EXPECT_GT(inked, 100);
    }

    // Back to front: the world, then the canvases by sort order.
    const auto& items = FrameRenderer::LastList().Items();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().pass, 0);
    // The marker is item 0, so the back canvas's bar comes next, ahead of everything on the front
    // canvas.
    EXPECT_EQ(items[1].color, (Color{0.8f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(items.back().kind, DrawItem::Kind::Text);
}

TEST_F(RenderScreenshotTest, TheMainViewComesFromTheCameraProvider) {
    EXPECT_FLOAT_EQ(FrameRenderer::MainView().orthoSize, 6.4f);
    EXPECT_EQ(FrameRenderer::MainView().screenWidth, kW);
    FrameRenderer::SetMainViewProvider([] {
        View v;
        v.center = {3, 0};
        v.orthoSize = 6.4f;
        v.screenWidth = kW;
        v.screenHeight = kH;
        return std::optional<View>(v);
    });
    EXPECT_FLOAT_EQ(FrameRenderer::MainView().center.x, 3);
    FrameRenderer::SetMainViewProvider([] { return std::optional<View>(); });  // no camera: the default
    EXPECT_FLOAT_EQ(FrameRenderer::MainView().center.x, 0);
    // Removes the provider itself, whereas the one above stayed in place and merely had no view to
    // give.
    FrameRenderer::SetMainViewProvider(nullptr);

    auto null = std::make_shared<NullRenderer>(kW, kH);
    FrameRenderer::SetBackend(null);
    BuildScene();
    Step(2);
    EXPECT_EQ(null->Frames(), 2);
    // The marker, bar, panel, icon, cooldown and label make at least six items, counted even
    // though this backend keeps no picture to save.
    EXPECT_GT(null->LastItemCount(), 4u);
    EXPECT_FALSE(null->SavePng("unused.png"));
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(RenderScreenshotTest, WithoutAProviderTheMainCameraGivesTheView) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->GetTransform().SetPosition({2, 1, -10});
    go->AddComponent<Camera>()->SetOrthographicSize(5);
    View view = FrameRenderer::MainView();
    // The view's centre takes the camera's x and y; its z of -10 has no part in it.
    EXPECT_FLOAT_EQ(view.center.x, 2);
    EXPECT_FLOAT_EQ(view.center.y, 1);
    EXPECT_FLOAT_EQ(view.orthoSize, 5);
    go->SetActive(false);
    // An inactive camera no longer counts, so the default size returns at once, without a Step in
    // between.
    EXPECT_FLOAT_EQ(FrameRenderer::MainView().orthoSize, 6.4f);
}

}  // namespace
}  // namespace lf
