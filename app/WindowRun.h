#pragma once

#include <string>

#include "app/DesktopOptions.h"

// A run in a 540 x 960 window: frames on measured time (or on --fixed-dt when given, so that a windowed
// run repeats itself like a headless one), capped at the application's target frame rate, with sound
// when there is a sound device.
//
// Without a display the window library would fall back to an off-screen driver and run invisibly; the
// run is refused instead, and the off-screen driver is used only when SDL_VIDEODRIVER asks for it.
class WindowRun {
  public:
    explicit WindowRun(const DesktopOptions& options) : options_(options) {}

    // Why no window can be shown here, seen before the window library starts (no display named in the
    // environment); empty when nothing is seen in the way.
    static std::string DisplayProblem();
    // Whether the video driver the window library chose shows nothing (off-screen, dummy) and was not
    // asked for.
    static bool InvisibleDriver(const std::string& driver);

    // The exit status: 0; 1 when the screenshot could not be written or its frame never came; 2 when there
    // is no display to show the window on.
    int Run();

  private:
    const DesktopOptions& options_;
};
