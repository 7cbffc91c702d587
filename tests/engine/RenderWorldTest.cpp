/*
 * These tests build small scenes of cameras, sprites, skeletons and canvases, advance the engine
 * by whole frames, and check what was drawn. Each scene is set up first, then Step runs a frame,
 * and only after that are results read, either from the draw list of the last frame or as pixels.
 * Tests that need only positions, labels and order use a NullRenderer; the blur test needs real
 * pixels and uses a SoftwareRenderer. Screen size, the render backend and the last draw list are
 * reached through static calls, so they are shared state rather than members of the fixture.
 */
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBlur.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend/NullRenderer.h"
#include "engine/render/backend/SoftwareRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// The name given here and the playing animation together form the draw item's label, such as
// "hero:idle", which is how the tests find a figure and see which animation it is in.
std::shared_ptr<const SkeletonData> Hero() {
    return SkeletonData::FromJson(
        nlohmann::json::parse(R"({"animations": {"idle": {"duration": 1}, "attack": {"duration": 0.5}}})"),
        "hero");
}

class RenderWorldTest : public test::EngineTest {
  protected:
    // With a camera of orthographic size 5, a height of 400 pixels spans 10 units, so the expected
    // values below use 40 pixels a unit.
    static constexpr int kW = 200, kH = 400;
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(kW, kH);
    }
    // The screen size is static and would outlast the test, so it is put back before the base
    // class tears down.
    void TearDown() override {
        Screen::SetSize(720, 1280);
        EngineTest::TearDown();
    }
    // The size is half the visible height in world units. The tag is what makes this the camera
    // that Camera::Main finds.
    Camera* MainCamera(Vector3 at, float size) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->GetTransform().SetPosition(at);
        Camera* camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }
    // The first item with this label in the world pass, or (canvas) in a canvas's pass.
    static const DrawItem* Labelled(const std::string& label, bool canvas = false) {
        // The pointer leads into the list of the last frame, so look the item up again after every
        // Step instead of keeping it.
        for (const DrawItem& item : FrameRenderer::LastList().Items())
            if (item.label == label && (item.pass > 0) == canvas) return &item;
        return nullptr;
    }
};

TEST_F(RenderWorldTest, TheCameraMapsWorldToScreenAndBack) {
    Camera* camera = MainCamera({3, -2, -10}, 5);  // 400 pixels for 10 units: 40 a unit
    struct Case {
        Vector3 world;
        Vector2 screen;
    };
    const Case cases[] = {
        {{3, -2, 0}, {100, 200}},   // the camera's centre is the screen's
        {{3, 3, 0}, {100, 0}},      // the top edge, orthographic size above
        {{3, -7, 0}, {100, 400}},   // the bottom edge
        {{0.5f, -2, 0}, {0, 200}},  // the left edge: half of 200 pixels is 2.5 units
        {{4, -1, 7}, {140, 160}},   // y grows downwards on the screen; z is carried
    };
    for (const Case& c : cases) {
        Vector3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        EXPECT_FLOAT_EQ(s.z, c.world.z);
        Vector3 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
    }
    // 100 pixels over 10 units gives 10 a unit. World x 4 lies one unit right of the camera's 3,
    // so it lands at 50 + 10 = 60.
    View v = camera->GetView(100, 100);  // another screen: 10 pixels a unit
    EXPECT_FLOAT_EQ(v.PixelsPerUnit(), 10);
    EXPECT_FLOAT_EQ(v.WorldToScreen({4, -2}).x, 60);
    // A negative size is refused: it is logged once and the earlier value of 5 stays.
    camera->SetOrthographicSize(-1);
    EXPECT_EQ(log.Count("orthographic size"), 1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
}

TEST_F(RenderWorldTest, SkeletonsAreDrawnAsLabelledFiguresInTheWorldAndOnTheCanvas) {
    FrameRenderer::SetBackend(std::make_shared<NullRenderer>(kW, kH));
    MainCamera({0, 0, -10}, 5);
    GameObject* unit = GameObject::Create("unit");
    unit->GetTransform().SetPosition({1, 0, 0});
    auto* board = unit->AddComponent<SkeletonAnimation>();
    board->SetSkeletonData(Hero());
    board->Core().startingAnimation = "idle";
    board->Initialize();

    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", &canvas->GetTransform());
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    GameObject* figure = GameObject::CreateWith<RectTransform>("Figure", &panel->GetTransform());
    dynamic_cast<RectTransform&>(figure->GetTransform()).SetSizeDelta({200, 300});
    auto* ui = figure->AddComponent<SkeletonGraphic>();
    ui->SetSkeletonData(Hero());
    ui->Initialize();
    ui->State()->SetAnimation(0, "attack", false);
    Step();

    const DrawItem* world = Labelled("hero:idle");
    ASSERT_TRUE(world);
    EXPECT_EQ(world->pass, 0);
    // Standing on its position: the feet at (1, 0), 40 pixels a unit, one unit wide, 1.5 high.
    EXPECT_NEAR(world->quad.corners[3].x, 120, 1e-3);
    // Corner 3 is the bottom left and corner 0 the top left. The centre is at 100 + 1 * 40 = 140,
    // less half a unit (20) gives 120; the top is 200 - 1.5 * 40 = 140.
    EXPECT_NEAR(world->quad.corners[3].y, 200, 1e-3);
    EXPECT_NEAR(world->quad.corners[0].y, 140, 1e-3);

    const DrawItem* shown = Labelled("hero:attack", true);
    ASSERT_TRUE(shown);
    EXPECT_GE(shown->pass, 1);
    EXPECT_EQ(shown->kind, DrawItem::Kind::Sprite);
    float width = shown->quad.corners[1].x - shown->quad.corners[0].x;
    EXPECT_GT(width, 0);
    // The point is one pixel inside the figure's top left corner, so an empty result means the
    // graphic takes no hits, not that the ray missed it.
    EXPECT_TRUE(UiSystem::Raycast(shown->quad.corners[0] + Vector2{1, 1}).empty());  // no hits by default

    // Flipping swaps the left and right corners, so corner 1 minus corner 0 keeps its length and
    // changes sign.
    ui->SetFlipX(true);
    // The group sits on the parent panel, so this also checks that its alpha reaches the child
    // figure's colour.
    group->SetAlpha(0.5f);
    ui->State()->SetAnimation(0, "idle", true);
    Step();
    shown = Labelled("hero:idle", true);
    ASSERT_TRUE(shown);
    EXPECT_NEAR(shown->quad.corners[1].x - shown->quad.corners[0].x, -width, 1e-3);  // mirrored
    EXPECT_FLOAT_EQ(shown->color.a, 0.5f);
    group->SetAlpha(0);
    Step();
    // At alpha 0 the figure is left out of the list altogether rather than added as a transparent
    // item.
    EXPECT_FALSE(Labelled("hero:idle", true));  // only the board figure is left
    EXPECT_TRUE(Labelled("hero:idle"));
}

TEST_F(RenderWorldTest, TheBlurSoftensTheBoardOnceAndLeavesCanvasesSharp) {
    auto renderer = std::make_shared<SoftwareRenderer>(kW, kH);
    FrameRenderer::SetBackend(renderer);
    FrameRenderer::SetClearColor({0, 0, 0, 1});
    Camera* main = MainCamera({0, 0, -10}, 5);
    // A white board square, 2 units (80 pixels) wide, centred: its edge runs down x = 60.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Board";
    sprite->texture = std::make_shared<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    sprite->textureRect = {0, 0, 1, 1};
    sprite->size = {2, 2};
    sprite->pixelsPerUnit = 1;
    GameObject::Create("board")->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    Image* bar = GameObject::CreateWith<RectTransform>("Bar", &canvas->GetTransform())->AddComponent<Image>();
    dynamic_cast<RectTransform&>(bar->GetTransform()).SetSizeDelta({720, 80});
    bar->SetColor({1, 0, 0, 1});

    Step();
    // The square covers x 60 to 140 and y 160 to 240. Row 170 crosses it above the red bar, so the
    // two samples lie just inside and just outside its left edge.
    uint32_t sharpInside = renderer->PixelAt(61, 170), sharpOutside = renderer->PixelAt(58, 170);
    EXPECT_EQ(sharpInside, 0xffffffffu);
    EXPECT_EQ(sharpOutside, 0x000000ffu);
    // Taken before any blur exists, to compare with the same pixel afterwards.
    uint32_t barPixel = renderer->PixelAt(100, 200);

    CameraBlur* blur = main->GetGameObject().AddComponent<CameraBlur>();
    EXPECT_FLOAT_EQ(blur->BlurSize(2), 2.2f);
    EXPECT_EQ(blur->ReducedWidth(kW), 100);
    // Both cameras now carry an enabled blur, yet only one may be active, or the board would be
    // blurred twice.
    GameObject* upper = GameObject::Create("Upper Camera");
    upper->AddComponent<Camera>();
    CameraBlur* second = upper->AddComponent<CameraBlur>();
    Step();
    EXPECT_TRUE(blur->Active());
    EXPECT_FALSE(second->Active());
    int blurs = 0;
    for (const DrawItem& item : FrameRenderer::LastList().Items())
        blurs += item.kind == DrawItem::Kind::Blur;
    EXPECT_EQ(blurs, 1);
    uint32_t inside = renderer->PixelAt(61, 170), outside = renderer->PixelAt(58, 170);
    // Pixels are packed with red in the top byte, so the shift reads red: white has lost some of
    // it and black has gained some.
    EXPECT_LT(inside >> 24, 255u);  // the edge is soft on both sides
    EXPECT_GT(outside >> 24, 0u);
    EXPECT_EQ(renderer->PixelAt(100, 200), barPixel);  // the canvas is drawn after, sharp

    // The change shows only after the next Step. With both blurs off, the pixel must return
    // exactly to its sharp value.
    blur->useBlur = false;  // the next one takes over
    Step();
    EXPECT_TRUE(second->Active());
    second->useBlur = false;
    Step();
    EXPECT_EQ(renderer->PixelAt(61, 170), sharpInside);
}

TEST_F(RenderWorldTest, ACameraDrawsItsLayersIntoATextureThatAnImageShows) {
    FrameRenderer::SetBackend(std::make_shared<NullRenderer>(kW, kH));
    // GetMask looks layers up by name, so the name is defined before the masks are built.
    LayerMask::Define(8, "Preview");
    MainCamera({0, 0, -10}, 5)->SetCullingMask(~LayerMask::GetMask({"Preview"}));
    auto texture = std::make_shared<RenderTexture>(32, 16, "MapView");

    GameObject* model = GameObject::Create("box");
    model->SetLayer(8);
    model->GetTransform().SetPosition({100, 0, 0});
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "box";
    model->AddComponent<SpriteRenderer>()->SetSprite(sprite);

    GameObject* cam = GameObject::Create("Preview Camera");
    cam->GetTransform().SetPosition({100, 0, -10});
    Camera* preview = cam->AddComponent<Camera>();
    // 16 pixels for 2 units is 8 a unit, so the texture shows 4 by 2 units around x = 100 and the
    // box falls on its centre, pixel (16, 8).
    preview->SetOrthographicSize(1);
    preview->SetCullingMask(LayerMask::GetMask({"Preview"}));
    preview->SetBackgroundColor({0, 0, 1, 1});
    preview->SetTargetTexture(texture);
    // The preview camera is enabled but untagged, so it must not become the main one.
    EXPECT_NE(Camera::Main(), preview);

    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    Image* image =
        GameObject::CreateWith<RectTransform>("Raw", &canvas->GetTransform())->AddComponent<Image>();
    image->SetSprite(texture->AsSprite());

    Step(2);
    // The camera renders its target once a frame, so two steps give two.
    EXPECT_EQ(texture->FramesRendered(), 2);
    EXPECT_EQ(texture->PixelAt(0, 0), 0x0000ffffu);   // the background colour at the corner
    EXPECT_NE(texture->PixelAt(16, 8), 0x0000ffffu);  // the model in the middle
    EXPECT_EQ(texture->PixelAt(40, 8), 0u);           // outside
    // Pass 0 is the world pass; the image is recognised by sharing the render texture's own
    // texture object.
    bool boxOnScreen = false, textureShown = false;
    for (const DrawItem& item : FrameRenderer::LastList().Items()) {
        boxOnScreen |= item.pass == 0 && item.label == "box";
        textureShown |= item.sprite && item.sprite->texture == texture->GetTexture();
    }
    EXPECT_FALSE(boxOnScreen);  // culled from the main camera
    EXPECT_TRUE(textureShown);

    // A disabled camera stops filling its texture, so the count stays at 2 although another frame
    // runs.
    preview->SetEnabled(false);
    Step();
    EXPECT_EQ(texture->FramesRendered(), 2);
}

}  // namespace
}  // namespace lf
