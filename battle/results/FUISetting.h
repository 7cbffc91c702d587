#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class Text;
}  // namespace lf

// The battle settings window (5005 FUISetting). While it is shown the battle is paused under the
// window's own instance id (a request of the time-scale arbiter), withdrawn whenever the window is
// hidden or destroyed, and filed again when it is shown again (after the battle-pass window opened over
// it closes). Sound, music and vibration switch at once and are saved at once; super speed needs the
// chapter's battle pass (any pass in a climb or daily battle) and otherwise opens the battle-pass
// window 5006; restart and leave go to the running battle (BattleWindowHost), leave asking first in a
// climb or daily battle whose first round has started. Its parts are found by name when it is created,
// below "transBg" (see the template in ResultTemplates).
class FUISetting : public UIBase {
  public:
    // The leave label's colour while the guide disables it.
    static constexpr lf::Color kDisabledLabel = {0.8509804f, 0.8509804f, 0.8509804f, 1};

    lf::Ref<lf::Text> mTxtTitle;
    lf::Ref<lf::Button> btnSound;
    lf::Ref<lf::GameObject> soundPause, soundStart;
    lf::Ref<lf::Button> btnMusic;
    lf::Ref<lf::GameObject> musicPause, musicStart;
    lf::Ref<lf::Button> btnShake;
    lf::Ref<lf::GameObject> shakePause, shakeStart;
    lf::Ref<lf::Button> btnSpeed;
    lf::Ref<lf::GameObject> objSpeedOff, objSpeedOn;
    lf::Ref<lf::GameObject> objSpeedPin;
    lf::Ref<lf::Button> btnRestart;
    lf::Ref<lf::Button> btnExitGame;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Transform> transBg;
    lf::Ref<lf::GameObject> objSecondConfirm;
    lf::Ref<lf::Transform> transCenter;
    lf::Ref<lf::Button> btnReturn;
    lf::Ref<lf::Button> btnLeave;
    lf::Ref<lf::Text> txtSound, txtMusic, txtShake, txtSpeed, txtRestart, txtExit, txtLeaveLimit, txtReturn,
        txtLeaveStill;
    bool useSound = true;
    bool useBGM = true;
    bool useVibrate = true;
    bool superSpeed = false;
    bool disableReturnBtn = false;

    // args: [bool disableReturnBtn].
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnCreate() override;
    void RegisterClickEvents() override;

    void SetReturnBtnState(bool disable);
    void SetTitle();
    bool CheckSuperSpeedOpen() const;
    void SoundControl();
    void BGMControl();
    void ShakeControl();
    void SpeedControl();
    // The close button: off the stack, the sounds, and hidden when the closing animation ends.
    void OnExitClick();
    void OnRestartClick();
    void OnExitGameClick();
    void OnReturnClick();
    void OnLeaveClick();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeDestroy() override;

  private:
    void FindParts();
    void Pause();
    void Resume();
    lf::Color exitLabelColor_ = {1, 1, 1, 1};
};
