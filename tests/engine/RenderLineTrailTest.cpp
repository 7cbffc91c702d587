#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/backend/NullRenderer.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// Frames drawn through the default view (orthographic size 6.4 on 720 x 1280: 100 pixels a unit).
class RenderLineTrailTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        FrameRenderer::SetBackend(std::make_shared<NullRenderer>(720, 1280));
    }
    static std::vector<DrawItem> Lines() {
        std::vector<DrawItem> out;
        for (const DrawItem& item : FrameRenderer::LastList().Items())
            if (item.kind == DrawItem::Kind::Line) out.push_back(item);
        return out;
    }
};

TEST_F(RenderLineTrailTest, ALineDrawsEachSegmentInScreenPixels) {
    GameObject* go = GameObject::Create("beam");
    go->GetTransform().SetPosition({1, 0, 0});
    LineRenderer* line = go->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {2, 1, 0});
    line->SetStartWidth(0.1f);
    line->SetEndWidth(0.3f);
    line->SetStartColor({1, 0, 0, 1});
    line->SetEndColor({0, 0, 1, 1});
    line->SetPosition(2, {9, 9, 9});  // out of range
    EXPECT_EQ(log.Count("no point 2"), 1);
    Step();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].points[0].x, 360);
    EXPECT_FLOAT_EQ(lines[0].points[0].y, 640);
    EXPECT_FLOAT_EQ(lines[0].points[1].x, 560);
    EXPECT_FLOAT_EQ(lines[0].points[1].y, 540);
    EXPECT_NEAR(lines[0].width, 20, 1e-3);  // the width at the middle, 0.2 units
    EXPECT_NEAR(lines[0].color.r, 0.5f, 1e-5);

    line->SetUseWorldSpace(false);  // now the points follow the object
    line->SetPositionCount(3);      // the new point is at the object's origin
    Step();
    lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].points[0].x, 460);
    EXPECT_FLOAT_EQ(lines[1].points[1].x, 460);

    line->SetPositionCount(1);
    Step();
    EXPECT_TRUE(Lines().empty());
}

TEST_F(RenderLineTrailTest, TrailPointsExpireOnGameTime) {
    // A point made at frame f (game time 0.1 f) lives 0.3 s: it is there in the late update of frame f + 2
    // and gone in that of frame f + 3; at time scale 0 it stays.
    struct Case {
        const char* name;
        int frames;   // of 0.1 s, moving 1 unit a frame
        float scale;  // time scale of the last `paused` frames
        int paused;   // frames that do not move at the end
        int points;   // kept points after them
        float oldestX;
    };
    const Case cases[] = {
        {"one frame after the start", 1, 1, 0, 1, 1},
        {"the first point at its last frame", 3, 1, 0, 3, 1},
        {"the first point at its end", 4, 1, 0, 3, 2},
        {"still, at normal speed", 4, 1, 2, 1, 4},  // nothing new is added while it stands still
        {"still and paused", 4, 0, 5, 3, 2},
        {"a still object keeps one fresh point", 4, 1, 4, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        FrameRenderer::SetBackend(std::make_shared<NullRenderer>(720, 1280));
        GameObject* go = GameObject::Create("bullet");
        TrailRenderer* trail = go->AddComponent<TrailRenderer>();
        trail->SetTime(0.3f);
        for (int f = 1; f <= c.frames; ++f) {
            go->GetTransform().SetPosition({static_cast<float>(f), 0, 0});
            Step(1, 0.1);
        }
        SetTimeScale(c.scale);
        Step(c.paused, 0.1);
        ASSERT_EQ(trail->PositionCount(), c.points);
        if (c.points > 0) {
            EXPECT_FLOAT_EQ(trail->GetPosition(0).x, c.oldestX);
        }
    }
}

TEST_F(RenderLineTrailTest, TrailEmitsFarEnoughPointsDrawsFromTheHeadAndClears) {
    GameObject* go = GameObject::Create("bullet");
    TrailRenderer* trail = go->AddComponent<TrailRenderer>();
    trail->SetMinVertexDistance(0.5f);
    trail->SetStartWidth(0.2f);
    trail->SetEndWidth(0);
    const float xs[] = {0, 0.2f, 0.6f, 1.2f};  // 0.2 is too near the first point
    for (float x : xs) {
        go->GetTransform().SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_EQ(trail->PositionCount(), 3);
    go->GetTransform().SetPosition({1.5f, 0, 0});  // drawn from here, though no point is made yet
    Step();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(lines[0].points[0].x, 510);
    EXPECT_GT(lines[0].width, lines[2].width);

    trail->SetEmitting(false);
    go->GetTransform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(trail->PositionCount(), 3);
    EXPECT_EQ(Lines().size(), 2u);  // only the kept points

    trail->Clear();
    Step();
    EXPECT_EQ(trail->PositionCount(), 0);
    EXPECT_TRUE(Lines().empty());

    trail->SetEmitting(true);
    Step(3);
    EXPECT_EQ(trail->PositionCount(), 1);
    go->SetActive(false);  // a pooled bullet put away starts afresh
    go->SetActive(true);
    EXPECT_EQ(trail->PositionCount(), 0);
}

}  // namespace
}  // namespace lf
