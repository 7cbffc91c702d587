#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class FowardScene;

// The start scene's launcher: brings up the asset services and the configuration registry, hooks the
// asset loader onto atlas requests, then starts the start screen's routine.
class GameLauncher : public lf::Component {
  public:
    // The levels the asset services report with.
    enum class FrameworkLogLevel { Log = 0, Warning = 1, Error = 2, Exception = 3 };

    bool SimulationOnEditor = false;
    lf::Ref<FowardScene> mFowardScene;

    // Maps a service log line onto the engine's log: log as information, warning as warning, error and
    // exception as error. Any other level is reported as an error of its own.
    static void HandleFrameworkLog(FrameworkLogLevel level, std::string_view text);

    lf::Routine CreateGameModules();

  protected:
    void Awake() override;
    void Start() override;
};
