#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

RectTransform& RtOf(GameObject* go) {
    return dynamic_cast<RectTransform&>(go->GetTransform());
}

// A vertical list: a 400 x 600 view centred on the screen over a 400 x 2000 content pinned to its top.
class UiScrollRectTest : public test::EngineTest {
  protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> changes;

    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* view = GameObject::CreateWith<RectTransform>("scrList", &canvas->GetTransform());
        RtOf(view).SetSizeDelta({400, 600});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        GameObject* c = GameObject::CreateWith<RectTransform>("Content", &view->GetTransform());
        content = &RtOf(c);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->OnValueChanged().AddListener([this](Vector2 p) { changes.push_back(p); });
    }
    // Drags by `dy` screen pixels (y down) over `frames` frames and lets go.
    void Drag(float dy, int frames) {
        Vector2 at{360, 640};
        Input::InjectPointerDown(at);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Input::InjectPointerMove(at + Vector2{0, dy * i / frames});
            Step();
        }
        Input::InjectPointerUp(at + Vector2{0, dy});
        Step();
    }
};

TEST_F(UiScrollRectTest, AFlickKeepsGoingAndSlowsDown) {
    Step();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    // Finger up: the content moves up, from where the drag began (the first 50 px step crosses the
    // threshold), plus one frame of inertia after the release.
    Drag(-200, 4);
    float released = content->AnchoredPosition().y;
    EXPECT_GT(released, 150);
    EXPECT_LT(released, 200);
    float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 1000);
    Step(10);
    EXPECT_GT(content->AnchoredPosition().y, released + 50);
    EXPECT_LT(scroll->Velocity().y, speed);
    StepSeconds(5);
    EXPECT_EQ(scroll->Velocity().y, 0);
    EXPECT_FALSE(changes.empty());
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(UiScrollRectTest, WithoutInertiaItStopsWhereReleased) {
    scroll->SetInertia(false);
    Step();
    Drag(-200, 4);
    float released = content->AnchoredPosition().y;
    Step(20);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, released);
}

TEST_F(UiScrollRectTest, ElasticPullSpringsBackAndClampedStopsAtTheEdge) {
    for (auto type : {ScrollRect::MovementType::Elastic, ScrollRect::MovementType::Clamped}) {
        SCOPED_TRACE(static_cast<int>(type));
        content->SetAnchoredPosition({0, 0});
        scroll->SetMovementType(type);
        scroll->StopMovement();
        Step();
        // Finger down: pulls the content past its top edge.
        Input::InjectPointerDown({360, 400});
        Step();
        Input::InjectPointerMove({360, 420});
        Step();
        Input::InjectPointerMove({360, 720});
        Step();
        float pulled = -content->AnchoredPosition().y;
        if (type == ScrollRect::MovementType::Elastic) {
            EXPECT_GT(pulled, 10);
            EXPECT_LT(pulled, 300);  // resistance: less than the finger moved
        } else {
            EXPECT_NEAR(pulled, 0, 1e-3f);
        }
        Input::InjectPointerUp({360, 720});
        Step();
        StepSeconds(1);
        EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
    }
}

TEST_F(UiScrollRectTest, NormalizedPositionSetsTheContent) {
    Step();
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 1400, 1e-2f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 700, 1e-2f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.5f, 1e-4f);
}

// A window that grows from nothing scales its list to zero for a frame: the list has no size to keep the
// content in, so the content stays where it is, at the top, while the window grows back.
TEST_F(UiScrollRectTest, AListScaledToNothingKeepsItsContentWhereItIs) {
    Step();
    Transform& list = scroll->GetTransform();
    for (float scale : {0.0f, 0.0f, 0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(scale);
        list.SetLocalScale({scale, scale, scale});
        Step();
        EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
    }
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
}

}  // namespace
}  // namespace lf
