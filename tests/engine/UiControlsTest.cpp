/*
 * Drives toggles, buttons and scroll lists through injected input and compares the resulting
 * state, tint or position. The fixture puts a canvas in place before each test, and controls are
 * added under it as squares of 100 by 100, placed by their offset from the centre of the 720 by
 * 1280 screen. A tap goes in by object path and takes effect over the following frames. Two tests
 * go further: one follows a point between world, screen and local space, the other checks that a
 * copied window does not refer back to its template.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// Casting to a reference throws std::bad_cast if the object was made with a plain Transform.
RectTransform& RtOf(GameObject* go) {
    return dynamic_cast<RectTransform&>(go->GetTransform());
}

class UiControlsTest : public test::EngineTest {
  protected:
    GameObject* canvas = nullptr;
    void SetUp() override {
        // The base set-up has to come first, since the canvas is created in the engine it
        // prepares.
        EngineTest::SetUp();
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
    }
    template <class T>
    T* Control(const char* name, Vector2 pos) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, &canvas->GetTransform());
        RtOf(go).SetSizeDelta({100, 100});
        RtOf(go).SetAnchoredPosition(pos);
        // The Image goes on before the control. The button test counts on TargetGraphic being set
        // without assigning one itself.
        go->AddComponent<Image>();
        return go->AddComponent<T>();
    }
    void Tap(const char* path) {
        // ASSERT in a helper leaves only the helper: after a failed tap the calling test still
        // carries on.
        ASSERT_TRUE(Input::TapObject(path));
        Step(2);
    }
};

TEST_F(UiControlsTest, TogglesInAGroupKeepOneOn) {
    ToggleGroup* group = canvas->AddComponent<ToggleGroup>();
    Toggle* a = Control<Toggle>("A", {-200, 0});
    Toggle* b = Control<Toggle>("B", {0, 0});
    Toggle* c = Control<Toggle>("C", {200, 0});
    std::vector<bool> changesOfB;
    b->OnValueChanged().AddListener([&](bool on) { changesOfB.push_back(on); });
    a->SetGroup(group);
    // Switched off without notice because the listener is already attached; otherwise changesOfB
    // would begin with an extra false. B and C are off before they join, so A is the only one on
    // in the group.
    b->SetIsOnWithoutNotify(false);
    b->SetGroup(group);
    c->SetIsOn(false);
    c->SetGroup(group);
    // Turning B on makes the group turn A off.
    Tap("Canvas/B");
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    Tap("Canvas/B");  // the last one on stays on
    EXPECT_TRUE(b->IsOn());
    group->SetAllowSwitchOff(true);
    Tap("Canvas/B");
    EXPECT_FALSE(group->AnyTogglesOn());
    // Three taps but two changes: the second tap, refused by the group, does not notify.
    EXPECT_EQ(changesOfB, (std::vector<bool>{true, false}));
    // Without a group a tap flips it.
    Toggle* solo = Control<Toggle>("Solo", {0, 300});
    // A new toggle starts on, so one tap turns it off.
    Tap("Canvas/Solo");
    EXPECT_FALSE(solo->IsOn());
}

TEST_F(UiControlsTest, AButtonTintsWhilePressedAndWhenNotInteractable) {
    Button* button = Control<Button>("Btn", {0, 0});
    Graphic* g = button->TargetGraphic();
    ASSERT_NE(g, nullptr);
    // This is the centre of the screen, where the button's zero offset puts it.
    Input::InjectPointerDown({360, 640});
    Step();
    EXPECT_EQ(g->Tint(), button->PressedColor());
    Input::InjectPointerUp({360, 640});
    Step();
    EXPECT_EQ(g->Tint(), Color::White());
    // The tint changes within the call, with no frame in between.
    button->SetInteractable(false);
    EXPECT_EQ(g->Tint(), button->DisabledColor());
}

// A canvas on a camera: its elements have world positions, and taps find them through the camera.
TEST_F(UiControlsTest, ACameraCanvasLiesInTheWorld) {
    Canvas* cv = canvas->GetComponent<Canvas>();
    cv->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    View view;
    view.center = {2, 1};
    view.orthoSize = 6.4f;  // 100 pixels a unit on the 1280-high screen
    // The provider holds its own copy of the view, so later changes to the local variable would
    // not reach the canvas.
    cv->SetCameraViewProvider([view] { return std::optional<View>(view); });
    Button* button = Control<Button>("Btn", {200, -300});
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    // Brings the layout up to date without running a frame; the positions are read right after.
    Canvas::ForceUpdateCanvases();
    // The offset of 200, -300 pixels is 2, -3 units, added to the view's centre at 2, 1.
    Vector3 world = button->GetTransform().Position();
    EXPECT_NEAR(world.x, 4, 1e-4f);
    EXPECT_NEAR(world.y, -2, 1e-4f);
    // Screen y runs downwards: 360 + 200 = 560 across and 640 + 300 = 940 down.
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(&view, world);
    EXPECT_NEAR(screen.x, 560, 1e-2f);
    EXPECT_NEAR(screen.y, 940, 1e-2f);
    Vector2 local;
    // The point lies 30 pixels right of the button's centre and 10 above it. Local y points up, so
    // 930 against 940 gives +10.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RtOf(&button->GetGameObject()),
                                                                         {590, 930}, &view, local));
    EXPECT_NEAR(local.x, 30, 1e-2f);
    EXPECT_NEAR(local.y, 10, 1e-2f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(RtOf(&button->GetGameObject()), {590, 930},
                                                                   &view));
    // 660 is 100 pixels from the centre, beyond the half width of 50.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(RtOf(&button->GetGameObject()),
                                                                    {660, 930}, &view));
    Tap("Canvas/Btn");
    EXPECT_EQ(clicks, 1);
    // An overlay element's world is the screen in pixels with y up.
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {100, 200, 0}), (Vector2{100, 1080}));
    // A world object's centre comes through the main camera (the default view without one).
    GameObject* unit = GameObject::Create("Unit");
    // At 100 pixels a unit around the screen centre this is 360 + 100 and 640 - 100.
    unit->GetTransform().SetPosition({1, 1, 0});
    EXPECT_EQ(*RectTransformUtility::ScreenCenterOf(*unit), (Vector2{460, 540}));
}

// A window made once as a template and copied: its controls refer to their own copies' parts.
TEST_F(UiControlsTest, CopiesOfATemplateReferToTheirOwnParts) {
    GameObject* window = GameObject::CreateTemplate("Window", new RectTransform());
    GameObject* list = GameObject::CreateWith<RectTransform>("scrList", &window->GetTransform());
    GameObject* content = GameObject::CreateWith<RectTransform>("Content", &list->GetTransform());
    ScrollRect* scroll = list->AddComponent<ScrollRect>();
    scroll->SetContent(&RtOf(content));
    GameObject* btn = GameObject::CreateWith<RectTransform>("btnClose", &window->GetTransform());
    GameObject* face = GameObject::CreateWith<RectTransform>("Face", &btn->GetTransform());
    Image* faceImage = face->AddComponent<Image>();
    Button* button = btn->AddComponent<Button>();
    // The graphic sits on a child and not on the button itself, so the copy has to carry over a
    // reference between two objects.
    button->SetTargetGraphic(faceImage);

    GameObject* copy = Instantiate(window, &canvas->GetTransform());
    auto* copiedScroll = copy->GetTransform().Find("scrList")->GetGameObject().GetComponent<ScrollRect>();
    auto* copiedButton = copy->GetTransform().Find("btnClose")->GetGameObject().GetComponent<Button>();
    ASSERT_TRUE(copiedScroll && copiedButton);
    // Compared by address: the copy's scroll list has to point at the Content below the copy, not
    // at the template's.
    EXPECT_EQ(copiedScroll->Content(), copy->GetTransform().Find("scrList/Content"));
    EXPECT_EQ(copiedButton->TargetGraphic(),
              copy->GetTransform().Find("btnClose/Face")->GetGameObject().GetComponent<Image>());
    // Copying leaves the template's own reference as it was.
    EXPECT_EQ(scroll->Content(), &RtOf(content));
}

}  // namespace
}  // namespace lf
