#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/windows/UIBase.h"

class BtnFolderControl;
namespace lf {
class Animator;
class Button;
class Image;
class Text;
}  // namespace lf

// The main panel's middle page (key 0), where the menu opens: the chapter carousel (`UIChangeChapterNew`),
// the switch between normal and challenge mode, and the side features' buttons: gold double (with the buff's
// countdown), fortune wheel, enemy archive, sign-in, climb and the new-player gift (with the gift's
// countdown), and the folding side buttons. Each entry of the page runs the main panel's start-up pop-up
// check. Its parts are found by name below its object when it is created (see the page template in
// MenuTemplates).
class UIGame : public UIBase, public IMsgReceiver {
  public:
    static constexpr const char* kPlay = "Play";

    lf::Ref<lf::Button> btnAchievement;
    lf::Ref<lf::GameObject> objAchieveRed;
    lf::Ref<lf::Button> btnExpDouble;
    lf::Ref<lf::Text> txtDoubleCoin;
    lf::Ref<lf::Button> btnFortune;
    lf::Ref<lf::GameObject> objFortuneRed;
    lf::Ref<lf::Button> btnEnemy, btnSignIn, btnChallenge;
    lf::Ref<lf::Image> imgChallenge;
    lf::Ref<lf::Text> txtChallenge;
    lf::Ref<lf::Button> btnClimb, btnNewBoyGift;
    lf::Ref<BtnFolderControl> btnOther;
    lf::Ref<lf::GameObject> uiChangeChapter;
    lf::Ref<lf::Animator> aniDoubleCoin;
    lf::Ref<lf::Transform> transTop;
    lf::Ref<lf::Text> txtArchive, txtAchieve, txtSignIn, txtFortune, txtClimb, txtNewBoyGift;
    // The farm board's folded button, shown once a farm slot is open.
    lf::Ref<lf::Button> btnFarm;
    lf::Ref<lf::Text> txtFarm;
    lf::RoutineHandle doubleCoinCor;
    lf::TimeSpan totalTime = lf::TimeSpan::FromHours(1);
    lf::DateTime dateTime;
    int corID = 0;

    void OnCreate() override;
    void RegisterClickEvents() override;
    void RegisterMsgEvents() override;
    void OnBeforeDestroy() override;
    void Init(Callback callback, std::vector<std::any> args) override;

    void OnChallengeClick();
    // The mode's icon and label.
    void ShowMode();
    // The gold-double label: the buff's countdown while it runs (one countdown at a time: a running one
    // is stopped first), else the button's own label with its animation playing.
    void SetTxtCtrl(const QMsgDispatcher::ParamList& = {});
    void NewBoyBtnControl(const QMsgDispatcher::ParamList& = {});
    // One tick of the gift's countdown: hidden at 1 s or less, else "HH:MM:SS" above an hour, "MM:SS"
    // below.
    void FrameShow(lf::TimeSpan left);
    static bool IsInDoubleCoinBuff();
    static bool NewBoyGiftOverTime();
    static lf::TimeSpan NewBoyGiftLeftTime();
    // The label of the buff's time left: minutes and seconds, two digits each.
    static std::string DoubleCoinText(lf::TimeSpan left);
    static std::string NewBoyGiftText(lf::TimeSpan left);

    UIGame() = default;
    UIGame(const UIGame& other) : UIBase(other), IMsgReceiver(other) {}

  protected:
    void Start() override;

  private:
    void FindParts();
    lf::Routine DoubleCoinCountDown();
    lf::Routine FortuneRed();
    void OpenById(int id);
    void StopGiftCountDown();
};
