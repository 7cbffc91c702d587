// The window as a person sees it: the windowed program on a virtual X display, its window's picture read
// back from the display, against the headless screenshot of the same frame and seed.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/Picture.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/VirtualDisplay.h"
#include "tests/app/WindowCapture.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

// A frame while the loading bar still moves, so that a frame too early or too late shows.
constexpr int kFrame = 12;

std::vector<std::string> RunOf(const TempDir& data, std::vector<std::string> more) {
    std::vector<std::string> args = {"--frames",   std::to_string(kFrame),
                                     "--fixed-dt", "0.0222",
                                     "--seed",     "7",
                                     "--assets",   (ProgramRun::Source() / "assets").string(),
                                     "--data-dir", data.Str()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(WindowTest, TheWindowShowsWhatTheHeadlessScreenshotOfTheSameFrameHolds) {
    // Larger than the window, which opens in the middle: the pointer can rest beside it.
    VirtualDisplay display(640, 1000);
    if (!display.Ready()) GTEST_SKIP() << "no virtual display to open a window on: " << display.Problem();
    WindowCapture capture(display.Name());
    if (!capture.Ready()) GTEST_SKIP() << "the window's picture cannot be read back: " << capture.Problem();
    capture.MovePointer(0, 0);

    TempDir headlessData, windowData, shots;
    const std::string shot = (shots.Path() / "headless.png").string();
    std::string out, err;
    ProgramRun::Launch headless;
    headless.args = RunOf(headlessData, {"--headless", "--screenshot", shot});
    ASSERT_EQ(ProgramRun::Run(headless, &out, &err), 0) << err;

    // Windowed on the display, with no sound device to be had.
    ProgramRun::Launch windowed;
    windowed.args = RunOf(windowData, {});
    windowed.env = {{"DISPLAY", display.Name()},
                    {"WAYLAND_DISPLAY", std::nullopt},
                    {"SDL_VIDEODRIVER", std::nullopt},
                    {"SDL_AUDIODRIVER", "alsa"},
                    {"AUDIODEV", "lanternfield-no-such-device"},
                    ProgramRun::WindowLibraries()};
    ProgramRun window(windowed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (window.Running() && std::chrono::steady_clock::now() < end) {
        capture.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(window.Wait(1), 0) << window.Err();
    // The window library may show a first window and replace it when it sets up drawing: the last counts.
    ASSERT_GE(capture.WindowsShown(), 1);
    Picture seen = capture.Last();
    ASSERT_EQ(seen.width, 540);
    ASSERT_EQ(seen.height, 960);

    std::string problem;
    std::optional<Picture> expected = Picture::ReadPng(shot, problem);
    ASSERT_TRUE(expected) << problem;
    const auto differences = seen.Differences(*expected);
    EXPECT_EQ(seen.DifferingPixels(*expected), 0u)
        << "first at (" << differences.front().first << ", " << differences.front().second << ")";

    // Without a sound device the run says so in one line, and the sound drivers' own complaints stay out.
    int soundLines = 0;
    for (const std::string& line : window.ErrLines()) {
        EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << line;
        soundLines += line.find("sound") != std::string::npos;
    }
    EXPECT_EQ(soundLines, 1) << window.Err();
}

}  // namespace
}  // namespace lf::test
