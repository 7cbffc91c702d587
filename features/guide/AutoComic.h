#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace lf {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
enum class SystemLanguage;
}  // namespace lf

// Fills the comic's localised texts: the skip button's and the three lines of dialogue.
class RVLCommic : public lf::Component {
  public:
    lf::Ref<lf::Text> txtSkip, txtText1, txtText2, txtText3;
    // The language selects nothing: the texts come from the table already loaded.
    void Init(lf::SystemLanguage language);
};

// The intro comic, in a scene of its own ("ComicScene") that start-up's first change into a battle passes
// through while the profile's comicEnd is false. Its panels (the children of the group at parentIndex)
// are shown one after another, each sliding down into place while it fades in (displayTime, then interval
// more, on game time). A tap finishes the panels at once and shows the skip button; the skip button (once
// the panels have stopped), the exit button (at any time) or the end of the sequence sets comicEnd, writes
// the profile and loads "NormalStage" directly, for the stage that Global already holds. With four panels
// and the default times the battle loads about 9 s after the comic starts.
class AutoComic : public lf::Component {
  public:
    static constexpr const char* kScene = "ComicScene";

    lf::Ref<RVLCommic> rvlC;
    float interval = 1;
    float displayTime = 1;
    int YOffest = 15;
    lf::Ease curve = lf::Ease::OutQuad;
    lf::Ref<lf::Button> exitButton;
    lf::Ref<lf::Text> exitText;
    lf::Ref<lf::Button> skipButton;
    lf::Ref<lf::GameObject> background;
    int parentIndex = 0;
    int currIndex = 0;
    bool running = false;
    lf::Ref<lf::Transform> currParent;
    std::string currScene;

    void OnNext();
    void OnExit();
    void OnClick();
    lf::Routine DisplayComic(lf::Ref<lf::Transform> group);

    // Registers the comic's scene.
    static void RegisterScene();

  protected:
    void Awake() override;
    void Start() override;

  private:
    void End();
    lf::TweenHandle cot, trt;
    lf::RoutineHandle display_;
};
