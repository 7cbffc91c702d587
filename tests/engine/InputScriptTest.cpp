/*
 * Feeds text scripts of touch actions to the input system and checks the touches that come out,
 * frame by frame. Most tests go through Run, which installs a parsed script, steps the engine and
 * turns the touches into short strings to compare. Others look at the parsed actions and the log,
 * since a bad line must be reported and skipped without losing the good ones around it. Frame
 * numbers come from the engine's own count and positions depend on the screen size, so cases that
 * share a test reset the engine between runs.
 */
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf {
namespace {

// What finger 0 did in each frame, as "frame:phase@x,y".
class InputScriptTest : public test::EngineTest {
  protected:
    // Touches are read after each Step, so an entry shows the state of the frame just run. Frame
    // numbers are the engine's count, not the loop index: the two match only when the engine was
    // fresh or reset before the call. Positions are cut to whole pixels.
    std::vector<std::string> Run(const std::string& script, int frames) {
        Input::SetScript(InputScript::Parse(script));
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            Step();
            for (const Touch& t : Input::Touches()) {
                // A finger held still would add an entry for every frame; skipping it leaves just
                // the changes to compare.
                if (t.phase == TouchPhase::Stationary) continue;
                // Indexed by the value of TouchPhase, so the order here must follow the
                // enumeration's.
                static const char* names[] = {"began", "moved", "still", "ended", "canceled"};
                seen.push_back(std::to_string(Time::FrameCount()) + ":" + names[static_cast<int>(t.phase)] +
                               "@" + std::to_string(static_cast<int>(t.position.x)) + "," +
                               std::to_string(static_cast<int>(t.position.y)));
            }
        }
        return seen;
    }
};

// A tap takes two frames, began and then ended. A drag of 3 steps takes five: began, three moves
// of 300 / 3 = 100 each, and ended at the last position. A release without a position ends where
// the finger was. An action that falls due while another is running waits for it, so the second
// tap of frame 2 begins on frame 4.
TEST_F(InputScriptTest, ActionsLandOnTheirFrameOrTime) {
    struct Case {
        const char* script;
        std::vector<std::string> expected;
    };
    // Frames of 0.02 s: 0.1 s of real time have passed at frame 5.
    const Case cases[] = {
        {"frame 3 tap 100 200", {"3:began@100,200", "4:ended@100,200"}},
        {"frame 2 press 10 20\nframe 4 move 10 60\nframe 6 release",
         {"2:began@10,20", "4:moved@10,60", "6:ended@10,60"}},
        {"time 0.1 tap 5 5", {"5:began@5,5", "6:ended@5,5"}},
        {"frame 1 drag 0 0 0 300 3",
         {"1:began@0,0", "2:moved@0,100", "3:moved@0,200", "4:moved@0,300", "5:ended@0,300"}},
        {"# two taps on one frame queue up\nframe 2 tap 1 1\nframe 2 tap 2 2",
         {"2:began@1,1", "3:ended@1,1", "4:began@2,2", "5:ended@2,2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Restarts the frame count, which the expected strings rely on.
        Engine::Reset();
        EXPECT_EQ(Run(c.script, 8), c.expected);
    }
}

TEST_F(InputScriptTest, PositionsAreReferencePixelsScaledToTheScreen) {
    Screen::SetSize(540, 960);
    // The reference size is 720 x 1280, so this screen scales by 540 / 720 = 960 / 1280 = 0.75 and
    // the far corner lands on the far corner.
    EXPECT_EQ(Run("frame 1 tap 720 1280", 2),
              (std::vector<std::string>{"1:began@540,960", "2:ended@540,960"}));
    // Puts back the reference size, at which script positions and touch positions are equal.
    Screen::SetSize(720, 1280);
}

TEST_F(InputScriptTest, AScriptMayGivePositionsInScreenPixels) {
    Screen::SetSize(540, 960);
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"screen pixels as they are",
         "units screen\nframe 1 tap 540 960",
         {"1:began@540,960", "2:ended@540,960"}},
        {"only the lines below the switch",
         "frame 1 press 720 1280\nunits screen\nframe 2 release 100 200",
         {"1:began@540,960", "2:ended@100,200"}},
        {"back to reference pixels",
         "units screen\nunits reference\nframe 1 tap 720 1280",
         {"1:began@540,960", "2:ended@540,960"}},
        {"a drag in screen pixels",
         "units screen\nframe 1 drag 0 0 100 200 2",
         {"1:began@0,0", "2:moved@50,100", "3:moved@100,200", "4:ended@100,200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.script, 5), c.expected);
        // The next case needs frame 1 again; the screen size is then set anew for it.
        Engine::Reset();
        Screen::SetSize(540, 960);
    }
    // Neither a wrong unit nor a missing one changes the unit in force: both lines are logged, and
    // the tap after them keeps reference pixels.
    auto bad = InputScript::Parse("units pixels\nunits\nframe 1 tap 1 2\n", "units.txt");
    EXPECT_EQ(bad->Actions().size(), 1u);
    EXPECT_FALSE(bad->Actions()[0].screenUnits);
    EXPECT_EQ(log.Count("units takes screen or reference", LogType::Warning), 2);
    Screen::SetSize(720, 1280);
}

TEST_F(InputScriptTest, BadLinesAreLoggedAndSkipped) {
    auto script = InputScript::Parse(
        "frame 1 tap 1 2\n"
        "frame x tap 1 2\n"
        "soon tap 1 2\n"
        "frame 2 jump 1 2\n"
        "frame 3 tap 1\n"
        "time -1 tap 1 2\n"
        "frame 4 drag 0 0 5 5 0\n"
        "frame 5 tap-object  Canvas/My Button \n"
        "\n# only a comment\n",
        "test.txt");
    ASSERT_EQ(script->Actions().size(), 2u);
    EXPECT_EQ(script->Actions()[1].path, "Canvas/My Button");
    EXPECT_EQ(log.Count("test.txt line", LogType::Warning), 6);
    EXPECT_TRUE(log.Contains("test.txt line 4: unknown action \"jump\""));
    EXPECT_FALSE(Input::LoadScript("/nonexistent/script.txt"));
    // Bad lines are warnings, so this one error is the file that could not be loaded.
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(InputScriptTest, TimesAndPositionsThatAreNoFiniteNumberAreBadLines) {
    // The number reader takes "nan" and "inf"; a script must not.
    const char* lines[] = {
        "time nan tap 1 2",         "time inf tap 1 2",        "time infinity tap 1 2",
        "frame 1 tap nan 2",        "frame 1 tap 1 -inf",      "frame 1 press INF 2",
        "frame 1 move 1 NaN",       "frame 1 release nan nan", "frame 1 drag 0 0 inf 5",
        "frame 1 drag nan 0 5 5 3",
    };
    std::string text = "frame 1 tap 1 2\n";
    for (const char* line : lines)
        text += std::string(line) + "\n";
    auto script = InputScript::Parse(text, "odd.txt");
    ASSERT_EQ(script->Actions().size(), 1u);
    for (int i = 0; i < static_cast<int>(std::size(lines)); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_TRUE(log.Contains("odd.txt line " + std::to_string(i + 2) + ": "));
    }
    EXPECT_EQ(log.Count("line skipped", LogType::Warning), static_cast<int>(std::size(lines)));
}

TEST_F(InputScriptTest, AFolderIsNoScript) {
    test::TempDir folder;
    EXPECT_FALSE(Input::LoadScript(folder.Str()));
    EXPECT_EQ(InputScript::Load(folder.Str()), nullptr);
    // One error from each of the two calls.
    EXPECT_EQ(log.Count("is a folder, not a file", LogType::Error), 2);
}

TEST_F(InputScriptTest, ObjectsAreTappedByPath) {
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::CreateWith<RectTransform>("btnStart", &canvas->GetTransform());
    // CreateWith made the object with a RectTransform as its transform; the reference cast would
    // throw if it were any other kind.
    auto& rt = dynamic_cast<RectTransform&>(go->GetTransform());
    rt.SetAnchors({1, 0}, {1, 0});
    rt.SetSizeDelta({100, 60});
    rt.SetAnchoredPosition({-100, 80});
    go->AddComponent<Image>();
    int clicks = 0;
    go->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    // Its centre is 100 from the right edge and 80 up from the bottom: (620, 1200).
    std::vector<std::string> seen =
        Run("frame 2 tap-object Canvas/btnStart\nframe 5 tap-object Canvas/gone", 7);
    // Touch y counts down from the top while the anchored position counts up: 720 - 100 = 620 and
    // 1280 - 80 = 1200. The path that finds no object adds no touch.
    EXPECT_EQ(seen, (std::vector<std::string>{"2:began@620,1200", "3:ended@620,1200"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains("no active object at \"Canvas/gone\""));
    // An object that is not found does not hold the script up; it still runs to its end.
    EXPECT_TRUE(Input::Script()->Finished());
}

}  // namespace
}  // namespace lf
