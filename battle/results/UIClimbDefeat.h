#pragma once

#include "battle/results/BattleResultWindow.h"
#include "battle/results/ClimbBattleResult.h"
#include "engine/core/Ref.h"

namespace lf {
class Button;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace lf

// The defeat window of a climb floor (5004 FUIDefeat_Climb): the floor falling from f + 1 to f (or a
// protected floor that stays), a rewarded video that keeps the floor, a retry, the menu and the hero and
// talent shortcuts. It answers 1 (again), 0 (the menu, also after a shortcut) or 2 (watch the video);
// after 2 it stays open, its video button unusable, and the climb mode waits for a second answer, which
// is why 2 does not settle the window. It reports the video offer's display whether the button shows or
// not. Parts, found by name when it is created (beside the background "BG"): "mHeroAnimation", "mBtnExit",
// "BtnRestart" (text "BtnRestart/Text"), "mBtnAD" ("mTxtWatchAD"), "ClimpPin" with "txtCurrStage",
// "txtNextStage", "sliBg/sliFg" and "txtStageDes", "txtStrong", "mBtnHero" ("txtStrongHero",
// "mObjHeroRed"), "mBtnTalent" ("txtStrongTalent", "mObjTalentRed"); "mBtnExit/txtReturnMenu".
class UIClimbDefeat : public BattleResultWindow {
  public:
    static constexpr float kBarTime = 2;
    static constexpr float kSaveBarTime = 1;

    lf::Ref<lf::SkeletonGraphic> mHeroAnimation;
    lf::Ref<lf::Button> mBtnExit;
    lf::Ref<lf::Button> mBtnRestart;
    lf::Ref<lf::Button> mBtnHero;
    lf::Ref<lf::GameObject> mObjHeroRed;
    lf::Ref<lf::Button> mBtnTalent;
    lf::Ref<lf::GameObject> mObjTalentRed;
    lf::Ref<lf::Button> mBtnAD;
    lf::Ref<lf::Text> mTxtWatchAD;
    lf::Ref<lf::Text> mTxtCurrStage;
    lf::Ref<lf::Text> mTxtNextStage;
    lf::Ref<lf::Image> imgSliFg;
    lf::Ref<lf::Text> txtStageDes;
    lf::Ref<lf::Text> txtStrong;
    lf::Ref<lf::Text> txtStrongHero;
    lf::Ref<lf::Text> txtStrongTalent;
    lf::Ref<lf::Text> txtReturnMenu;
    lf::Ref<lf::Text> txtRestart;

    // args: [ClimbBattleResult]; f = StageAfterChange.
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnCreate() override;
    void RegisterClickEvents() override;

    // The video button: with a video ready it becomes unusable and answers 2; otherwise the no-video toast
    // and a new request for a video.
    void OnADClick();
    // After the climb mode's completed keep-the-floor video: the line says the floor is kept, the bar
    // fills over 1 second of real time and then shows floorIndex, and restart reads "restart".
    void SaveFloor(int floorIndex);

  private:
    void FindParts();
};
