/*
 * Builds the object trees of the hero and enemy windows in code and registers their build
 * functions by bundle and name. A builder makes a root, nests named parts with fixed places and
 * sizes, and puts the driving component on a finished branch; the "EnemyBoss" figure alone gets
 * none. HeroItem shows how the names are used: it searches for its parts by path, so a renamed or
 * moved part is no longer found. Children made later lie in front of earlier ones, which makes the
 * order of the calls part of the layout.
 */
#include "screens/heroes/HeroScreenTemplates.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/widgets/ScrollLoop.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/buttons/PurchaseButtonPayHero.h"
#include "monetisation/buy/UIBuyHeroBuyDiamond.h"
#include "screens/UIBGControl.h"
#include "screens/heroes/HeroItem.h"
#include "screens/heroes/UIChangeLimit.h"
#include "screens/heroes/UIEnemy.h"
#include "screens/heroes/UIEnemyDetail.h"
#include "screens/heroes/UIHeroDetail.h"
#include "screens/heroes/UIHeroNew.h"
#include "screens/heroes/UIHeroUnlock.h"
#include "screens/heroes/UIHeroUp.h"
#include "screens/heroes/UISkillDetail.h"
#include "screens/heroes/uiSkillOne.h"

namespace {

using lf::Color;
using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

// Shared by the hero card and the archive's figure.
constexpr Color kCard = {0.28f, 0.36f, 0.46f, 1};
constexpr Color kStar = {0.96f, 0.8f, 0.3f, 1};

// The builder is taken by value, so a plain function pointer converts at the call and the result
// is moved on to the store.
void Register(const std::string& bundle, const char* name, lf::AssetStore::TemplateBuilder builder) {
    lf::AssetStore::RegisterTemplate(bundle, name, std::move(builder));
}

// The callers use the result without a test, so `label` must be the name that the same button was
// given in ButtonWith.
lf::Text* ButtonText(lf::Button* button, const char* label) {
    return Parts::Find<lf::Text>(button->GetTransform(), label).Get();
}

// The hero page: the list "scrHero", five cells of 680 x 190 one under the other.
GameObject* BuildHeroPage() {
    GameObject* root = Parts::Root("UIHero");
    GameObject* list = Parts::Child(root, "scrHero", {0, 0}, {700, 1040});
    // An alpha of 0.01 leaves the panel practically invisible but still gives the list a surface
    // for touches, so that it can be dragged between the cards too.
    Parts::Panel(list, {0, 0, 0, 0.01f});
    GameObject* content = Parts::Child(list, "Content", {0, 0}, {700, 1040});
    lf::RectTransform* rect = Parts::Rect(content);
    // The content spans the list's width and hangs from its top edge. With the pivot at the top as
    // well, a change of height moves only the lower end, and the first row stays in place.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 1040});
    rect->SetAnchoredPosition({0, 0});
    auto* grid = content->AddComponent<lf::GridLayoutGroup>();
    // Five rows need 5 * 190 + 4 * 12 = 998 units of height. The single fixed column keeps the
    // cards under each other however wide the list is.
    grid->SetCellSize({680, 190});
    grid->SetSpacing({0, 12});
    grid->SetConstraint(lf::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    // Takes the height from the grid, so another row lengthens the scroll range without a change
    // to the size set above.
    content->AddComponent<lf::ContentSizeFitter>()->SetVerticalFit(
        lf::ContentSizeFitter::FitMode::PreferredSize);
    // These are empty holders, named from 1, not from 0. The card itself is the separate
    // "HeroItem" template, whose root has the same 680 x 190 size as a cell.
    for (int i = 1; i <= 5; ++i)
        Parts::Child(content, "btnHero" + std::to_string(i), {0, 0}, {680, 190});
    auto* scroll = list->AddComponent<lf::ScrollRect>();
    scroll->SetContent(rect);
    scroll->SetHorizontal(false);
    list->AddComponent<ScrollLoop>();
    root->AddComponent<UIHeroNew>();
    return root;
}

// A hero card: the detail button under the whole card, the figure, the name and level, and the unlock
// button in front.
GameObject* BuildHeroItem() {
    GameObject* root = GameObject::CreateTemplate("HeroItem", new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({680, 190});
    // Made first, so the unlock button lies over it and takes the taps in its own area, while the
    // rest of the card opens the detail.
    Parts::ButtonWith(root, "btnDetail", {0, 0}, {680, 190}, kCard);
    GameObject* figure = Parts::Child(root, "skeleton", {-230, 0}, {180, 180});
    figure->AddComponent<lf::SkeletonGraphic>();
    Parts::Label(root, "txtName", {40, 35}, {360, 50}, 34);
    Parts::Label(root, "txtLevel", {40, -30}, {360, 44}, 28, kGold);
    // An empty, hidden object that answers HeroItem's lookup. The card shows its lock through the
    // grey look and the unlock button instead.
    Parts::Child(root, "objLock", {0, 0}, {10, 10})->SetActive(false);
    // HeroItem::Init shows either this button or the level text, depending on whether the hero is
    // unlocked.
    Parts::ButtonWith(root, "btnUnlock", {220, -40}, {200, 70}, kOrange, "txtUnlock", 26);
    root->AddComponent<HeroItem>();
    return root;
}

GameObject* BuildHeroDetail() {
    GameObject* root = Parts::Root("UIHeroDetail");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "transBg", {0, 0}, {680, 1160});
    Parts::Panel(bg, kPanel);
    Parts::Picture(bg, "mImgHeroBg", {0, 280}, {640, 480}, {0.75f, 0.82f, 0.9f, 1});
    Parts::Label(bg, "mTxtTitle", {0, 540}, {400, 56}, 38, kInk);
    Parts::ButtonWith(bg, "btnExit", {280, 540}, {90, 70}, kRed, "txtExit", 30);
    // The button is looked up again because the pointer from ButtonWith was not kept. The X is a
    // fixed text that needs no translation.
    ButtonText(Parts::Find<lf::Button>(bg->GetTransform(), "btnExit").Get(), "txtExit")->SetText("X");
    GameObject* figure = Parts::Child(bg, "skeleton", {0, 300}, {360, 400});
    figure->AddComponent<lf::SkeletonGraphic>();
    // Rich text is switched on so that markup inside the string is applied instead of printed; the
    // bonus line further down does the same.
    Parts::Label(bg, "txtName", {0, 10}, {600, 56}, 36, kInk)->SetRichText(true);
    // Present under its name but hidden, and too small at 10 x 10 to be laid out as a visible
    // label.
    Parts::Label(bg, "txtLevel", {0, 10}, {10, 10}, 10)->GetGameObject().SetActive(false);
    GameObject* stars = Parts::Child(bg, "stars", {0, -50}, {400, 50});
    // The step of 60 puts the five stars at x = -120, -60, 0, 60 and 120, centred on their parent,
    // with 16 units between pictures 44 wide.
    for (int i = 0; i < 5; ++i)
        Parts::Picture(stars, "star" + std::to_string(i), {-120 + 60.0f * static_cast<float>(i), 0}, {44, 44},
                       kStar);
    Parts::Label(bg, "txtPropAdd", {0, -105}, {600, 44}, 28, kInk)->SetRichText(true);
    Parts::ButtonWith(bg, "btnChangeSuit", {250, 120}, {130, 70}, kOrange, "txtChangeSuit", 24);
    ButtonText(Parts::Find<lf::Button>(bg->GetTransform(), "btnChangeSuit").Get(), "txtChangeSuit")
        ->SetText("Skin");
    Parts::Label(bg, "mTxtSkill", {0, -160}, {400, 40}, 28, kInk);
    // Left empty here: it marks only the place and size of the skill area.
    Parts::Child(bg, "transSkillFolder", {0, -270}, {660, 180});

    // The four action buttons, one place.
    GameObject* dia = Parts::Child(bg, "btnBuyHeroBuyDia", {0, -460}, {300, 100});
    // Here the named object is a plain parent and the button is a child of it, whereas the money
    // button below is itself the named object. A path to the button or its texts differs
    // accordingly. As all four choices share the place {0, -460}, they cover each other when more
    // than one is active.
    Parts::ButtonWith(dia, "btnUnlockHero", {0, 0}, {300, 100}, kOrange);
    Parts::Label(dia, "txtUnlock", {0, 18}, {280, 40}, 28);
    Parts::Label(dia, "txtPrice", {0, -24}, {280, 36}, 26);
    dia->AddComponent<UIBuyHeroBuyDiamond>();
    lf::Button* money = Parts::ButtonWith(bg, "btnBuyHeroBuyMoney", {0, -460}, {300, 100}, kOrange);
    Parts::Label(&money->GetGameObject(), "txtUnlock", {0, 18}, {280, 40}, 28);
    Parts::Label(&money->GetGameObject(), "txtPrice", {0, -24}, {280, 36}, 26);
    money->GetGameObject().AddComponent<lf::CanvasGroup>();
    money->GetGameObject().AddComponent<PurchaseButtonPayHero>();
    lf::Button* up = Parts::ButtonWith(bg, "btnUp", {0, -460}, {360, 110}, kGreen);
    GameObject* upObject = &up->GetGameObject();
    Parts::Label(upObject, "mTxtUp", {0, 26}, {300, 40}, 30);
    // Icon and count have a parent of their own, so the piece cost can be shown or hidden in one
    // step, apart from the resource cost beside it on the same line.
    GameObject* piece = Parts::Child(upObject, "mObjHeroPiece", {-90, -24}, {160, 40});
    Parts::Picture(piece, "imgHeroPiece", {-55, 0}, {36, 36});
    Parts::Label(piece, "txtPieceCount", {20, 0}, {110, 36}, 24);
    Parts::Picture(upObject, "imgResource", {40, -24}, {36, 36}, kGold);
    Parts::Label(upObject, "txtResCount", {110, -24}, {110, 36}, 26);
    // The red mark starts hidden, so it does not flash up before some code decides that it is due.
    Parts::Picture(upObject, "mObjRed", {165, 40}, {24, 24}, {0.95f, 0.15f, 0.15f, 1})
        ->GetGameObject()
        .SetActive(false);
    // Added once the button's labels and pictures exist, so the component finds a complete branch
    // below its own object.
    upObject->AddComponent<UIHeroUp>();
    Parts::ButtonWith(bg, "btnSelectHero", {0, -460}, {300, 100}, kGreen, "mTxtDeploy", 32);
    GameObject* onWar = Parts::Child(bg, "mObjOnWar", {-230, 120}, {150, 50});
    Parts::Panel(onWar, kGreen);
    Parts::Label(onWar, "mTxtOnWar", {0, 0}, {150, 50}, 26);
    root->AddComponent<UIHeroDetail>();
    return root;
}

// A skill row of the unlock window: icon, name and short description.
GameObject* SkillRow(GameObject* parent, int k) {
    // Rows are 76 high at a step of 80, which leaves 4 units between them: k = 0 sits at y = 0 and
    // k = 3 at y = -240.
    GameObject* row =
        Parts::Child(parent, "skill" + std::to_string(k), {0, -80.0f * static_cast<float>(k)}, {600, 76});
    Parts::Picture(row, "imgIcon", {-260, 0}, {70, 70});
    Parts::Label(row, "txtName", {-140, 0}, {160, 40}, 26, kInk);
    Parts::Label(row, "txtDes", {110, 0}, {340, 70}, 20, kInk);
    row->AddComponent<uiSkillOne>();
    return row;
}

GameObject* BuildHeroUnlock() {
    GameObject* root = Parts::Root("UIHeroUnlock");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "transBg", {0, 0}, {660, 1100});
    Parts::Panel(bg, kPanel);
    // The background and its three ornaments form one branch with its own component, so they can
    // be handled without touching the texts and skill rows of the window.
    GameObject* art = Parts::Child(bg, "bgControl", {0, 250}, {640, 520});
    Parts::Picture(art, "imgBG", {0, 0}, {640, 520}, {0.7f, 0.8f, 0.92f, 1});
    Parts::Picture(art, "imgDes1", {-250, 200}, {80, 80}, kGold);
    Parts::Picture(art, "imgDes2", {250, 200}, {80, 80}, kGold);
    Parts::Picture(art, "imgDes3", {0, -220}, {200, 40}, kGold);
    art->AddComponent<UIBGControl>();
    // An empty holder, made after the background branch so that a figure placed in it stands in
    // front of the picture.
    Parts::Child(bg, "transHeroAni", {0, 230}, {400, 460});
    Parts::Label(bg, "txtUnlock", {0, 510}, {500, 56}, 38, kInk);
    Parts::Label(bg, "txtName", {0, -40}, {500, 56}, 38, kInk);
    Parts::Label(bg, "txtDes", {0, -110}, {600, 80}, 24, kInk);
    GameObject* rows = Parts::Child(bg, "skills", {0, -200}, {600, 320});
    // The rows count from "skill0" to "skill3", unlike the hero page's holders, which start at 1.
    for (int k = 0; k < 4; ++k)
        SkillRow(rows, k);
    Parts::ButtonWith(bg, "btnExit", {0, -490}, {240, 80}, kGreen, "txtExit", 30);
    ButtonText(Parts::Find<lf::Button>(bg->GetTransform(), "btnExit").Get(), "txtExit")->SetText("OK");
    root->AddComponent<UIHeroUnlock>();
    return root;
}

// The skill bubble: a panel over the whole screen that closes on a tap, and the bubble with its arrow.
GameObject* BuildSkillDetail() {
    GameObject* root = Parts::Root("UISkillDetail");
    // This layer stretches with the screen, while the button made on it keeps a fixed size of 720
    // x 1280.
    GameObject* bg = Parts::Stretched(root, "transBg");
    Parts::Panel(bg, {0, 0, 0, 0.01f});
    lf::Button* exit = Parts::ButtonWith(bg, "btnExit", {0, 0}, {720, 1280}, {0, 0, 0, 0.01f});
    (void)exit;
    // Comes after the exit button, so the bubble and its own button lie in front of it.
    GameObject* wind = Parts::Child(bg, "talkWind", {0, -130}, {460, 300});
    Parts::Panel(wind, kPanel);
    auto* layout = wind->AddComponent<lf::VerticalLayoutGroup>();
    layout->SetPadding({20, 20, 20, 65});
    Parts::Picture(wind, "transImgArrow", {0, 14}, {30, 20}, kPanel);
    Parts::Label(wind, "txtSkillName", {0, 110}, {420, 44}, 30, kInk);
    Parts::Label(wind, "txtSkillType", {0, 70}, {420, 34}, 24, kOrange);
    lf::Text* describe = Parts::Label(wind, "txtSkillDescribe", {0, 0}, {420, 100}, 22, kInk);
    // Lets the description carry a layout size of its own, which the vertical group of the bubble
    // then respects.
    describe->GetGameObject().AddComponent<lf::LayoutElement>();
    GameObject* pin = Parts::Child(wind, "upPin", {0, -100}, {200, 40});
    Parts::Picture(pin, "imgCoin", {-60, 0}, {34, 34}, kGold);
    Parts::Label(pin, "txtNeedCoin", {20, 0}, {120, 34}, 24, kInk);
    // Has the same place and size as "upPin", so the cost and the word MAX are alternatives that
    // would overlap if both were shown.
    Parts::Label(wind, "upFull", {0, -100}, {200, 40}, 24, kGreen)->SetText("MAX");
    Parts::ButtonWith(wind, "btnUp", {150, -100}, {120, 56}, kGreen, "txtUp", 24);
    root->AddComponent<UISkillDetail>();
    return root;
}

GameObject* BuildChangeLimit() {
    GameObject* root = Parts::Root("UIChangeLimit");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "transBg", {0, 0}, {620, 640});
    Parts::Panel(bg, kPanel);
    // The two figure holders mirror each other around the middle: 250 wide at x = -150 and 150,
    // they leave a gap of 50 between them.
    Parts::Child(bg, "transHeroAni0", {-150, 80}, {250, 320});
    Parts::Child(bg, "transHeroAni1", {150, 80}, {250, 320});
    Parts::ButtonWith(bg, "btnSure", {0, -230}, {260, 90}, kGreen, "txtSure", 32);
    ButtonText(Parts::Find<lf::Button>(bg->GetTransform(), "btnSure").Get(), "txtSure")->SetText("OK");
    Parts::ButtonWith(bg, "btnExit", {250, 270}, {90, 70}, kRed, "txtExit", 30);
    ButtonText(Parts::Find<lf::Button>(bg->GetTransform(), "btnExit").Get(), "txtExit")->SetText("X");
    root->AddComponent<UIChangeLimit>();
    return root;
}

// The archive: two columns of five figures.
GameObject* BuildEnemyArchive() {
    GameObject* root = Parts::Root("UIEnemy");
    Parts::Panel(root, kShade);
    GameObject* panel = Parts::Child(root, "transAni", {0, 0}, {680, 1160});
    Parts::Panel(panel, kPanel);
    Parts::Label(panel, "mTxtTitle", {0, 530}, {500, 56}, 38, kInk);
    Parts::Label(panel, "mTxtBossCount", {0, 470}, {500, 44}, 28, kInk);
    GameObject* figures = Parts::Child(panel, "transEnemyParent", {0, -30}, {640, 920});
    auto* grid = figures->AddComponent<lf::GridLayoutGroup>();
    // The cell matches the root size of the "EnemyBoss" template. Two columns take 2 * 300 + 20 =
    // 620 of the 640 units of width, and five rows take 5 * 170 + 4 * 12 = 898 of the 920 units of
    // height, so a sixth row would not fit.
    grid->SetCellSize({300, 170});
    grid->SetSpacing({20, 12});
    grid->SetConstraint(lf::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    Parts::ButtonWith(panel, "btnExit", {0, -530}, {240, 80}, kRed, "mTxtBack", 30);
    root->AddComponent<UIEnemy>();
    return root;
}

GameObject* BuildEnemyBoss() {
    GameObject* root = GameObject::CreateTemplate("EnemyBoss", new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({300, 170});
    Parts::Panel(root, kCard);
    // The button sits on the root next to the panel, so the whole figure can be tapped and the
    // panel gives it its touch area.
    root->AddComponent<lf::Button>();
    // Written with a capital S, unlike the "skeleton" of the hero templates; a lookup has to use
    // the same spelling.
    GameObject* figure = Parts::Child(root, "Skeleton", {0, 0}, {200, 160});
    figure->AddComponent<lf::SkeletonGraphic>();
    // The question mark hangs below "objLock", so switching that one object shows or hides the
    // whole lock sign.
    Parts::Label(Parts::Child(root, "objLock", {110, 50}, {60, 60}), "txtLock", {0, 0}, {60, 60}, 40, kGold)
        ->SetText("?");
    return root;
}

GameObject* BuildEnemyDetail() {
    GameObject* root = Parts::Root("UIEnemyDetail");
    Parts::Panel(root, kShade);
    // The picture is both the visible panel and the parent of the texts and bars, which is why its
    // object is taken from the returned image.
    lf::Image* bg = Parts::Picture(root, "imgBg", {0, 0}, {414, 557}, kPanel);
    GameObject* panel = &bg->GetGameObject();
    Parts::Label(panel, "txtName", {0, 230}, {380, 50}, 34, kInk);
    Parts::Child(panel, "aniEnemy", {0, 100}, {220, 200})->AddComponent<lf::SkeletonGraphic>();
    // Each pass makes a grey back and then the coloured bar at the same place, so the bar covers
    // the back and reveals it as it empties. "imgHp" gives "imgHpBack" and "imgHp" at y = -30;
    // "imgSpd" gives its pair at y = -70.
    for (const char* bar : {"imgHp", "imgSpd"}) {
        // The name is turned into a std::string because comparing two char pointers would compare
        // addresses, not letters.
        const float y = std::string(bar) == "imgHp" ? -30.0f : -70.0f;
        Parts::Picture(panel, std::string(bar) + "Back", {40, y}, {260, 22}, {0.3f, 0.3f, 0.3f, 1});
        lf::Image* fill =
            Parts::Picture(panel, bar, {40, y}, {260, 22}, std::string(bar) == "imgHp" ? kRed : kGreen);
        // With a horizontal fill a value is shown by the filled share of the picture, and its
        // width stays 260.
        fill->SetType(lf::Image::Type::Filled);
        fill->SetFillMethod(lf::Image::FillMethod::Horizontal);
    }
    Parts::Label(panel, "txtDescribe", {0, -170}, {380, 160}, 22, kInk);
    // A child of the root, not of the panel: the panel ends at y = -278.5, and the button stands
    // below it. Its path therefore starts at the root.
    Parts::ButtonWith(root, "btnExit", {0, -380}, {200, 70}, kRed, "txtExit", 28);
    ButtonText(Parts::Find<lf::Button>(root->GetTransform(), "btnExit").Get(), "txtExit")->SetText("X");
    root->AddComponent<UIEnemyDetail>();
    return root;
}

}  // namespace

// Passes on functions only; no tree is built here. The hero page and its card share one bundle,
// and so do the archive and its figure, with the name telling them apart.
void HeroScreenTemplates::RegisterAll() {
    Register(UIHeroNew::kBundle, "UIHero", &BuildHeroPage);
    Register(UIHeroNew::kBundle, "HeroItem", &BuildHeroItem);
    Register("ABPrefab/UI/UIHeroDetail", "UIHeroDetail", &BuildHeroDetail);
    Register("ABPrefab/UI/UIHeroUnlock", "UIHeroUnlock", &BuildHeroUnlock);
    Register("ABPrefab/UI/UISkillDetail", "UISkillDetail", &BuildSkillDetail);
    Register("ABPrefab/UI/UIChangeLimit", "UIChangeLimit", &BuildChangeLimit);
    Register(UIEnemy::kBundle, "UIEnemy", &BuildEnemyArchive);
    Register(UIEnemy::kBundle, "EnemyBoss", &BuildEnemyBoss);
    Register("ABPrefab/UI/UIEnemyDetail", "UIEnemyDetail", &BuildEnemyDetail);
}
