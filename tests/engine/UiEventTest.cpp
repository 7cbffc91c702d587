/*
 * Checks when a listener of a control's event stops being called and when its captures are
 * released. A table test builds a fresh engine and button for each case, lets the case set up its
 * listeners, then clicks twice and compares what the listeners wrote to the shared journal. A
 * second test counts calls through three kinds of control, destroys them and watches a weak
 * pointer to see the captures go.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

class UiEventTest : public test::EngineTest {
  public:
    // Public, so that a case's lambda can end a frame through World::test, which points at the
    // base fixture.
    void Frame() { Step(); }
    Button* MakeButton(const char* name) {
        return GameObject::CreateWith<RectTransform>(name)->AddComponent<Button>();
    }

  protected:
    std::vector<std::string> journal;
};

// What ends a listener of an interface event, one case per way; two clicks each, the second after the
// first has had its effects.
TEST_F(UiEventTest, SubscriptionTable) {
    // What one case works on. The listeners capture it by reference, so it has to stay in place
    // until both clicks are made.
    struct World {
        UiEventTest* test;
        Button* button;
        std::vector<std::string>& journal;
        // Empty until a case subscribes; emptying it destroys the Subscription, which ends the
        // listener.
        std::optional<Subscription> held;
        GameObject* doomed = nullptr;
        int id = 0;
    };
    struct Case {
        const char* what;
        std::function<void(World&)> arrange;
        std::vector<std::string> firstClick;
        // Also gives the listener count expected at the end, as each listener still attached
        // writes exactly one entry.
        std::vector<std::string> secondClick;
    };
    const Case cases[] = {
        {"owner destroyed before the click",
         [](World& w) {
             GameObject* window = GameObject::Create("window");
             w.button->OnClick().AddListener(*window, [&w] { w.journal.push_back("window"); });
             DestroyImmediate(window);
         },
         {},
         {}},
        {"owner destroyed with Destroy, at the end of the frame",
         [](World& w) {
             GameObject* window = GameObject::Create("window");
             w.button->OnClick().AddListener(*window, [&w] { w.journal.push_back("window"); });
             Destroy(window);
             // Destroy only marks the window; the frame has to end before the click, or the
             // listener would still have its owner.
             w.test->Frame();
         },
         {},
         {}},
        {"subscription kept",
         [](World& w) { w.held = w.button->OnClick().Subscribe([&w] { w.journal.push_back("held"); }); },
         {"held"},
         {"held"}},
        {"subscription dropped before the click",
         [](World& w) {
             w.held = w.button->OnClick().Subscribe([&w] { w.journal.push_back("held"); });
             w.held.reset();
         },
         {},
         {}},
        {"removes itself by id during the click",
         [](World& w) {
             w.id = w.button->OnClick().AddListener([&w] {
                 w.journal.push_back("once");
                 // The id is read through `w` when the click runs, by which time AddListener has
                 // returned and stored it. The list shrinks while it is being walked, and "b" must
                 // still be reached in that same click.
                 w.button->OnClick().RemoveListener(w.id);
             });
             w.button->OnClick().AddListener([&w] { w.journal.push_back("b"); });
         },
         {"once", "b"},
         {"b"}},
        {"drops its own subscription during the click",
         [](World& w) {
             w.held = w.button->OnClick().Subscribe([&w] {
                 w.journal.push_back("once");
                 // Resets the Subscription inside the optional, from within the very callback it
                 // holds.
                 w.held->Reset();
             });
             w.button->OnClick().AddListener([&w] { w.journal.push_back("b"); });
         },
         {"once", "b"},
         {"b"}},
        {"destroys a later listener's owner during the click",
         [](World& w) {
             w.doomed = GameObject::Create("doomed");
             w.button->OnClick().AddListener([&w] {
                 w.journal.push_back("first");
                 // The doomed listener was attached when the click began, yet must not run once
                 // its owner is gone. The null check keeps the second click from destroying the
                 // object twice.
                 if (w.doomed) DestroyImmediate(w.doomed);
                 w.doomed = nullptr;
             });
             w.button->OnClick().AddListener(*w.doomed, [&w] { w.journal.push_back("doomed"); });
         },
         {"first"},
         {"first"}},
        {"ownerless lambda: owned by the button, kept",
         [](World& w) { w.button->OnClick().AddListener([&w] { w.journal.push_back("button's"); }); },
         {"button's"},
         {"button's"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's objects, so it has to come before MakeButton.
        Engine::Reset();
        log.Clear();
        journal.clear();
        World world{this, MakeButton("button"), journal, std::nullopt, nullptr, 0};
        c.arrange(world);
        world.button->OnClick().Invoke();
        EXPECT_EQ(journal, c.firstClick);
        journal.clear();
        world.button->OnClick().Invoke();
        EXPECT_EQ(journal, c.secondClick);
        EXPECT_EQ(world.button->OnClick().ListenerCount(), static_cast<int>(c.secondClick.size()));
        EXPECT_TRUE(log.Lines().empty());
    }
}

// An interface event dies with its control, so a listener without an owner goes with the button: what it
// captured is released, and a subscription held past the button ends nothing.
TEST_F(UiEventTest, AnOwnerlessListenerGoesWithItsControl) {
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    Button* button = MakeButton("button");
    Toggle* toggle = GameObject::CreateWith<RectTransform>("toggle")->AddComponent<Toggle>();
    ScrollRect* scroll = GameObject::CreateWith<RectTransform>("scroll")->AddComponent<ScrollRect>();
    button->OnClick().AddListener([captured] { ++*captured; });
    toggle->OnValueChanged().AddListener([captured](bool) { ++*captured; });
    scroll->OnValueChanged().AddListener([captured](Vector2) { ++*captured; });
    Subscription held = button->OnClick().Subscribe([captured] { ++*captured; });
    button->OnClick().Invoke();
    toggle->OnValueChanged().Invoke(true);
    scroll->OnValueChanged().Invoke({0, 1});
    EXPECT_EQ(*captured, 4);
    // From here only the listeners' copies keep the integer alive, so the weak pointer tells
    // whether they are still held.
    captured.reset();
    EXPECT_FALSE(watch.expired());

    DestroyImmediate(&button->GetGameObject());
    DestroyImmediate(&toggle->GetGameObject());
    DestroyImmediate(&scroll->GetGameObject());
    // The release is looked for after a frame, not at the very moment of destruction.
    Step();
    EXPECT_TRUE(watch.expired());
    held.Reset();  // its list went with the button
}

}  // namespace
}  // namespace lf
