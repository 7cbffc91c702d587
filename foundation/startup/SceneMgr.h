#pragma once

#include <memory>
#include <string_view>

class StageConfig;

// Scene changes of the game: by name, or with a stage selected first. Every change shows the loading bar
// and raises isLoading, which the target scene's controller clears once it is set up.
class SceneMgr {
  public:
    // True from a scene-change request until the target scene's controller clears it when it is ready;
    // the loading bar holds at one third while it is set.
    static bool isLoading;

    // Sets isLoading, starts the loading bar and replaces the current scene with `sceneName` (at the end
    // of the frame).
    static void LoadScene(std::string_view sceneName);
    // Selects the stage (its configuration looked up when none is given) and loads `sceneName`; without a
    // configuration logs "关卡{chapter}_{stage}配置不存在" and stays in the current scene.
    static void LoadScene(std::string_view sceneName, int currChapter, int currStage, bool savePoint,
                          bool isClimb, std::shared_ptr<const StageConfig> useConfig = nullptr);
    // Selects the stage after the saved progress and loads "ChallengeStage" or "NormalStage".
    static void LoadNextScene(bool isChallenge, bool savePoint);

  private:
    static void Reset();
    static bool resetHooked;
};
