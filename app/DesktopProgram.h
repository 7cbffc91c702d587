#pragma once

#include <string>

#include "app/DesktopOptions.h"

// The desktop program `lanternfield`: reads its options, refuses at start what cannot work (exit status
// 2: a bad option, a content folder that is none, a data folder that cannot be made, a screenshot that
// cannot be written, an input script that cannot be read), sets up the engine and the game, and runs
// headless or in a window.
class DesktopProgram {
  public:
    // The window's size: the 720 x 1280 reference at three quarters. Headless runs draw at the same size,
    // so a screenshot looks the same in both.
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // The whole program; returns its exit status.
    static int Main(int argc, char** argv);

    // Completes `options` (the data folder's default, the content folder found beside the program whose
    // folder is `programFolder`) and checks what can be checked before a run. Empty when the run may go
    // ahead, else the message saying why not.
    static std::string Prepare(DesktopOptions& options, const std::string& programFolder);

    // Sets up the engine for a run of `options` (prepared) and loads the start scene. Empty on success,
    // else why not.
    static std::string Start(const DesktopOptions& options);
};
