#pragma once

#include "engine/core/Component.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace lf {
class Image;
}

// The loading bar shown over every scene change: the component of the template "UIProgress" of the
// bundle "ABPrefab/UI/UIProgress", created on first use at the scene root and kept across scenes.
// The bar fills to one third within a quarter of a second, holds there while a scene loads
// (SceneMgr::isLoading), then runs to full in half a second and hides. It steps on game time after each
// frame is drawn.
class UIProgress : public lf::Component {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIProgress";
    static constexpr const char* kName = "UIProgress";
    // Below this height / width the background is scaled up.
    static constexpr float kSquatRatio = 1.7f;
    static constexpr float kSquatScale = 1.34f;
    static constexpr float kHold = 0.5f;
    static constexpr float kFull = 1.5f;

    // The bar, created from its template on first use; none (logged) when the template is missing.
    static UIProgress* Instance();

    // The fill image and the background, found by name when the bar wakes ("BG", "BG/imgProgress").
    lf::Ref<lf::Image> mImgProgress;
    lf::Ref<lf::Transform> mTransBG;
    // The bar's position, 0 to 1.5; the fill shows time / 1.5.
    float time = 0;

    // Shows the bar from empty, in front of its siblings, and starts its stepping routine.
    void Init();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    lf::Routine Step();

    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<UIProgress> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Ref<UIProgress>& instance = State().instance;
    lf::RoutineHandle routine_;
};
