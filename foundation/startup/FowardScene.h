#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace lf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace lf
class RVLMenu;

// The start screen's controller. Its start-up routine (started by GameLauncher) prepares the device,
// loads or seeds the profile, starts the native side's services and leads into the first scene: a new
// player goes straight into the first battle, a returning one waits for the start button.
class FowardScene : public lf::Component {
  public:
    // Taps a hidden developer button needs before it acts.
    static constexpr int kHiddenTaps = 25;
    static constexpr int kTestDiamonds = 50000;

    lf::Ref<RVLMenu> rvlMenu;
    lf::Ref<lf::Text> versionText;
    lf::Ref<lf::Button> btn4;
    lf::Ref<lf::Text> txtStart;
    lf::Ref<lf::GameObject> loadingGo;
    lf::Ref<lf::Image> Bg;
    lf::Ref<lf::Button> btnTestMode;
    lf::Ref<lf::Button> btnDiamondMode;

    bool isFirstGame = false;
    // SaveData::Load's result: 0 no profile, 1 loaded, -1 rejected or loaded with a bad entry.
    int LoadType = 0;
    int count = 0;
    int count2 = 0;
    std::string saveUserID;
    std::string saveUserName;
    lf::Color c{1, 1, 1, 0.7f};
    lf::TweenHandle tweenColor;

    // The start-up: stage 0 at once, stages 1, 2 and 3 one frame apart each.
    lf::Routine Init();
    void InitFowardScene();
    // With chapter 1 selected: first-chapter status 2 once the player is past its first half, else 1.
    static void SetSelectChapter();
    // The first scene change: the next battle while guide GG04 is unfinished, else the menu.
    void LoadScene();
    void ShowLabel(bool breathing);
    // The hidden developer buttons. The test-mode button counts taps only in a program started with
    // --test-mode (Global::testModeAllowed) and switches Global::testMode on at the 25th; the diamond
    // button counts only while test mode is on.
    void OnTestModeClick();
    void OnTestDiamondClick();
    void getRegisterInfo(const std::string& text);

  private:
    bool startBound_ = false;
};
