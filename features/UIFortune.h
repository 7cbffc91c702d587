#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/TimeSpan.h"
#include "foundation/records/Award.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace lf
class UICommonProp;

// The fortune wheel (3304 FortuneAD): up to five spins a day (the MainADCount counter, renewed by the
// daily reset), each by a rewarded video no sooner than ADInterval minutes after the last video spin (the
// "FortuneAD" stamp). The wheel lands on one of six prizes, granted at once (a battle prop, gold, a tower
// talent's pieces, a hero's pieces or diamonds; prizes 1, 5 and 6 only until the talent wall opens), and
// the window closes itself 6 seconds of real time later. The video button counts the cool-down down each
// real second. A free spin, like a video spin, needs a spin left; its button is hidden in the template
// and nothing shows it. Its parts are found below "transBg" when it is created.
class UIFortune : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIFortuneAD";
    static constexpr const char* kTemplate = "UIFortuneAD";
    static constexpr const char* kPosition = "广告抽奖";
    static constexpr const char* kPositionType = "抽奖";
    static constexpr const char* kMethod = "广告获得";
    static constexpr const char* kIdle = "idel";
    static constexpr int kSpinsADay = 5;

    lf::Ref<lf::Button> btnADVideo;
    lf::Ref<lf::Animator> ani;
    lf::Ref<lf::GameObject> objReward;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Button> btnFree;
    lf::Ref<lf::GameObject> reward;
    lf::Ref<lf::Image> imgReward;
    lf::Ref<lf::Text> txtDes;
    lf::Ref<lf::Text> txtLeftTime;
    lf::Ref<lf::Transform> transBg;
    lf::Ref<lf::Text> txtTime;
    lf::Ref<UICommonProp> commonProp;
    lf::Ref<lf::Text> txtGetProp;
    std::array<lf::Ref<lf::Text>, 6> txtRewardCount;
    lf::Ref<lf::Text> title1, title2, txtFree;
    int corID = 0;
    int useTime = 0;
    lf::TimeSpan TotalTime;
    bool totalTimeSet = false;
    // The prize text being built.
    std::string sb;

    void OnCreate() override;
    void RegisterClickEvents() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;

    void SetStaticText();
    // The video button's tap: refused before the server time and with no spin left.
    void CheckAD();
    // A spin without a video: refused, as a video spin is, with no spin left.
    void FreeFortune();
    // Spins left today (5 - MainADCount).
    int GetLeftTime();
    // The time until the next video spin may be made: ADInterval minutes after the last one.
    lf::TimeSpan GetLeftCoolDownTime();
    bool IsInCoolDown();
    // The spins-left text and the video button: greyed with "none left", live once the cool-down is over,
    // or counting the cool-down down.
    void ADBtnInit();
    // One countdown tick: "mm:ss" and its suffix, or the button live at the last tick.
    void FrameShow(lf::TimeSpan left);
    // Draws a prize, fires its wheel trigger, grants and shows it, and counts the spin.
    void GetReward();
    // The talent prize: `count` pieces of one talent drawn from the pool of `rarity` ("TTW2"), or the
    // replacement when the pool has nothing left; answers the icon's award.
    Award RandomTalent(int rarity, int count);
    // The hero prize: `count` pieces of a hero below the most stars, or the replacement when every hero
    // has them; answers the icon's award.
    Award RandomHeroPiece(int count);

    lf::Routine ADStart();
    lf::Routine LotterySoundPlay();
    lf::Routine Close();

  private:
    void FindParts();
    void ADReady();
    void StopCountDown();
    void ShowGoldText(int amount);
};

// The wheel's templates, built in code.
namespace FortuneTemplates {
void RegisterAll();
}
