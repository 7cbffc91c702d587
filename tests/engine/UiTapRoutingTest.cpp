/*
 * Plays pointer input through the UI and checks which button gets the click and whether the
 * pointer counts as over the interface. The table test rebuilds a small canvas for each case,
 * injects a press and a release with a frame after each, and compares click counts and the over-UI
 * answer with the row. Counts live in a Scene that the listeners and the probe write through
 * pointers, so it must outlive the frames stepped with it. The other two tests go through
 * Input::TapObject, which finds a button by path, to pin the frame timing of a tap and how click
 * listeners are removed.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// The screen is the 720 x 1280 reference, so canvas units are screen pixels and (360, 640) is the centre.
struct Scene {
    Canvas* canvas = nullptr;
    Button* a = nullptr;  // centred, 200 x 100
    // Stays null unless the case's setup makes one; the loop checks this before attaching a click
    // listener.
    Button* b = nullptr;  // a second button, placed by the case
    int clicksA = 0, clicksB = 0;
    // Kept apart from the clicks because a press can be taken and released without counting as a
    // click, as when the finger ends on the board.
    int downsA = 0, upsA = 0;
};

Canvas* MakeCanvas(const std::string& name, int sortOrder = 0) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    Canvas* c = go->AddComponent<Canvas>();
    c->SetSortOrder(sortOrder);
    return c;
}

// Gives null, not an exception, when the object was made without a RectTransform; callers here use
// the result unchecked.
RectTransform* Rt(Component* c) {
    return dynamic_cast<RectTransform*>(&c->GetTransform());
}

// The position is an offset from the parent's centre, so {0, 0} puts the button in the middle. The
// Image goes on before the Button, so the graphic is already there when the Button is added.
Button* MakeButton(const std::string& name, Transform* parent, Vector2 pos, Vector2 size = {200, 100}) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = dynamic_cast<RectTransform*>(&go->GetTransform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    go->AddComponent<Image>();
    return go->AddComponent<Button>();
}

// Counts down and up on the button it sits on.
class PressProbe : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    // Both pointers must be set before the first frame with input, since the handlers write
    // through them without a null check.
    int* downs = nullptr;
    int* ups = nullptr;
    void OnPointerDown(PointerEventData&) override { ++*downs; }
    void OnPointerUp(PointerEventData&) override { ++*ups; }
};

// One row of the table: how to change the default scene, where the finger goes down and up, and
// what should follow. Rows are filled by position, so a new or moved field means changing them
// all.
struct TapCase {
    const char* name;
    std::function<void(Scene&)> setup;
    Vector2 press;
    Vector2 release;
    int clicksA;
    int clicksB;
    bool overAtPress;
    bool overAtRelease;
};

class UiTapRoutingTest : public test::EngineTest {};

TEST_F(UiTapRoutingTest, TapsGoToTheFrontMostElementThatTakesThem) {
    // Button A covers x 260 to 460 and y 590 to 690, so the centre is inside it, while y 1100 is
    // well clear of it.
    const Vector2 centre{360, 640}, board{360, 1100};
    const TapCase cases[] = {
        {"a button", [](Scene&) {}, centre, centre, 1, 0, true, true},
        {"empty board", [](Scene&) {}, board, board, 0, 0, false, false},
        {"a group that does not take taps lets the tap through to the button behind",
         [](Scene& s) {
             s.b = MakeButton("B", &s.canvas->GetTransform(), {0, 0});
             s.b->GetGameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         centre, centre, 1, 0, true, true},
        {"a group that does not take taps over the board leaves the tap to the board",
         [](Scene& s) { s.a->GetGameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, centre,
         centre, 0, 0, false, false},
        {"a non-interactable group blocks the tap but clicks nothing",
         [](Scene& s) { s.a->GetGameObject().AddComponent<CanvasGroup>()->SetInteractable(false); }, centre,
         centre, 0, 0, true, true},
        {"begun over the interface, ended on the board", [](Scene&) {}, centre, board, 0, 0, true, false},
        {"begun on the board, ended over the interface", [](Scene&) {}, board, centre, 0, 0, false, true},
        {"an inactive element", [](Scene& s) { s.a->GetGameObject().SetActive(false); }, centre, centre, 0, 0,
         false, false},
        {"a disabled button still blocks but does not click", [](Scene& s) { s.a->SetEnabled(false); },
         centre, centre, 0, 0, true, true},
        {"the last sibling is in front",
         [](Scene& s) {
             // B covers x 310 to 510, so x 360 lies in both buttons and only the sibling order
             // decides between them.
             s.b = MakeButton("B", &s.canvas->GetTransform(), {50, 0});
         },
         centre, centre, 0, 1, true, true},
        {"a child graphic passes the tap to its button",
         [](Scene& s) {
             // The icon has a graphic but no click handler of its own, so the click has to be
             // taken by its parent.
             GameObject* icon = GameObject::CreateWith<RectTransform>("Icon", &s.a->GetTransform());
             icon->AddComponent<Image>();
         },
         centre, centre, 1, 0, true, true},
        {"a higher sort order is in front though enabled first",
         [](Scene& s) {
             // B lies exactly over A and its canvas is made later, so A can win only because order
             // 5 outranks order 1.
             s.canvas->SetSortOrder(5);
             Canvas* low = MakeCanvas("Low", 1);
             s.b = MakeButton("B", &low->GetTransform(), {0, 0});
         },
         centre, centre, 1, 0, true, true},
        {"a mask clips the hits of its children",
         [](Scene& s) {
             // The mask covers x 310 to 410. The press at x 440 is inside A, which reaches to 460,
             // but outside the mask, so nothing is hit.
             GameObject* mask = GameObject::CreateWith<RectTransform>("Mask", &s.canvas->GetTransform());
             Rt(mask->GetComponent<RectTransform>())->SetSizeDelta({100, 100});
             mask->AddComponent<RectMask2D>();
             s.a->GetTransform().SetParent(&mask->GetTransform(), false);
         },
         {440, 640},
         {440, 640},
         0,
         0,
         false,
         false},
        {"inside the mask the child still takes the tap",
         [](Scene& s) {
             GameObject* mask = GameObject::CreateWith<RectTransform>("Mask", &s.canvas->GetTransform());
             Rt(mask->GetComponent<RectTransform>())->SetSizeDelta({100, 100});
             mask->AddComponent<RectMask2D>();
             // Same layout as the case before, but x 380 is inside both the mask's 310 to 410 and
             // the button, so the click arrives.
             s.a->GetTransform().SetParent(&mask->GetTransform(), false);
         },
         {380, 640},
         {380, 640},
         1,
         0,
         true,
         true},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the objects of the case before. Their listeners and probe still point into that
        // case's Scene, which is gone by now, so this must come before any frame is stepped.
        Engine::Reset();
        Scene s;
        s.canvas = MakeCanvas("Canvas");
        s.a = MakeButton("A", &s.canvas->GetTransform(), {0, 0});
        s.a->OnClick().AddListener([&s] { ++s.clicksA; });
        auto* probe = s.a->GetGameObject().AddComponent<PressProbe>();
        probe->downs = &s.downsA;
        probe->ups = &s.upsA;
        // Runs once A is fully wired, so a case can disable, reparent or cover it; B's listener
        // has to wait until after this, because setup is what creates B.
        c.setup(s);
        if (s.b) s.b->OnClick().AddListener([&s] { ++s.clicksB; });

        Input::InjectPointerDown(c.press);
        Step();
        EXPECT_EQ(EventSystem::IsPointerOverGameObject(), c.overAtPress);
        // A tap in place gets no move, so it takes two frames; a drag takes a third frame between
        // press and release.
        if (c.release != c.press) {
            Input::InjectPointerMove(c.release);
            Step();
        }
        Input::InjectPointerUp(c.release);
        Step();
        EXPECT_EQ(EventSystem::IsPointerOverGameObject(), c.overAtRelease);
        EXPECT_EQ(s.clicksA, c.clicksA);
        EXPECT_EQ(s.clicksB, c.clicksB);
        // The press taker always hears its release, wherever the finger went.
        EXPECT_EQ(s.upsA, s.downsA);
    }
}

TEST_F(UiTapRoutingTest, PressAndReleaseOfATapLandInTwoFrames) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Start", &canvas->GetTransform(), {0, 0});
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    // Only queues the tap: the first Step delivers the press, the second the release and the
    // click. The ended touch can still be read in the release frame and is gone in the third.
    ASSERT_TRUE(Input::TapObject("Canvas/Start"));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(clicks, 0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::TapObject("Canvas/Missing"));
    EXPECT_TRUE(log.Contains("Canvas/Missing"));
}

TEST_F(UiTapRoutingTest, ListenersGoWithTheirOwnerAndById) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeButton("Start", &canvas->GetTransform(), {0, 0});
    GameObject* window = GameObject::Create("Window");
    int owned = 0, plain = 0;
    // Ties the listener to the window, so destroying the window drops it; the plain listener below
    // has no owner and needs the returned id to be removed.
    button->OnClick().AddListener(*window, [&] { ++owned; });
    int id = button->OnClick().AddListener([&] { ++plain; });
    Input::TapObject("Canvas/Start");
    Step(2);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(plain, 1);
    Destroy(window);
    button->OnClick().RemoveListener(id);
    // Puts a frame between the destroy and the second tap.
    Step();
    Input::TapObject("Canvas/Start");
    Step(2);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(plain, 1);
    // Unchanged counts would also fit listeners that were merely skipped; a count of zero shows
    // both have left the list.
    EXPECT_EQ(button->OnClick().ListenerCount(), 0);
}

}  // namespace
}  // namespace lf
