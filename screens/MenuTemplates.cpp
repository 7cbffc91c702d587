/*
 * Builds the menu's canvas and windows as trees of objects, each from its own function, and
 * registers those functions with the asset store. Small helpers make the repeated pieces: red
 * dots, currency counters and folded side buttons. Each builder names its children, places them
 * and adds the component that drives them. The names act as a contract, because such components
 * look their parts up by path: BtnFolderControl, for example, finds "transFolder/btnSetting" below
 * its object. Renaming or moving a child here therefore means changing the lookup too.
 */
#include "screens/MenuTemplates.h"

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/InputUIScene.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "screens/BtnFolderControl.h"
#include "screens/UIExpDouble.h"
#include "screens/UIFeelbackWindow.h"
#include "screens/UIGame.h"
#include "screens/UIHeadBar.h"
#include "screens/UIMainPanel.h"
#include "screens/UIMainSetting.h"
#include "screens/UIResources.h"
#include "screens/chapters/ChapterTemplates.h"

namespace {

using lf::Color;
using lf::GameObject;
using lf::Vector2;
using Parts = TemplateParts;
using namespace WindowColors;

constexpr Color kDot = {0.95f, 0.15f, 0.15f, 1};
// The alpha of 0.92 lets a little of the background show through the top bar and the tab strip.
constexpr Color kBar = {0.12f, 0.16f, 0.22f, 0.92f};
constexpr Color kTab = {0.22f, 0.3f, 0.4f, 1};
constexpr Color kSideButton = {0.35f, 0.45f, 0.6f, 1};

// Fits templates whose bundle ends in their own name: "UIGame" is registered under
// "ABPrefab/UI/UIGame". The canvas breaks that pattern, with bundle "UICanvas" and name "UIRoot",
// so RegisterAll registers it directly.
void Register(const char* name, lf::AssetStore::TemplateBuilder builder) {
    lf::AssetStore::RegisterTemplate(std::string("ABPrefab/UI/") + name, name, std::move(builder));
}

// A small red dot at a button's top-right corner, hidden until its rule says so.
void Dot(GameObject* parent, const char* name, Vector2 size) {
    // The 24-unit dot sits flush in the corner: on a 130 by 110 button its centre is at (53, 43),
    // so its edges reach 65 and 55, half the button's size. The size passed in must be the
    // button's own, or the dot leaves the corner.
    Parts::Picture(parent, name, {size.x / 2 - 12, size.y / 2 - 12}, {24, 24}, kDot)
        ->GetGameObject()
        .SetActive(false);
}

// A counter: its number, and its plus button holding the currency's icon on the left (the icon the
// shop's and the gifts' coins fly to, "<plus>/<icon>").
void Counter(GameObject* parent, const char* icon, const char* text, const char* plus, float x, Color color) {
    // Everything hangs on x, the counter's offset in its row. For the coins, x = -110 puts the
    // number at -105 and the plus button at -25; the icon, placed relative to that button, lands
    // at -180.
    lf::Text* number = Parts::Label(parent, text, {x + 5, 0}, {100, 50}, 30);
    number->SetText("0");
    lf::Button* button = Parts::ButtonWith(parent, plus, {x + 85, 0}, {46, 46}, kGreen, "txtPlus", 32);
    // "txtPlus" is the name of the label object that ButtonWith made above, not its text, so the
    // two strings must stay equal.
    button->GetTransform().Find("txtPlus")->GetGameObject().GetComponent<lf::Text>()->SetText("+");
    // The icon is a child of the button but lies well outside its 46-unit square; without a
    // raycast target it takes no taps of its own.
    Parts::Picture(&button->GetGameObject(), icon, {-155, 0}, {50, 50}, color)->SetRaycastTarget(false);
}

// Order matters throughout this tree: later siblings are drawn over earlier ones and meet the
// pointer first. The background therefore comes first in the panel, and the swiper and the window
// folders come after the panel.
GameObject* BuildRoot() {
    GameObject* root = Parts::Root(MenuTemplates::kCanvasName);
    root->AddComponent<UIMgr>();

    GameObject* canvasGo = Parts::Stretched(root, "Canvas");
    canvasGo->AddComponent<lf::Canvas>();
    GameObject* panel = Parts::Stretched(canvasGo, "UIMainPanel");
    // Decorative surfaces such as this background and the two bars give up their raycast target,
    // so they do not catch input meant for the controls.
    Parts::Panel(Parts::Stretched(panel, "imgCommonBg"), {0.16f, 0.24f, 0.2f, 1})->SetRaycastTarget(false);

    // The strip of five pages, each 720 wide.
    GameObject* pages = Parts::Child(panel, "pages", {0, -10}, {720, 1060});
    pages->AddComponent<PageControl>();
    // All five pages are created at the same place; no offset is given to them here.
    for (int i = 0; i < 5; ++i)
        Parts::Child(pages, "page" + std::to_string(i), {0, 0}, {720, 1060});

    // The top bar: the hero head on the left, the counters on the right.
    GameObject* top = Parts::Child(panel, "TopPin", {0, 585}, {720, 110});
    Parts::Panel(top, kBar)->SetRaycastTarget(false);
    GameObject* head = Parts::Child(top, "uiHeadBar", {-270, 0}, {160, 100});
    lf::Button* headButton = Parts::ButtonWith(head, "btnHead", {-30, 0}, {96, 96}, kPanel);
    // The picture is 86 wide in a button of 96, which leaves a frame of 5 units around the head.
    Parts::Picture(&headButton->GetGameObject(), "imgHead", {0, 0}, {86, 86});
    Parts::Label(head, "txtLevel", {50, -30}, {90, 36}, 24, kGold);
    head->AddComponent<UIHeadBar>();
    GameObject* counters = Parts::Child(top, "UIResources", {120, 0}, {460, 100});
    Counter(counters, "imgCoin", "txtGold", "btnGetGold", -110, kGold);
    Counter(counters, "imgDiamond", "txtDiamond", "btnGetDiamond", 120, {0.45f, 0.8f, 0.95f, 1});
    counters->AddComponent<UIResources>();

    // The tabs along the bottom, keys -2 to 2, each with its highlight, its label and its red dot.
    GameObject* tabs = Parts::Child(panel, "tabs", {0, -580}, {720, 120});
    Parts::Panel(tabs, kBar)->SetRaycastTarget(false);
    // The names run from left to right, so "btnThree" is the middle tab, key 0.
    const char* names[5] = {"btnOne", "btnTwo", "btnThree", "btnFour", "btnFive"};
    for (int i = 0; i < 5; ++i) {
        const Vector2 size{138, 110};
        // Five steps of 144 fill the width of 720: the centres are -288, -144, 0, 144 and 288. A
        // tab 138 wide leaves a gap of 6 to its neighbour and 3 at the screen's edge.
        GameObject* tab =
            &Parts::ButtonWith(tabs, names[i], {-288.0f + 144.0f * static_cast<float>(i), 0}, size, kTab)
                 ->GetGameObject();
        // The highlight has the tab's full size and is created before the label and the dot, so
        // both stay visible on top of it. It starts hidden.
        Parts::Picture(tab, "objSelImg", {0, 0}, {size.x, size.y}, kOrange)->GetGameObject().SetActive(false);
        Parts::Label(tab, "Text", {0, 0}, {size.x - 8, size.y - 10}, UIMainPanel::kTabFontSize);
        Dot(tab, "objRed", size);
    }
    panel->AddComponent<UIMainPanel>();
    // The swiper, in front of the whole panel: a tap goes on to the button under it, a drag moves the
    // strip. The guides find it at "UIRoot(Clone)/Canvas/InputUIControl".
    GameObject* swiper = Parts::Stretched(canvasGo, "InputUIControl");
    // Practically invisible, yet it keeps its raycast target, unlike the other background panels:
    // this surface is what receives the pointer for the swiper.
    Parts::Panel(swiper, {0, 0, 0, 0.01f});
    swiper->AddComponent<InputUIScene>();

    // Placed after the swiper, so what is put into this folder lies in front of it and gets the
    // pointer first.
    Parts::Stretched(canvasGo, "SecondFolder");
    // Flights of coins and diamonds that outlive the window they left (the new-player gift's).
    Parts::Stretched(canvasGo, "CommonPanel");
    GameObject* above = Parts::Stretched(root, "CanvasAbove");
    // A second canvas with a sort order of its own keeps the contents of "ThirdFolder" above
    // everything in the first canvas, whatever the order of siblings there.
    above->AddComponent<lf::Canvas>()->SetSortOrder(10);
    Parts::Stretched(above, "ThirdFolder");
    return root;
}

// The gold-double button's animation: its bool "Play" runs the pulse.
std::shared_ptr<const lf::AnimatorController> DoubleCoinController() {
    auto controller = std::make_shared<lf::AnimatorController>();
    controller->name = "DoubleCoin";
    // The default state must be the name of one of the states listed below.
    controller->defaultState = "idle";
    // The parameter's name comes from UIGame, so the page and the controller cannot drift apart.
    controller->parameters.push_back({UIGame::kPlay, lf::AnimatorParameter::Type::Bool});
    controller->states = {{"idle", 1, true}, {"play", 1, true}};
    return controller;
}

// A folded side button: a canvas group for its fade, and a label.
GameObject* SideButton(GameObject* folder, const char* name, const char* label) {
    // The position is left at zero because the folder's grid lays the buttons out. `label` names
    // the text object, not its words. A button added without the canvas group below would be
    // missed by BtnFolderControl::GetEnableBtnNum, and so get neither a fade nor room in the
    // folder.
    GameObject* go =
        &Parts::ButtonWith(folder, name, {0, 0}, {100, 100}, kSideButton, label, 22)->GetGameObject();
    go->AddComponent<lf::CanvasGroup>();
    return go;
}

// The page's controls are placed around the carousel, which ChapterTemplates fills.
// BtnFolderControl sits on "btnOther" rather than on the page, so its paths start at that object.
GameObject* BuildGame() {
    GameObject* root = Parts::Root("UIGame");

    GameObject* top = Parts::Child(root, "transTop", {0, 440}, {720, 150});
    Parts::ButtonWith(top, "btnSignIn", {-270, 0}, {130, 110}, kOrange, "txtSignIn", 24);
    lf::Button* achievement =
        Parts::ButtonWith(top, "btnAchievement", {-120, 0}, {130, 110}, kOrange, "txtAchieve", 24);
    Dot(&achievement->GetGameObject(), "objAchieveRed", {130, 110});

    // The chapter carousel.
    GameObject* chapter = Parts::Child(root, "uiChangeChapter", {0, 60}, {560, 540});
    Parts::Panel(chapter, {0.96f, 0.92f, 0.82f, 0.85f})->SetRaycastTarget(false);
    ChapterTemplates::BuildCarousel(chapter);

    lf::Button* doubleCoin =
        Parts::ButtonWith(root, "btnExpDouble", {-250, -330}, {170, 110}, kGold, "txtDoubleCoin", 26);
    doubleCoin->GetGameObject().AddComponent<lf::Animator>()->SetController(DoubleCoinController());
    // No label is requested here, because the text shares the button with an icon: the icon covers
    // -85 to -25 and the text -25 to 85, so they meet without overlapping.
    lf::Button* challenge = Parts::ButtonWith(root, "btnChallenge", {250, -330}, {180, 110}, kSideButton);
    Parts::Picture(&challenge->GetGameObject(), "imgChallenge", {-55, 0}, {60, 60});
    Parts::Label(&challenge->GetGameObject(), "txtChallenge", {30, 0}, {110, 90}, 24);
    Parts::ButtonWith(root, "btnClimb", {0, -360}, {170, 90}, kSideButton, "txtClimb", 26);
    Parts::ButtonWith(root, "btnNewBoyGift", {-250, 250}, {170, 110}, kRed, "txtNewBoyGift", 24);

    // The folding side buttons: the toggle on top, the folder growing down below it.
    GameObject* other = Parts::Child(root, "btnOther", {290, 200}, {120, 520});
    lf::Button* show = Parts::ButtonWith(other, "btnShow", {0, 200}, {100, 100}, kSideButton, "txtShow", 40);
    show->GetTransform().Find("txtShow")->GetGameObject().GetComponent<lf::Text>()->SetText("≡");
    Dot(&show->GetGameObject(), "imgRed", {100, 100});
    // Starts at height 0, the closed state. Its width of 110 is one cell of 100 with 5 of padding
    // on each side, and its top lies 5 units below the toggle's lower edge at 150.
    GameObject* folder = Parts::Child(other, "transFolder", {0, 145}, {110, 0});
    // With the pivot on the top edge a change of height moves only the lower edge. A centred pivot
    // would make the folder grow upward over the toggle as well.
    Parts::Rect(folder)->SetPivot({0.5f, 1});
    auto* grid = folder->AddComponent<lf::GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({0, 10});
    grid->SetPadding({5, 5, 10, 10});
    // One column is what BtnFolderControl::OpenHeight counts on: it adds one cell height for each
    // button. With more columns the folder would open too far.
    grid->SetConstraint(lf::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    // The order of creation is the order in the column from top to bottom, and also the order in
    // which the buttons fade in.
    SideButton(folder, "btnSetting", "txtSetting");
    GameObject* fortune = SideButton(folder, "btnFortune", "txtFortune");
    Dot(fortune, "objFortuneRed", {100, 100});
    SideButton(folder, "btnEnemy", "txtArchive");
    SideButton(folder, "btnFarm", "txtFarm");
    other->AddComponent<BtnFolderControl>();

    root->AddComponent<UIGame>();
    return root;
}

GameObject* BuildSetting() {
    GameObject* root = Parts::Root("UISetting");
    // The shade keeps its raycast target, so a tap beside the window lands on it and not on the
    // menu behind. The other two windows below use the same arrangement.
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "transBg", {0, 0}, {600, 820});
    Parts::Panel(bg, kPanel);
    Parts::Label(bg, "txtSetting", {0, 350}, {500, 60}, 40, kInk);
    // The three switches stand 110 apart; the buttons begin at -150, leaving a wider gap that
    // separates the two groups.
    Parts::SwitchRow(bg, "rowSound", 220);
    Parts::SwitchRow(bg, "rowMusic", 110);
    Parts::SwitchRow(bg, "rowShake", 0);
    Parts::ButtonWith(bg, "btnFeedBack", {0, -150}, {320, 80}, kOrange, "txtFeedBack", 28);
    Parts::ButtonWith(bg, "btnReturnPurchase", {0, -260}, {320, 80}, kGreen, "txtReturnPurchase", 28);
    Parts::ButtonWith(bg, "btnTalk", {0, -350}, {320, 60}, kOrange);
    Parts::ButtonWith(bg, "btnExit", {260, 370}, {70, 70}, kRed, "txtClose", 36);
    root->AddComponent<UIMainSetting>();
    return root;
}

GameObject* BuildExpDouble() {
    GameObject* root = Parts::Root("UIExpDouble");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "transBg", {0, 0}, {600, 760});
    Parts::Panel(bg, kPanel);
    Parts::Label(bg, "txtTitle", {0, 320}, {500, 60}, 40, kInk);
    GameObject* des = Parts::Child(bg, "Des", {0, 130}, {400, 260});
    Parts::Picture(des, "Image", {0, 0}, {240, 240}, kGold);
    Parts::Label(bg, "txtDoubleDes", {0, -40}, {520, 80}, 28, kInk);
    Parts::Label(bg, "txtLeftTime", {-80, -130}, {240, 50}, 28, kInk);
    Parts::Label(bg, "txtTime", {100, -130}, {160, 50}, 32, kInk);
    Parts::ButtonWith(bg, "btnAD", {0, -260}, {300, 100}, kGreen, "txtWatchNow", 32);
    Parts::ButtonWith(bg, "btnExit", {260, 340}, {70, 70}, kRed, "txtClose", 36);
    root->AddComponent<UIExpDouble>();
    return root;
}

GameObject* BuildFeelback() {
    GameObject* root = Parts::Root("UIFeelbackWindow");
    Parts::Panel(root, kShade);
    GameObject* body = Parts::Child(root, "aniTrans", {0, 0}, {620, 640});
    Parts::Panel(body, kPanel);
    Parts::Label(body, "txtTitle", {0, 250}, {540, 60}, 38, kInk);
    Parts::Label(body, "txtDescr", {0, -120}, {540, 100}, 28, kInk);
    // The stars are named from 1, "btnStar1" to "btnStar5", while the loop counts from 0. Their
    // centres run from -220 to 220 in steps of 110, with 14 units between neighbours.
    for (int i = 0; i < 5; ++i)
        Parts::ButtonWith(body, "btnStar" + std::to_string(i + 1),
                          {-220.0f + 110.0f * static_cast<float>(i), 60}, {96, 96}, kGold);
    lf::Button* accept = Parts::ButtonWith(body, "btnAccept", {0, -230}, {280, 90}, kGreen, "txtAccept", 32);
    // Hidden at first, so the window opens with only the stars and the close button to press.
    accept->GetGameObject().SetActive(false);
    Parts::ButtonWith(body, "btnClose", {270, 280}, {70, 70}, kRed, "txtClose", 36);
    root->AddComponent<UIFeelbackWindow>();
    return root;
}

}  // namespace

// Only the functions are handed over; no object is built here. The names must match the ones under
// which the windows are opened.
void MenuTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate(kCanvasBundle, kCanvasName, &BuildRoot);
    Register("UIGame", &BuildGame);
    Register("UISetting", &BuildSetting);
    Register("UIExpDouble", &BuildExpDouble);
    Register("UIFeelbackWindow", &BuildFeelback);
    ChapterTemplates::RegisterAll();
}
