#pragma once

#include <memory>
#include <string_view>

#include "engine/core/ModuleState.h"

class StageConfig;

// Scene changes of the game: by name, or with a stage selected first. Every change shows the loading bar
// and raises isLoading, which the target scene's controller clears once it is set up.
class SceneMgr {
  public:
    // True from a scene-change request until the target scene's controller clears it when it is ready;
    // the loading bar holds at one third while it is set.
    // The run's state, renewed at every engine reset.
    struct RunState {
        bool isLoading = false;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline bool& isLoading = State().isLoading;

    // Sets isLoading, starts the loading bar and replaces the current scene with `sceneName` (at the end
    // of the frame).
    static void LoadScene(std::string_view sceneName);
    // Selects the stage (its configuration looked up when none is given) and loads `sceneName`; without a
    // configuration logs "关卡{chapter}_{stage}配置不存在" and stays in the current scene.
    static void LoadScene(std::string_view sceneName, int currChapter, int currStage, bool savePoint,
                          bool isClimb, std::shared_ptr<const StageConfig> useConfig = nullptr);
    // Selects the stage after the saved progress and loads "ChallengeStage" or "NormalStage".
    static void LoadNextScene(bool isChallenge, bool savePoint);
};
