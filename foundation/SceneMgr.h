#pragma once

#include <string_view>

// Scene changes of the game. So far the plain change by name; the stage-selecting forms come with the
// start-up and scene-change work.
class SceneMgr {
  public:
    // True from a scene-change request until the target scene's controller clears it when it is ready;
    // the loading bar holds at one third while it is set.
    static bool isLoading;

    // Sets isLoading, starts the loading bar and replaces the current scene with `sceneName` (at the end
    // of the frame).
    static void LoadScene(std::string_view sceneName);

  private:
    static void Reset();
    static bool resetHooked;
};
