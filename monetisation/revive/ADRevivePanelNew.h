#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class Image;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace lf

// The revive offer (battle window 5007 FUIRevive), opened by the battle when its base falls while a
// revive remains. It only collects the player's choice and, for diamonds, takes the payment; the battle
// shows the video, revives or ends. The choice callback hears 1 (the video), 2 (paid) or 0 (given up).
// The first offer (count 0) has the video button and the diamond button side by side; later offers only
// the diamond button, with the energy bonus paid with the revive. The give-up button shows 2 s of real
// time after the offer, so a battle frozen behind it cannot hold it back. Too few diamonds spend nothing
// and open the battle's diamond window 5008 over the offer, which stays until a choice is made.
// Parts, found by name below "aniTrans" when it is created: "imgSaveMe", "Window/Anim", "transLeavePin",
// "txtFullHPRevive", "btnAD" (label "txtBtnAd"), "txtOr", "btnDiamondRevive" (label "txtDiamondNeed"),
// "txtRewardEnergy" (on the pin), "btnClose" (label "txtAbandon").
class ADRevivePanelNew : public UIBase {
  public:
    // The give-up button waits this long, in real seconds.
    static constexpr float kAbandonDelay = 2;
    // The diamond button's place beside the video button, and alone.
    static constexpr float kDiamondBesideX = 185;
    static constexpr float kButtonsY = -284;
    // The full-HP line: centred over both buttons, or right-aligned left of the single one.
    static constexpr float kFullHpAloneX = -180;
    static constexpr float kFullHpY = -130;
    // Energy icons flown from the pin to the energy counter when a later revive is paid.
    static constexpr int kEnergyIcons = 5;
    static constexpr const char* kShortageFrom = "战斗内复活";

    // The live offer window of the battle (none when it was never opened).
    static ADRevivePanelNew* Current();
    // Opens 5007 through the battle's window manager and hands it the count and the callback; false when
    // no window could be opened.
    static bool Open(int reviveCount, std::function<void(int)> choose);

    std::function<void(int)> acChoose;
    int revive = 0;

    lf::Ref<lf::Transform> aniTrans;
    lf::Ref<lf::Image> imgSaveMe;
    lf::Ref<lf::SkeletonGraphic> heroAnim;
    lf::Ref<lf::Transform> transLeavePin;
    lf::Ref<lf::Text> txtFullHPRevive;
    lf::Ref<lf::Button> btnAD;
    lf::Ref<lf::Button> btnDiamondRevive;
    lf::Ref<lf::Button> btnClose;
    lf::Ref<lf::Text> txtOr;
    lf::Ref<lf::Text> txtBtnAd;
    lf::Ref<lf::Text> txtDiamondNeed;
    lf::Ref<lf::Text> txtRewardEnergy;
    lf::Ref<lf::Text> txtAbandon;

    // args: [std::function<void(int)> choose, int reviveCount].
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnCreate() override;
    void RegisterClickEvents() override;

    void OnADClick();
    void OnDiamondClick();
    void OnCloseClick();
    // The battle's call once the video has ended, whatever its result: the callback dropped, the video
    // button hidden, the window off the stack and hidden.
    void OnAdCompletedNow();

    // The diamond price and the energy bonus of a revive count (0 for a count the lists do not hold).
    static int PriceAt(int count);
    static int EnergyAt(int count);

    // A battle torn down under an open offer hears it given up, so nothing waits for it.
    void OnBeforeDestroy() override;

  private:
    void FindParts();
    void ShowHero();
    void Layout();
    void Choose(int choice);
    void Hide();
    lf::Routine ShowAbandonLater();
};
