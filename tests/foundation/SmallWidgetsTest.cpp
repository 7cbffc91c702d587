/*
 * Checks three small animated components and the path helpers, each test on objects of its own.
 * Stopping game time shows which clock a component follows: the scale tween runs on, while the
 * fade stands still. The rotation counts frames instead.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/config/PathTool.h"
#include "foundation/widgets/ColorFade.h"
#include "foundation/widgets/TweenRotate.h"
#include "foundation/widgets/TweenScale.h"
#include "tests/support/EngineTest.h"

namespace {

using lf::GameObject;

class SmallWidgetsTest : public lf::test::EngineTest {};

TEST_F(SmallWidgetsTest, TweenScalePopsOnRealTimeAndStopsWhenDisabled) {
    GameObject* go = GameObject::Create("RedDot");
    go->GetTransform().SetLocalScale({0.7f, 0.7f, 0.7f});
    go->AddComponent<TweenScale>();
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 0);  // enabling starts from nothing
    SetTimeScale(0);                                        // paused: the pop goes on
    Step();
    EXPECT_GT(go->GetTransform().LocalScale().x, 0);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 1);
    StepSeconds(0.44);  // the rest lasts at least a second from the start of the growth
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 1);
    // 0.5 + 0.44 + 2.6 = 3.54 seconds, just past the longest case of 3 seconds and half a second
    // of shrinking, so the scale is 0 however long the rest was.
    StepSeconds(2.6);  // and at most three, then half a second of shrinking
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 0);
    go->SetActive(false);
    go->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    // Longer than a whole pop, so a tween still running would have changed the 0.5.
    StepSeconds(4);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 0.5f);
    go->SetActive(true);  // enabled again: from 0 afresh
    Step();
    EXPECT_LT(go->GetTransform().LocalScale().x, 0.5f);
}

TEST_F(SmallWidgetsTest, TweenRotateTurnsAFixedStepPerFrame) {
    GameObject* go = GameObject::Create("Loading");
    go->AddComponent<TweenRotate>()->speed = -3;
    // Ten frames of -3 give -30. The frame length does not enter: a speed per second would give
    // only -1.5 here.
    Step(10, 0.05);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalEulerAngles().z, -30);
}

TEST_F(SmallWidgetsTest, ColorFadeTakesNoTouchesWhileItFadesOnGameTime) {
    GameObject* canvas = GameObject::CreateWith<lf::RectTransform>("Canvas");
    canvas->AddComponent<lf::Canvas>();
    GameObject* go = GameObject::CreateWith<lf::RectTransform>("imgMask", &canvas->GetTransform());
    auto* image = go->AddComponent<lf::Image>();
    go->AddComponent<ColorFade>();
    Step();
    EXPECT_FALSE(image->RaycastTarget());
    SetTimeScale(0);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    SetTimeScale(1);
    StepSeconds(0.7);
    EXPECT_GT(image->GetColor().a, 0);
    // The image takes touches again only when the fade is over, which happens between 0.7 and 0.82
    // seconds of game time.
    EXPECT_FALSE(image->RaycastTarget());
    StepSeconds(0.12);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0);
    EXPECT_TRUE(image->RaycastTarget());
}

TEST_F(SmallWidgetsTest, PathsAfterTheirRootFolder) {
    // The path is cut after the last folder named Res, not the first.
    EXPECT_EQ(PathTool::GetPathWithOutRoot("Res", "a/Res/b/Res/c/d.txt"), "c/d.txt");
    EXPECT_EQ(PathTool::GetPathWithOutFileAndRoot("Res", "a/Res/b/c/d.txt"), "b/c");
    // A file directly under the root has no folder between, which gives an empty string.
    EXPECT_EQ(PathTool::GetPathWithOutFileAndRoot("Res", "a/Res/d.txt"), "");
    // Backslashes become slashes, and this form keeps the root in the result.
    EXPECT_EQ(PathTool::GetRelativePath("Res", "a\\Res\\b\\d.txt"), "Res/b/d.txt");
    EXPECT_EQ(PathTool::GetFileNameWithoutExtension("a/b/d.txt"), "d");
    // An empty path is refused whatever the second argument asks for.
    EXPECT_FALSE(PathTool::SeekDirectoryByPath("", true));
}

}  // namespace
