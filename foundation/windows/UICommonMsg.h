#pragma once

#include <deque>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "foundation/windows/UIBase.h"

class UIMsgShow;
namespace lf {
class GameObject;
}

// The toast: a short message that floats up and fades on real time. Each request takes an idle toast
// line, or makes another, so several toasts can float at once. A never-stacked pop-up in the menu; the
// battle interface makes its own from the same template.
class UICommonMsg : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UICommonMsg";
    static constexpr const char* kLineName = "uiMsgShow";

    float aniTime = 0.5f;
    float appearY = -300;
    float disappearY = 0;
    float appearAlpha = 0;
    float disappearAlpha = 1;
    float appearScale = 0;
    float disappearScale = 1;
    lf::AnimationCurve moveEase = lf::AnimationCurve::Linear(0, 0, 1, 1);
    lf::AnimationCurve fadeEase = lf::AnimationCurve::Linear(0, 0, 1, 1);
    lf::AnimationCurve scaleEase = lf::AnimationCurve::Linear(0, 0, 1, 1);
    // The toast line template "uiMsgShow" of kBundle.
    lf::Ref<lf::GameObject> prefabMsgShow;
    // Idle lines ready for reuse.
    std::deque<lf::Ref<UIMsgShow>> scriptMsgShowQueue;

    // args: [text]. Does not call the base: moves the window in front and floats one line.
    void Init(Callback callback, std::vector<std::any> args) override;
    void InitDataStructure() override;
    void LoadAndInstantiate() override;

  private:
    void Animate(UIMsgShow* line);
};
