/*
 * Presses a button through injected pointer input and checks which of its callbacks run, and in
 * what order. All the callbacks append a word to one string, so a single comparison covers both.
 * Hold plays a whole press, with a frame after each pointer change so that the event system can
 * handle it. The tests vary the length of the press, the time scale and the place of the release.
 */
#include "foundation/widgets/MultiButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {

// A skill button of the battle, pressed through the event system.
class MultiButtonTest : public lf::test::EngineTest {
  protected:
    MultiButton* button = nullptr;
    std::string events;

    void SetUp() override {
        EngineTest::SetUp();
        lf::GameObject* canvas = lf::GameObject::CreateWith<lf::RectTransform>("Canvas");
        canvas->AddComponent<lf::Canvas>();
        lf::GameObject* go =
            lf::GameObject::CreateWith<lf::RectTransform>("btnSkill", &canvas->GetTransform());
        dynamic_cast<lf::RectTransform&>(go->GetTransform()).SetSizeDelta({200, 200});
        go->AddComponent<lf::Image>();
        button = go->AddComponent<MultiButton>();
        button->AddDownAc([this] { events += "down "; });
        button->AddUpAc([this] { events += "up "; });
        button->AddClickListener([this] { events += "click "; });
        button->AddLongPressListener([this] { events += "long "; });
        // One frame before the first press lets the new objects start.
        Step();
    }

    void Hold(double seconds) {
        lf::Input::InjectPointerDown({360, 640});
        Step();
        StepSeconds(seconds);
        lf::Input::InjectPointerUp({360, 640});
        Step();
    }
};

TEST_F(MultiButtonTest, ALongPressCancelsTheClick) {
    // The long press begins between 0.9 and 1.2 seconds. It then takes the place of the click,
    // while down and up are reported either way.
    struct Case {
        double held;
        const char* events;
    } cases[] = {{0.1, "down click up "}, {0.9, "down click up "}, {1.2, "down long up "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        events.clear();
        Hold(c.held);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(button->mPress);
        // mPress must be off right after the release, but mPressTime gets one more frame to return
        // to 0.
        Step();
        EXPECT_EQ(button->mPressTime, 0);
    }
}

TEST_F(MultiButtonTest, TheLongPressCountsGameTime) {
    // Paused, a press of two real seconds is still a click.
    SetTimeScale(0);
    Hold(2);
    EXPECT_EQ(events, "down click up ");
    // At double speed 0.6 real seconds are 1.2 seconds of game.
    SetTimeScale(2);
    events.clear();
    Hold(0.6);
    EXPECT_EQ(events, "down long up ");
}

TEST_F(MultiButtonTest, SlidingOffTheButtonCancelsTheClick) {
    lf::Input::InjectPointerDown({360, 640});
    Step();
    // The pointer moves 540 pixels down, well outside the 200-unit button. The release is still
    // reported to the button that took the press, but without a click.
    lf::Input::InjectPointerMove({360, 100});
    Step();
    lf::Input::InjectPointerUp({360, 100});
    Step();
    EXPECT_EQ(events, "down up ");
}

}  // namespace
