#pragma once

#include <array>
#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"

class PageControl;
class UIBase;
class UIGame;
class UIHeadBar;
class UIShop;
class UIResources;
namespace lf {
class Button;
class Image;
}  // namespace lf

// The root of the menu: a strip of five pages (keys -2 shop, -1 heroes, 0 game, 1 tower talents, 2 daily
// tasks; every five-element array is indexed by key + 2) reached by swiping or by the five tabs, the head
// bar and the counters on top, and the tabs' red dots. At its start it loads the pages through the window
// registry, one a frame (a page whose template is not built yet leaves its slot empty), opens the game
// page or the start page a defeat window asked for, and initialises the pages next to the one entered in
// the background. Every entry of the game page runs CheckOperation, which opens at most one start-up
// pop-up. It lives in the menu canvas template and tells the menu's window manager (on an object above
// it) that it is its main panel when it wakes; its parts are found below it by name.
class UIMainPanel : public lf::Component, public IMsgReceiver {
  public:
    // No start page asked for.
    static constexpr int kNoPage = INT_MAX;
    static constexpr float kPageWidth = 720;
    static constexpr float kNeighbourWait = 0.2f;
    static constexpr int kTabFontSize = 26;
    static constexpr int kSelectedTabFontSize = 30;

    lf::Ref<lf::Transform> topPin;
    lf::Ref<lf::Button> btnOne, btnTwo, btnThree, btnFour, btnFive;
    std::array<lf::Ref<lf::Transform>, 5> trans;
    std::array<lf::Ref<lf::GameObject>, 5> objSelImg;
    lf::Ref<PageControl> pageControl;
    lf::Ref<UIHeadBar> uiHeadBar;
    lf::Ref<UIResources> uiResources;
    lf::Ref<lf::Image> imgCommonBg;
    std::vector<lf::Ref<lf::GameObject>> objShopRed, objHeroRed, objTalentRed, objUI5Red;
    lf::Ref<UIBase> uiDailyTask, uiHero;
    lf::Ref<UIGame> uiGame;
    lf::Ref<UIBase> uiNewTalent, uiShop;
    std::array<lf::Ref<UIBase>, 5> uiBases;
    std::array<lf::Ref<lf::Button>, 5> btns;
    int originalIndex = kNoPage;
    bool Initial = false;
    std::map<int, std::function<void()>> actions;
    int TempIndex = 0;
    int TargetIndex = 0;
    std::array<bool, 5> initialState{false, false, true, false, false};
    bool initialStart = false;
    std::array<std::string, 5> keys{"UI_UIMainPanelText_SHOP", "UI_UIMainPanelText_HERO",
                                    "UI_UIMainPanelText_GAME", "UI_UIMainPanelText_NEWTALENT",
                                    "UIDaily_DailyTask"};
    int minIndex = 0;
    int maxIndex = 0;

    // The strip moves to the shop page, whose offers the player came for (gold, diamonds, skin packs).
    virtual void OnGetDiamondClick();
    virtual void OnGetGoldClick();
    virtual void OnGetSkinPackClick();
    // The start-up pop-ups: the first that applies of a running guide (none), a pending hero show (logged),
    // the sign-in, the new-player gift and the rating request.
    void CheckOperation();
    void SetData();
    void ClickBtnOne();
    void ClickBtnTwo();
    void ClickBtnThree();
    void ClickBtnFour();
    void ClickBtnFive();

    // The red dots.
    void SetShopRed(bool on);
    void OnFreeDiamondShop(const QMsgDispatcher::ParamList& p);
    void RefreshHeroAndTalentRed(const QMsgDispatcher::ParamList& = {});
    void RefreshDailyRed(const QMsgDispatcher::ParamList& = {});
    // The panel's background for the mode.
    void SetBackground(const QMsgDispatcher::ParamList& = {});

    UIMainPanel() = default;
    UIMainPanel(const UIMainPanel& other) : lf::Component(other), IMsgReceiver(other) {}

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void FindParts();
    lf::Routine LoadPages();
    void SetPages();
    void SetMinAndMaxPage();
    void AddActions();
    void ShowHighlight();
    lf::Routine BackgroundInit();
    void MoveTab(int key, bool allowed, const char* refusedKey);
    // Moves the strip to the shop page, then lets the shop scroll to the offer.
    void ToShop(void (UIShop::*scroll)());
    static void SetDots(const std::vector<lf::Ref<lf::GameObject>>& dots, bool on);
    static bool GuidesOpenAllPages();
};
