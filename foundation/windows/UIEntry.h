#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// The menu scene's entry: once before its first frame it preloads the menu atlases, waits 0.3 s of real
// time and creates the menu canvas, the template "UIRoot" of "ABPrefab/UI/UICanvas", at the scene root
// (named "UIRoot(Clone)"). Between the wait and the canvas it runs the day's task and counter checks again
// (GameHooks::DailyStartUp, registered by the daily features).
class UIEntry : public lf::Component {
  public:
    static constexpr float kWait = 0.3f;

  protected:
    void Start() override;

  private:
    lf::Routine InitUIScene();
};
