/*
 * Sets a screen size, lets Init work out the ratios from it, and checks the shape flags and how a
 * bar is moved and scaled on that shape. The size is set before each Init, and one component and
 * one bar serve all cases of a test.
 */
#include "foundation/windows/ScreenFitComponent.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

class ScreenFitComponentTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        fit = lf::GameObject::Create("ComponentMgr")->AddComponent<ScreenFitComponent>();
        bar = &lf::GameObject::Create("TopBar")->GetTransform();
    }
    ScreenFitComponent* fit = nullptr;
    lf::Transform* bar = nullptr;
};

// The shape is height divided by width. Above 2.1 is tall and below 1.45 is squat, both without
// the limit itself, while the pad scale includes 1.45. So 1450 / 1000 gets the pad scale but is
// not squat.
TEST_F(ScreenFitComponentTest, ScreenShapes) {
    struct Case {
        int width, height;
        bool tall, squat, padScale;
        float screenRatio;  // 720 / width
    } cases[] = {
        {1080, 2400, true, false, false, 720.0f / 1080},   // 2.22
        {1080, 1920, false, false, false, 720.0f / 1080},  // 1.78
        {1536, 2048, false, true, true, 720.0f / 1536},    // 1.33
        {1000, 1450, false, false, true, 0.72f},           // exactly 1.45: squat only for the pad scale
        {1000, 1449, false, true, true, 0.72f},
        {1000, 2100, false, false, false, 0.72f},  // exactly 2.1 is not tall
        {1000, 2101, true, false, false, 0.72f},
    };
    for (const Case& c : cases) {
        lf::Screen::SetSize(c.width, c.height);
        fit->Init({720, 1280}, ScalerModel::Width);
        EXPECT_EQ(fit->isHigh(), c.tall) << c.width << " x " << c.height;
        EXPECT_EQ(fit->IsIpad(), c.squat) << c.width << " x " << c.height;
        EXPECT_EQ(ScreenFitComponent::IsWidthScreen(), c.padScale) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(fit->screenRatio, c.screenRatio);
        // The screen height in units of the 720 reference width: 2400 / 1080 * 720 = 1600.
        EXPECT_FLOAT_EQ(fit->ratioHeight, static_cast<float>(c.height) / c.width * 720);

        // TopFit and CenterLess leave the bar alone on other shapes, so values from the last case
        // would otherwise remain.
        bar->SetLocalPosition({0, 500, 0});
        bar->SetLocalScale({1, 1, 1});
        fit->TopFit(bar);
        // Without an offset argument, a tall screen lowers the bar by 36.
        EXPECT_EQ(bar->LocalPosition().y, c.tall ? 464 : 500) << c.width << " x " << c.height;
        fit->CenterLess(bar, 0.8f);
        EXPECT_FLOAT_EQ(bar->LocalScale().x, c.squat ? 0.8f : 1);
        ScreenFitComponent::FitPadScale(bar, 0.9f);
        // FitPadScale replaces the scale and does not multiply it: after 0.8 the result is 0.9,
        // not 0.72.
        EXPECT_FLOAT_EQ(bar->LocalScale().y, c.padScale ? 0.9f : (c.squat ? 0.8f : 1));
    }
}

TEST_F(ScreenFitComponentTest, HeightModelAndMoves) {
    lf::Screen::SetSize(1080, 2400);
    fit->Init({720, 1280}, ScalerModel::Height);
    EXPECT_FLOAT_EQ(fit->screenRatio, 1280.0f / 2400);
    EXPECT_FLOAT_EQ(fit->ratioWidth, 1080.0f / 2400 * 1280);
    EXPECT_FLOAT_EQ(fit->GetRationPos(100), 100 * 1280.0f / 2400);
    // Only x is converted: the full reference width of 720 becomes 1080 / 2400 * 1280 = 576, and y
    // stays 5.
    lf::Vector3 p = fit->GetRationPos(lf::Vector3{720, 5, 1});
    EXPECT_FLOAT_EQ(p.x, 1080.0f / 2400 * 1280);
    EXPECT_FLOAT_EQ(p.y, 5);
    fit->TopFit(bar, 12);
    // A null transform is accepted and leaves the bar as it was.
    fit->TopFit(nullptr, 12);
    fit->CenterLess(nullptr, 2);
    EXPECT_EQ(bar->LocalPosition().y, 12);
    ScreenFitComponent::ChangScale(bar, 3);
    EXPECT_EQ(bar->LocalScale(), (lf::Vector3{3, 3, 3}));
}

}  // namespace
