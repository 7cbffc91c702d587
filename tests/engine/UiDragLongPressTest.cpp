/*
 * Injects a finger going down, moving and lifting, and checks which pointer events reach the
 * element under it and in what order. A recorder writes each event as a word, and the tests
 * compare the joined words with an expected line. Input is injected first and takes effect in the
 * next Step, so each phase of a gesture gets a frame of its own. The tests pin down the drag
 * threshold, the long press on real time and how the two affect the click, and finally a button
 * inside a parent that takes drags.
 */
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// Records every pointer event it takes, in order.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public ILongPressHandler {
  public:
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    void OnLongPress(PointerEventData&) override { events.push_back("long"); }
};

class UiDragLongPressTest : public test::EngineTest {
  protected:
    Recorder* MakeTarget() {
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* go = GameObject::CreateWith<RectTransform>("Pad", &canvas->GetTransform());
        // Large enough that the moves in these tests, at most 60 pixels from the centre, stay on
        // the pad; the finger therefore always lifts over it.
        dynamic_cast<RectTransform&>(go->GetTransform()).SetSizeDelta({400, 400});
        go->AddComponent<Image>();
        return go->AddComponent<Recorder>();
    }
    // Joins with single spaces and none at the ends, so the result can be compared with a literal.
    std::string Joined(const Recorder& r) {
        std::string s;
        for (const std::string& e : r.events)
            s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

// An object that takes both the press and the drag still gets its click when the finger comes up over
// it (a touch catcher decides itself how far is too far); a long press is what suppresses the click.
TEST_F(UiDragLongPressTest, DragBeginsAtTheThreshold) {
    struct Case {
        float move;
        int screenHeight;
        const char* expected;
    };
    // The threshold is 10 reference pixels: 10 screen pixels at 1280 high, 15 at 1920.
    const Case cases[] = {
        {9.9f, 1280, "down up click"},
        {10, 1280, "down begin drag up click end"},
        {14.9f, 1920, "down up click"},
        {15, 1920, "down begin drag up click end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move << " px at height " << c.screenHeight);
        Engine::Reset();
        // Keeps the screen at 9 to 16, so 1280 gives a width of 720 and 1920 gives 1080. The size
        // is set before the canvas is made.
        Screen::SetSize(c.screenHeight * 9 / 16, c.screenHeight);
        Recorder* r = MakeTarget();
        // Half the width and half the height: 9 / 32 of the height is half of 9 / 16.
        Vector2 centre{c.screenHeight * 9 / 32.0f, c.screenHeight / 2.0f};
        Input::InjectPointerDown(centre);
        Step();
        // One move covers the whole distance, so "begin" and the first "drag" arrive in the same
        // frame.
        Input::InjectPointerMove(centre + Vector2{0, c.move});
        Step();
        Input::InjectPointerUp(centre + Vector2{0, c.move});
        Step();
        EXPECT_EQ(Joined(*r), c.expected);
    }
    // The other tests treat 360, 640 as the centre of the screen, which holds only at this size.
    Screen::SetSize(720, 1280);
}

TEST_F(UiDragLongPressTest, DragMovesAreSentEveryFrameTheFingerMoves) {
    Recorder* r = MakeTarget();
    Input::InjectPointerDown({360, 640});
    Step();
    for (int i = 1; i <= 3; ++i) {
        // The first move of 20 pixels is already past the threshold and brings both "begin" and
        // "drag"; the next two bring one "drag" each.
        Input::InjectPointerMove({360, 640 + 20.0f * i});
        Step();
    }
    Step();  // still: no drag event
    Input::InjectPointerUp({360, 700});
    Step();
    EXPECT_EQ(Joined(*r), "down begin drag drag drag up click end");
}

TEST_F(UiDragLongPressTest, LongPressOnRealTimeSuppressesTheClick) {
    struct Case {
        double held;
        float timeScale;
        const char* expected;
    };
    // 0.5 s of real time; a frame is 0.02 s, the press lands in the first frame.
    const Case cases[] = {
        {0.48, 1, "down up click"},
        {0.50, 1, "down long up"},
        {0.50, 0, "down long up"},  // paused game: still real time
        {0.48, 0, "down up click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " s at scale " << c.timeScale);
        Engine::Reset();
        // Comes after the reset and before the press, so the whole hold runs at the case's scale.
        SetTimeScale(c.timeScale);
        Recorder* r = MakeTarget();
        Input::InjectPointerDown({360, 640});
        Step();
        StepSeconds(c.held);
        Input::InjectPointerUp({360, 640});
        Step();
        EXPECT_EQ(Joined(*r), c.expected);
    }
}

TEST_F(UiDragLongPressTest, MovingAwayCancelsTheLongPress) {
    Recorder* r = MakeTarget();
    Input::InjectPointerDown({360, 640});
    Step();
    // 60 pixels are far past the threshold, so this becomes a drag. The finger then rests for 1 s,
    // twice the long press time, and no "long" may appear.
    Input::InjectPointerMove({360, 700});
    StepSeconds(1.0);
    Input::InjectPointerUp({360, 700});
    Step();
    EXPECT_EQ(Joined(*r), "down begin drag up click end");
}

// A button inside something that drags (a list) loses the tap once the finger drags.
class DragCatcher : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    // Only drags are handled here, not presses, so the press can go to the button while the drag
    // goes to this parent.
    int begins = 0;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {}
};

TEST_F(UiDragLongPressTest, AButtonInADraggedListIsReleasedWithoutAClick) {
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* list = GameObject::CreateWith<RectTransform>("List", &canvas->GetTransform());
    dynamic_cast<RectTransform&>(list->GetTransform()).SetSizeDelta({600, 800});
    auto* catcher = list->AddComponent<DragCatcher>();
    GameObject* go = GameObject::CreateWith<RectTransform>("Item", &list->GetTransform());
    // The item has the image and the list has none, so the finger lands on the item and the drag
    // has to find its way up to the list.
    go->AddComponent<Image>();
    Button* button = go->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });

    // 6 pixels stay under the threshold of 10 and give a click. 12 pixels start a drag on the
    // list, which takes the press away from the button.
    for (float move : {6.0f, 12.0f}) {
        Input::InjectPointerDown({360, 640});
        Step();
        EXPECT_TRUE(button->IsPressed());
        Input::InjectPointerMove({360, 640 + move});
        Step();
        Input::InjectPointerUp({360, 640 + move});
        Step();
        // The button must be let go either way, by the click or by the drag; otherwise it would
        // stay pressed after the list was scrolled.
        EXPECT_FALSE(button->IsPressed());
    }
    // The one click comes from the first pass and the one drag from the second.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(catcher->begins, 1);
}

}  // namespace
}  // namespace lf
