/*
 * Runs one table of UI tween shortcuts through two checks: that each follows the clock it was
 * given, and that each stops without a callback when its element is destroyed. A table entry
 * starts a tween on a fresh set of elements, reads the animated value back on a scale from 0 to 1,
 * and names the object the tween is bound to. The tests are loops over that table, so a new entry
 * is covered by both. Every pass resets the engine and then builds new elements, because the old
 * pointers do not outlast the reset.
 */
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// One element of each kind under a canvas, and every shortcut as (start it, read the animated value):
// each goes from 0 to 1 over 1 s, linear.
struct Elements {
    // Plain pointers into the scene, which do not keep the components alive.
    Image* image;
    Text* text;
    CanvasGroup* group;
    RectTransform* rect;
};

// The start function leaves ease and clock to the test, which sets them on the returned handle.
// The target has to be the very object the tween is registered under, since it is used both to ask
// whether it is tweening and to destroy it.
struct Shortcut {
    const char* name;
    std::function<TweenHandle(Elements&)> start;
    std::function<float(Elements&)> read;
    std::function<Object*(Elements&)> target;
};

const Shortcut kShortcuts[] = {
    {"image colour",
     [](Elements& e) {
         // Make starts the colour at zero in all four channels, so the one channel read back runs
         // the full way from 0 to 1.
         return UiTweens::ColorTo(e.image, {1, 1, 1, 1}, 1);
     },
     [](Elements& e) { return e.image->GetColor().r; }, [](Elements& e) -> Object* { return e.image; }},
    {"image fade", [](Elements& e) { return UiTweens::FadeTo(e.image, 1, 1); },
     [](Elements& e) { return e.image->GetColor().a; }, [](Elements& e) -> Object* { return e.image; }},
    {"image fill", [](Elements& e) { return UiTweens::FillAmountTo(e.image, 1, 1); },
     [](Elements& e) { return e.image->FillAmount(); }, [](Elements& e) -> Object* { return e.image; }},
    {"text colour",
     [](Elements& e) {
         return UiTweens::ColorTo(e.text, {1, 1, 1, 1}, 1);
     },
     [](Elements& e) { return e.text->GetColor().g; }, [](Elements& e) -> Object* { return e.text; }},
    {"text fade", [](Elements& e) { return UiTweens::FadeTo(e.text, 1, 1); },
     [](Elements& e) { return e.text->GetColor().a; }, [](Elements& e) -> Object* { return e.text; }},
    {"group fade", [](Elements& e) { return UiTweens::FadeTo(e.group, 1, 1); },
     [](Elements& e) { return e.group->Alpha(); }, [](Elements& e) -> Object* { return e.group; }},
    {"anchored move",
     [](Elements& e) {
         // Positions and sizes run to 100 and are divided by 100 when read: at 0.4 s the x of 40
         // reads as 0.4.
         return UiTweens::AnchorPosTo(e.rect, {100, 100}, 1);
     },
     [](Elements& e) { return e.rect->AnchoredPosition().x / 100; },
     [](Elements& e) -> Object* { return e.rect; }},
    {"anchored x", [](Elements& e) { return UiTweens::AnchorPosXTo(e.rect, 100, 1); },
     [](Elements& e) { return e.rect->AnchoredPosition().x / 100; },
     [](Elements& e) -> Object* { return e.rect; }},
    {"anchored y", [](Elements& e) { return UiTweens::AnchorPosYTo(e.rect, 100, 1); },
     [](Elements& e) { return e.rect->AnchoredPosition().y / 100; },
     [](Elements& e) -> Object* { return e.rect; }},
    {"size",
     [](Elements& e) {
         return UiTweens::SizeDeltaTo(e.rect, {100, 100}, 1);
     },
     [](Elements& e) { return e.rect->SizeDelta().y / 100; }, [](Elements& e) -> Object* { return e.rect; }},
};

class TweenUiTest : public test::EngineTest {
  protected:
    // Builds the elements with every animated value at 0. The shortcuts are given only an end
    // value and run from the current one, so a start other than 0 would upset the expected
    // numbers.
    Elements Make() {
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        auto child = [&](const char* name) {
            return GameObject::CreateWith<RectTransform>(name, &canvas->GetTransform());
        };
        Elements e;
        e.image = child("Image")->AddComponent<Image>();
        e.image->SetColor({0, 0, 0, 0});
        e.image->SetType(Image::Type::Filled);
        e.image->SetFillAmount(0);
        e.text = child("Text")->AddComponent<Text>();
        e.text->SetColor({0, 0, 0, 0});
        e.group = child("Group")->AddComponent<CanvasGroup>();
        e.group->SetAlpha(0);
        GameObject* moved = child("Moved");
        // The cast succeeds because the object was created with a RectTransform as its transform.
        e.rect = dynamic_cast<RectTransform*>(&moved->GetTransform());
        e.rect->SetAnchoredPosition({0, 0});
        e.rect->SetSizeDelta({0, 0});
        return e;
    }
};

TEST_F(TweenUiTest, ShortcutsRunOnGameOrRealTimeAtTimeScaleZero) {
    struct Clock {
        const char* name;
        bool unscaled;
        float scale;
        float expected;  // after 4 frames of 0.1 s
    };
    const Clock clocks[] = {{"game time", false, 1, 0.4f},
                            {"game time, paused", false, 0, 0},
                            {"real time, paused", true, 0, 0.4f}};
    for (const Shortcut& s : kShortcuts)
        for (const Clock& c : clocks) {
            SCOPED_TRACE(std::string(s.name) + ", " + c.name);
            Engine::Reset();
            Elements e = Make();
            SetTimeScale(c.scale);
            s.start(e).SetEase(Ease::Linear).SetUpdate(c.unscaled);
            Step(4, 0.1);
            EXPECT_NEAR(s.read(e), c.expected, 1e-4);
            // Six more frames complete the 1 s. A clock that runs ends at 1, and game time at
            // scale 0 has still not left 0.
            Step(6, 0.1);
            EXPECT_NEAR(s.read(e), c.unscaled || c.scale > 0 ? 1 : 0, 1e-4);
        }
}

TEST_F(TweenUiTest, ADestroyedElementStopsItsTweenQuietly) {
    for (const Shortcut& s : kShortcuts) {
        SCOPED_TRACE(s.name);
        Engine::Reset();
        Elements e = Make();
        int updates = 0;
        bool completed = false;
        s.start(e).SetEase(Ease::Linear).OnUpdate([&] { ++updates; }).OnComplete([&] { completed = true; });
        Step(3, 0.1);
        // OnUpdate fires once a frame, so this count also shows below that no update follows the
        // destruction.
        EXPECT_EQ(updates, 3);
        EXPECT_TRUE(Tweens::IsTweening(s.target(e)));
        Object* target = s.target(e);
        // A RectTransform is its object's own transform, so the whole object is destroyed. The
        // other targets are destroyed as single components while their object stays, which covers
        // both ways an element can vanish.
        if (auto* rt = dynamic_cast<RectTransform*>(target))
            DestroyImmediate(&rt->GetGameObject());
        else
            DestroyImmediate(target);
        // Ten frames would carry the tween well past its end if it were still alive.
        Step(10, 0.1);
        EXPECT_EQ(updates, 3);
        EXPECT_FALSE(completed);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
    // A null element gives an inactive handle. The cast picks the Image overload, as a bare
    // nullptr would fit several.
    EXPECT_FALSE(UiTweens::FadeTo(static_cast<Image*>(nullptr), 1, 1).IsActive());
}

}  // namespace
}  // namespace lf
