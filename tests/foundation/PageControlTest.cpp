#include "foundation/widgets/PageControl.h"

#include <climits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/widgets/InputUIScene.h"
#include "tests/support/EngineTest.h"

namespace {

using lf::GameObject;
using lf::RectTransform;
using lf::Vector2;

RectTransform& RtOf(GameObject* go) {
    return dynamic_cast<RectTransform&>(go->GetTransform());
}

// The main panel: a strip of five 720-wide pages, a button in the middle and the touch catcher in front
// of everything, as the menu has them.
class PageControlTest : public lf::test::EngineTest {
  protected:
    PageControl* pager = nullptr;
    InputUIScene* catcher = nullptr;
    RectTransform* strip = nullptr;
    int clicks = 0;
    std::vector<int> entered;

    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<lf::Canvas>();
        GameObject* panel = GameObject::CreateWith<RectTransform>("MainPanel", &canvas->GetTransform());
        RtOf(panel).Stretch();
        GameObject* s = GameObject::CreateWith<RectTransform>("Strip", &panel->GetTransform());
        strip = &RtOf(s);
        for (int i = 0; i < 5; ++i)
            GameObject::CreateWith<RectTransform>("Page" + std::to_string(i), strip);
        GameObject* b = GameObject::CreateWith<RectTransform>("btnPlay", &panel->GetTransform());
        RtOf(b).SetSizeDelta({300, 120});
        b->AddComponent<lf::Image>();
        b->AddComponent<lf::Button>()->OnClick().AddListener([this] { ++clicks; });
        GameObject* c = GameObject::CreateWith<RectTransform>("InputUIScene", &panel->GetTransform());
        RtOf(c).Stretch();
        c->AddComponent<lf::Image>();
        catcher = c->AddComponent<InputUIScene>();
        pager = panel->AddComponent<PageControl>();
        pager->rect = strip;
        catcher->page = pager;
        for (int page = -2; page <= 2; ++page)
            pager->SetActions(page, [this, page] { entered.push_back(page); });
        pager->SetBaseData(720);
        pager->SetOriginalStatus();
        Step();
    }

    float StripX() const { return strip->LocalPosition().x; }

    // A horizontal drag from `from` by `dx` pixels in 12-pixel frames; the release comes `last` pixels
    // farther in its own frame (0: released where the finger rested).
    void Swipe(Vector2 from, float dx, float last) {
        lf::Input::InjectPointerDown(from);
        Step();
        float sign = dx > 0 ? 1.0f : -1.0f;
        int steps = static_cast<int>(std::fabs(dx) / 12);
        for (int i = 1; i <= steps; ++i) {
            lf::Input::InjectPointerMove(from + Vector2{sign * 12.0f * static_cast<float>(i), 0});
            Step();
        }
        lf::Input::InjectPointerUp(from + Vector2{sign * (12.0f * static_cast<float>(steps) + last), 0});
        Step();
    }
};

TEST_F(PageControlTest, FivePagesAreLaidOutAroundPageZero) {
    EXPECT_EQ(pager->GetPageMaxAndMinIndex(), std::make_pair(-2, 2));
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(strip->GetChild(i)->LocalPosition().x, 720.0f * static_cast<float>(i - 2));
    // Four pages reach one page less to the right.
    lf::Destroy(&strip->GetChild(4)->GetGameObject());
    Step();
    EXPECT_EQ(pager->GetPageMaxAndMinIndex(), std::make_pair(-2, 1));
}

TEST_F(PageControlTest, AFlickAtEitherEdgeIsRefusedAndSpringsBack) {
    struct Case {
        int edge;
        float dx;
        const char* line;
    } cases[] = {{2, -120, "最右了"}, {-2, 120, "最左了"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        pager->SetPage(c.edge);
        StepSeconds(0.4);
        ASSERT_EQ(pager->currIndex, c.edge);
        ASSERT_FLOAT_EQ(StripX(), -720.0f * static_cast<float>(c.edge));
        entered.clear();
        log.Clear();
        Swipe({360, 300}, c.dx, 40);  // a flick towards the missing page
        EXPECT_EQ(log.Count(c.line), 1);
        EXPECT_EQ(pager->currIndex, c.edge);
        EXPECT_TRUE(entered.empty());
        EXPECT_EQ(pager->lastD, Dir::None);
        StepSeconds(0.4);
        EXPECT_FLOAT_EQ(StripX(), -720.0f * static_cast<float>(c.edge));
        EXPECT_FALSE(pager->Move(c.dx < 0 ? Dir::Left : Dir::Right));
    }
}

TEST_F(PageControlTest, ASlowFortyPercentDragSpringsBackOnGameTime) {
    Swipe({100, 300}, 0.4f * 720, 0);
    // The preview followed the finger to 40 % of the page; the release was too slow and too short.
    EXPECT_EQ(pager->currIndex, 0);
    EXPECT_EQ(pager->lastD, Dir::None);
    float released = StripX();
    EXPECT_GT(released, 270);
    EXPECT_LE(released, 0.4f * 720);
    // Paused, the strip stands still.
    SetTimeScale(0);
    Step(20);
    EXPECT_FLOAT_EQ(StripX(), released);
    SetTimeScale(1);
    // 0.7 of a page per second: about 0.57 s from 0.4.
    StepSeconds(0.5);
    EXPECT_GT(StripX(), 0);
    EXPECT_LT(StripX(), 60);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(StripX(), 0);
    EXPECT_EQ(pager->skePercent, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PageControlTest, ThirtyPixelsInTheLastFrameFlipThePage) {
    Swipe({100, 300}, 0.4f * 720, 30);
    // The finger moved right: the previous page comes, counted at once and entered.
    EXPECT_EQ(pager->currIndex, -1);
    EXPECT_EQ(entered, std::vector<int>{-1});
    EXPECT_EQ(pager->isMoving, 1);
    StepSeconds(0.3);
    EXPECT_EQ(pager->isMoving, 1);
    StepSeconds(0.06);
    EXPECT_EQ(pager->isMoving, 0);
    EXPECT_FLOAT_EQ(StripX(), 720);
    EXPECT_FLOAT_EQ(pager->tempRectPos.x, 720);
    // 25 pixels is not yet a flick.
    Swipe({100, 300}, -0.3f * 720, 25);
    EXPECT_EQ(pager->currIndex, -1);
}

TEST_F(PageControlTest, OnlyATapOfUnderTenPixelsClicksTheButtonUnderneath) {
    struct Case {
        float moved;
        int clicks;
    } cases[] = {{0, 1}, {9, 1}, {12, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        clicks = 0;
        Vector2 at{360, 640};  // on the button, behind the catcher
        lf::Input::InjectPointerDown(at);
        Step();
        EXPECT_EQ(catcher->btn.Get(), pager->GetGameObject()
                                          .GetTransform()
                                          .Find("btnPlay")
                                          ->GetGameObject()
                                          .GetComponent<lf::Button>());
        lf::Input::InjectPointerMove(at + Vector2{c.moved, 0});
        Step();
        lf::Input::InjectPointerUp(at + Vector2{c.moved, 0});
        Step();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(catcher->btn);
        StepSeconds(0.3);
        EXPECT_EQ(pager->currIndex, 0);
    }
}

TEST_F(PageControlTest, SetPageWithNoneGoesToTheFirstPageAndCompletesARunningMove) {
    pager->SetPage(1);
    Step(3);
    EXPECT_EQ(pager->isMoving, 1);
    pager->SetSkewing(Dir::Right, 0.5f);  // ignored while a page move runs
    EXPECT_EQ(pager->lastD, Dir::None);
    pager->SetPage(INT_MIN);
    // The running move was completed first.
    EXPECT_EQ(pager->currIndex, 1);
    StepSeconds(0.36);
    EXPECT_EQ(pager->currIndex, -2);
    EXPECT_FLOAT_EQ(StripX(), 1440);
    EXPECT_EQ(entered, (std::vector<int>{1, -2}));
}

}  // namespace

namespace {

// The same panel with a list in the middle of the first page: a mostly vertical drag scrolls it, a
// mostly sideways one previews the page.
class PageControlListTest : public PageControlTest {
  protected:
    lf::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        PageControlTest::SetUp();
        GameObject* list = GameObject::CreateWith<RectTransform>("scrTasks", strip->GetChild(2));
        RtOf(list).SetSizeDelta({600, 400});
        RtOf(list).SetAnchoredPosition({0, 300});  // above the button, on the screen's upper half
        list->AddComponent<lf::Image>();
        GameObject* c = GameObject::CreateWith<RectTransform>("Content", &list->GetTransform());
        content = &RtOf(c);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        scroll = list->AddComponent<lf::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        Step();
    }
    void Drag(Vector2 from, Vector2 by, int frames) {
        lf::Input::InjectPointerDown(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            lf::Input::InjectPointerMove(from + by * (static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        lf::Input::InjectPointerUp(from + by);
        Step();
    }
};

TEST_F(PageControlListTest, MostlyUpScrollsTheListAndMostlySidewaysMovesThePage) {
    Vector2 onList{360, 340};
    Drag(onList, {-20, -200}, 5);
    EXPECT_FALSE(scroll->Dragging());  // the list got its drag end
    float released = content->AnchoredPosition().y;
    EXPECT_GT(released, 100);
    EXPECT_GT(scroll->Velocity().y, 0);  // inertia on: it keeps going
    Step(5);
    EXPECT_GT(content->AnchoredPosition().y, released);
    EXPECT_FLOAT_EQ(StripX(), 0);
    scroll->StopMovement();
    Step();

    float before = content->AnchoredPosition().y;
    Drag(onList, {200, 30}, 5);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, before);
    EXPECT_GT(StripX(), 150);  // the page followed the finger and now springs back
    EXPECT_EQ(pager->currIndex, 0);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(StripX(), 0);
}

}  // namespace
