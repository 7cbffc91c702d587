#pragma once

#include "engine/core/Ref.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class Text;
}  // namespace lf

// The menu's settings window (2304 Setting): sound effects, music and vibration, each switched and saved
// in the profile at once. Its parts are found below "transBg" when it is created: the rows "rowSound",
// "rowMusic", "rowShake" (each "btn" with the marks "btn/off" and "btn/on", and the label "txt"), the
// title "txtSetting", "btnTalk" (hidden), "btnExit" and the labels of the template's feedback and
// restore-purchase buttons.
class UIMainSetting : public UIBase {
  public:
    lf::Ref<lf::Button> btnSound;
    lf::Ref<lf::GameObject> soundPause, soundStart;
    lf::Ref<lf::Button> btnMusic;
    lf::Ref<lf::GameObject> musicPause, musicStart;
    lf::Ref<lf::Button> btnShake;
    lf::Ref<lf::GameObject> shakePause, shakeStart;
    lf::Ref<lf::Button> btnTalk, btnExit;
    lf::Ref<lf::Transform> transBg;
    lf::Ref<lf::Text> txtSetting, txtSound, txtMusic, txtShake, txtFeedBack, txtReturnPurchase;
    bool useSound = true;
    bool useBGM = true;
    bool useVibrate = true;

    void OnCreate() override;
    void RegisterClickEvents() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    void SoundControl();
    void BGMControl();
    void ShakeControl();

  private:
    void FindParts();
};
