/*
 * Builds in code the object trees of the talent wall, the tower archive and detail, the card draw
 * and the experience chest, and registers a builder for each under a bundle and a name. A builder
 * creates the root, adds named children with position and size, and puts the screen's script on
 * the root once the children exist. The child names are a contract: the folder scripts, for one,
 * find their parts by these strings. Windows and their repeated items are separate templates, so
 * item sizes must agree with the grids and columns that hold them.
 */
#include "screens/talents/TalentScreenTemplates.h"

#include <memory>
#include <string>
#include <type_traits>

#include "battle/results/ResultTemplates.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimatorController.h"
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
#include "foundation/windows/TemplateParts.h"
#include "monetisation/ads/ADButtonMainGetAllCard.h"
#include "screens/talents/TalentFolderKinds.h"
#include "screens/talents/UICardMainProp.h"
#include "screens/talents/UICheseExp.h"
#include "screens/talents/UINewSingleTalent.h"
#include "screens/talents/UINewTalent.h"
#include "screens/talents/UIRandomTalent.h"
#include "screens/talents/UITower.h"
#include "screens/talents/UITowerDetail.h"

namespace {

using lf::Color;
using lf::GameObject;
using lf::Vector2;
using Parts = TemplateParts;
using namespace WindowColors;

// Colours shared by several templates here: tile backgrounds, the red dot, the dark backing of
// bars, and the bonus part of the tower bars.
constexpr Color kTile = {0.3f, 0.38f, 0.5f, 1};
constexpr Color kDot = {0.95f, 0.15f, 0.15f, 1};
constexpr Color kBar = {0.2f, 0.2f, 0.2f, 1};
constexpr Color kBonus = {0.4f, 0.8f, 0.4f, 1};

// Takes the builder function, not a finished object, and moves it on to the asset store.
void Register(const std::string& bundle, const char* name, lf::AssetStore::TemplateBuilder builder) {
    lf::AssetStore::RegisterTemplate(bundle, name, std::move(builder));
}

// A child that the folder's grid leaves alone, kept at the top of the folder (the title line).
template <class T>
T* Free(T* part, float x) {
    // Without this flag the grid would give the part a cell of its own and push the tiles along.
    // The template keyword is needed because the type of part depends on T.
    part->GetGameObject().template AddComponent<lf::LayoutElement>()->SetIgnoreLayout(true);
    if (auto* rect = dynamic_cast<lf::RectTransform*>(&part->GetTransform())) {
        // Anchored to the top edge, the part stays in the title line when the folder's height
        // changes. At 30 below the edge it sits in the middle of the grid's top padding of 60; the
        // position given at creation is overwritten.
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetAnchoredPosition({x, -30});
    }
    return part;
}

// A filled image shows a value by how much of it is drawn, so its rectangle can stay fixed. The
// size is 360 by 24; callers with another backing set their own size afterwards.
lf::Image* Bar(GameObject* parent, const std::string& name, Vector2 position, Color color) {
    lf::Image* bar = Parts::Picture(parent, name, position, {360, 24}, color);
    bar->SetType(lf::Image::Type::Filled);
    bar->SetFillMethod(lf::Image::FillMethod::Horizontal);
    return bar;
}

// ---- the talent wall ----

// A folder: a grid of tiles of four per row below its title line, and its lock text.
template <class Kind>
GameObject* Folder(GameObject* content, int place) {
    GameObject* folder = Parts::Child(content, "folder" + std::to_string(place), {0, 0}, {680, 260});
    auto* grid = folder->AddComponent<lf::GridLayoutGroup>();
    grid->SetCellSize({160, 190});
    grid->SetSpacing({10, 10});
    // The padding is left, right, top, bottom. Across, 5 + 4 * 160 + 3 * 10 + 5 fills the folder's
    // width of 680 exactly; down, 60 + 190 + 10 gives the starting height of 260 for one row. A
    // change to cell, spacing or padding has to keep these sums.
    grid->SetPadding({5, 5, 60, 10});
    grid->SetConstraint(lf::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    // With the pivot on the top edge, a folder that gets taller grows downwards and its title line
    // stays in place.
    Parts::Rect(folder)->SetPivot({0.5f, 1});
    // Hidden until InitLock switches it on.
    Free(Parts::Label(folder, "txtLock", {0, 0}, {600, 60}, 30, kGold), 0)->GetGameObject().SetActive(false);
    // The test also accepts kinds derived from UnLockTalent, which look for the same count and
    // sort parts. The count spans -330 to 10 and the button 150 to 330, so they share the title
    // line without touching.
    if constexpr (std::is_base_of_v<UnLockTalent, Kind>) {
        Free(Parts::Label(folder, "txtUnlockCount", {0, 0}, {340, 44}, 26), -160);
        lf::Button* sort = Free(Parts::ButtonWith(folder, "btnSort", {0, 0}, {180, 50}, kOrange), 240);
        // A child of the button, to match the path "btnSort/txtSortType"; being outside the grid's
        // direct children, it needs no layout exemption.
        Parts::Label(&sort->GetGameObject(), "txtSortType", {0, 0}, {170, 44}, 22);
    } else {
        Free(Parts::Label(folder, "txtTitle", {0, 0}, {600, 44}, 26), 0);
    }
    // Added after the grid and the labels, which the folder's Awake looks up on its own object and
    // below it.
    folder->AddComponent<Kind>();
    return folder;
}

GameObject* BuildTalentWall() {
    GameObject* root = Parts::Root("UINewTalent");
    Parts::Label(root, "txtTitle", {0, 560}, {500, 56}, 38);
    GameObject* list = Parts::Child(root, "scrTalent", {0, -20}, {700, 960});
    // An alpha of 0.01 lets the panel cover the whole list area while staying practically
    // invisible.
    Parts::Panel(list, {0, 0, 0, 0.01f});
    GameObject* view = Parts::Stretched(list, "Viewport");
    GameObject* content = Parts::Child(view, "Content", {0, 0}, {700, 960});
    lf::RectTransform* rect = Parts::Rect(content);
    // The anchors come before the size because they decide its meaning: stretched across, a width
    // of 0 means as wide as the view, while 960 is a real height. The top pivot makes the content
    // extend downwards.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 960});
    rect->SetAnchoredPosition({0, 0});
    auto* column = content->AddComponent<lf::VerticalLayoutGroup>();
    column->SetSpacing(16);
    column->SetPadding({10, 10, 10, 10});
    // The column must leave the heights alone, since each folder sets its own in CreateTalentItem;
    // a controlled or expanded height would compete with that.
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    // The order of creation is the order down the column, and the number becomes part of the
    // child's name.
    Folder<UnLockTalent>(content, 0);
    Folder<CollectButLockTalent>(content, 1);
    Folder<LockedTalent>(content, 2);
    auto* scroll = list->AddComponent<lf::ScrollRect>();
    scroll->SetContent(rect);
    scroll->SetHorizontal(false);
    lf::Button* draw = Parts::ButtonWith(root, "btnRandomTalent", {250, 480}, {200, 90}, kOrange);
    Parts::Label(&draw->GetGameObject(), "txtADDes", {0, 18}, {190, 36}, 22);
    Parts::Label(&draw->GetGameObject(), "txtFresh", {0, -22}, {190, 34}, 22, kGold);
    root->AddComponent<UINewTalent>();
    return root;
}

GameObject* BuildTalentTile() {
    GameObject* root = GameObject::CreateTemplate("uiNewSingleTalent", new lf::RectTransform());
    // The same 160 by 190 as the cell of the wall's grid, for which the parts below are placed.
    Parts::Rect(root)->SetSizeDelta({160, 190});
    root->AddComponent<lf::CanvasGroup>();
    Parts::Picture(root, "imgTalentBg", {0, 0}, {160, 190}, kTile);
    Parts::Picture(root, "upBg", {0, 30}, {120, 120}, {1, 1, 1, 0.25f});
    Parts::Picture(root, "imgIcon", {0, 30}, {100, 100});
    Parts::Picture(root, "imgSliBg", {0, -55}, {140, 30}, kBar);
    Parts::Label(root, "txtLevel", {0, -55}, {150, 30}, 20, kGold);
    Parts::Label(root, "txtName", {0, -82}, {150, 30}, 20);
    // The button covers the whole tile and is almost transparent, so a tap anywhere on the tile
    // reaches it and the picture stays visible.
    Parts::ButtonWith(root, "btnDetail", {0, 0}, {160, 190}, {0, 0, 0, 0.01f});
    Parts::Label(Parts::Child(root, "objLock", {55, 70}, {40, 40}), "txtLock", {0, 0}, {40, 40}, 30, kGold)
        ->SetText("?");
    // The dot starts hidden, so a fresh tile shows none until its script decides.
    Parts::Picture(root, "mObjRed", {70, 85}, {24, 24}, kDot)->GetGameObject().SetActive(false);
    root->AddComponent<UINewSingleTalent>();
    return root;
}

// ---- the tower archive and detail ----

GameObject* BuildTowerArchive() {
    GameObject* root = Parts::Root("UITower");
    Parts::Picture(root, "imgBg", {0, 0}, {720, 1280}, {0.85f, 0.88f, 0.8f, 1});
    GameObject* bg = Parts::Child(root, "transBg", {0, 0}, {700, 1200});
    Parts::Label(bg, "txtTitle", {0, 550}, {500, 56}, 38, kInk);
    GameObject* list = Parts::Child(bg, "scrTower", {0, -10}, {680, 1000});
    GameObject* view = Parts::Stretched(list, "Viewport");
    GameObject* rows = Parts::Child(view, "towerClassParent", {0, 0}, {680, 1000});
    // The rows keep their own height of 190. With a spacing of 8, five of them take 5 * 190 + 4 *
    // 8 = 982 of the 1000 available; a sixth runs past the end.
    auto* column = rows->AddComponent<lf::VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    Parts::ButtonWith(bg, "btnExit", {0, -550}, {240, 80}, kRed, "txtExit", 30);
    root->AddComponent<UITower>();
    return root;
}

GameObject* BuildTowerRow() {
    GameObject* root = GameObject::CreateTemplate("TowerShowItem", new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({680, 190});
    Parts::Panel(root, {1, 1, 1, 0.15f});
    Parts::Label(root, "towerName", {0, 70}, {400, 40}, 28, kInk);
    GameObject* folder = Parts::Child(root, "uiTowerFolder", {0, -20}, {660, 130});
    // Five columns need 5 * 120 + 4 * 10 = 640, which fits the folder's 660. The folder's height
    // of 130 holds a single row of cells.
    auto* grid = folder->AddComponent<lf::GridLayoutGroup>();
    grid->SetCellSize({120, 130});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(lf::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(5);
    root->AddComponent<UITowerClassItem>();
    return root;
}

GameObject* BuildTowerButton() {
    GameObject* root = GameObject::CreateTemplate("btnTowerItem", new lf::RectTransform());
    // Matches the cell of the row's grid. Here the root itself is the button, with the panel as
    // its picture.
    Parts::Rect(root)->SetSizeDelta({120, 130});
    Parts::Panel(root, kTile);
    root->AddComponent<lf::Button>();
    root->AddComponent<lf::CanvasGroup>();
    Parts::Picture(root, "imgIcon", {0, 15}, {90, 90});
    Parts::Label(root, "txtName", {0, -48}, {110, 30}, 20);
    Parts::Label(Parts::Child(root, "objLock", {40, 45}, {36, 36}), "txtLock", {0, 0}, {36, 36}, 28, kGold)
        ->SetText("?");
    root->AddComponent<BtnTowerItem>();
    return root;
}

GameObject* BuildTowerDetail() {
    GameObject* root = Parts::Root("UITowerDetail");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "transBgParent", {0, 0}, {680, 1180});
    Parts::Panel(bg, kPanel);
    Parts::ButtonWith(bg, "btnExit", {280, 540}, {90, 70}, kRed, "txtExit", 30);
    Parts::Label(bg, "txtName", {0, 540}, {400, 56}, 38, kInk);
    Parts::Child(bg, "aniLv1", {-180, 330}, {260, 300})->AddComponent<lf::SkeletonGraphic>();
    GameObject* bars = Parts::Child(bg, "bars", {150, 330}, {380, 300});
    // The arrays run in parallel: one index names the label, the bar and the bonus of one value.
    // The price has no bonus, so the third array is shorter and the loop has to check the index
    // before reading it.
    const char* labels[] = {"txtDamage", "txtSpeed", "txtRange", "txtPrice"};
    const char* bases[] = {"sliAtk", "sliAtsp", "sliRange", "sliCost"};
    const char* bonuses[] = {"sliAtk_1", "sliAtsp_1", "sliRange_1"};
    for (int i = 0; i < 4; ++i) {
        // The four bars lie at 110, 40, -30 and -100, each with its label 24 above.
        const float y = 110.0f - 70.0f * static_cast<float>(i);
        Parts::Label(bars, labels[i], {0, y + 24}, {360, 30}, 22, kInk);
        Parts::Picture(bars, std::string(bases[i]) + "Bg", {0, y}, {360, 24}, kBar);
        // The bonus bar is created before the base bar and so lies under it; only what reaches
        // beyond the base is seen. With fills of 0.7 and 0.5, the stretch from 0.5 to 0.7 shows in
        // the bonus colour.
        if (i < 3) Bar(bars, bonuses[i], {0, y}, kBonus);
        Bar(bars, bases[i], {0, y}, kGold);
    }
    GameObject* stars = Parts::Child(bg, "imgStars", {0, 140}, {400, 50});
    // Five stars 60 apart, from -120 to 120, centred on their parent.
    for (int i = 0; i < 5; ++i)
        Parts::Picture(stars, "star" + std::to_string(i), {-120 + 60.0f * static_cast<float>(i), 0}, {44, 44},
                       kGold);
    GameObject* progress = Parts::Child(bg, "objUpProgressSli", {0, 80}, {420, 40});
    Parts::Picture(progress, "imgSliBg", {0, 0}, {400, 30}, kBar);
    // Enlarged from the default bar size to cover its backing of 400 by 30 exactly.
    Bar(progress, "imgSliFg", {0, 0}, kGreen)->GetRectTransform()->SetSizeDelta({400, 30});
    Parts::Label(progress, "mTxtSliProgress", {0, 0}, {200, 30}, 22);
    Parts::Label(bg, "txtTitle_1", {0, 20}, {600, 40}, 28, kInk);
    Parts::Label(bg, "txtDes_1", {0, -50}, {600, 90}, 22, kInk);
    Parts::Label(bg, "txtTitle_2", {0, -120}, {600, 40}, 28, kInk);
    Parts::Label(bg, "txtDes_2", {0, -190}, {600, 90}, 22, kInk);
    Parts::Label(bg, "txtUnlockCondition", {0, -330}, {600, 50}, 28, kRed);
    // This group and btnUpProgress further down are centred on the same point, so they overlap if
    // both are visible.
    GameObject* upStar = Parts::Child(bg, "upStarPin", {0, -420}, {600, 160});
    Parts::Picture(upStar, "imgTalentPiece", {-160, 0}, {70, 70});
    Parts::Label(upStar, "txtTalentPiece", {-60, 0}, {120, 40}, 26, kInk);
    lf::Button* star = Parts::ButtonWith(upStar, "btnUpStar", {140, 0}, {240, 90}, kGreen);
    Parts::Picture(&star->GetGameObject(), "imgUpStarRes", {-60, 0}, {44, 44}, kGold);
    Parts::Label(&star->GetGameObject(), "txtUpStarRes", {30, 0}, {130, 44}, 28);
    lf::Button* level = Parts::ButtonWith(bg, "btnUpProgress", {0, -420}, {260, 90}, kGreen);
    Parts::Picture(&level->GetGameObject(), "imgRes", {-70, 0}, {44, 44}, kGold);
    Parts::Label(&level->GetGameObject(), "txtRes", {30, 0}, {150, 44}, 28);
    root->AddComponent<UITowerDetail>();
    return root;
}

// ---- the card flip ----

GameObject* FlipCard(GameObject* parent, int index,
                     std::shared_ptr<const lf::AnimatorController> controller) {
    // The cards stand at -200, 0 and 200; at 170 wide, that leaves a gap of 30 between neighbours.
    GameObject* card =
        Parts::Child(parent, "card" + std::to_string(index), {-200.0f + 200 * index, 0}, {170, 240});
    Parts::Panel(card, {1, 1, 1, 1});
    card->AddComponent<lf::Button>();
    Parts::Picture(card, "imgOutLine", {0, 0}, {170, 240});
    Parts::Picture(card, "imgIcon", {0, 30}, {110, 110});
    Parts::Label(card, "txtCount", {0, -60}, {150, 36}, 26, kInk);
    Parts::Label(Parts::Child(card, "rect", {0, -140}, {150, 150}), "txtName", {0, 0}, {170, 40}, 22);
    // Ten units larger than the card each way, so the highlight stands out by 5 on every side.
    Parts::Picture(card, "objSelect", {0, 0}, {180, 250}, {1, 0.9f, 0.3f, 0.4f})
        ->GetGameObject()
        .SetActive(false);
    // Created last and as large as the card, so when switched on it hides the whole face,
    // including the icon and the count.
    Parts::Picture(card, "objBack", {0, 0}, {170, 240}, {0.35f, 0.45f, 0.7f, 1})
        ->GetGameObject()
        .SetActive(false);
    ResultTemplates::AddAnimator(card, std::move(controller));
    card->AddComponent<UICardMainProp>();
    return card;
}

GameObject* BuildRandomTalent() {
    GameObject* root = Parts::Root("UIRandomTalent");
    Parts::Panel(root, kShade);
    GameObject* panel = Parts::Child(root, "transAni", {0, 0}, {680, 900});
    Parts::Panel(panel, kPanel);
    Parts::Label(panel, "txtTitle", {0, 380}, {600, 56}, 36, kInk);
    GameObject* cards = Parts::Child(panel, "cards", {0, 60}, {660, 300});
    // The three cards share one controller object; each call below passes a further shared pointer
    // to it, not a copy of the controller.
    std::shared_ptr<const lf::AnimatorController> controller = ResultTemplates::CardController();
    for (int i = 0; i < 3; ++i)
        FlipCard(cards, i, controller);
    // The shuffle has its own controller and sits on the parent of the cards, apart from the
    // animator each card carries for itself.
    auto shuffle = std::make_shared<lf::AnimatorController>();
    shuffle->name = "Shuffle";
    shuffle->states = {{"shuffle", 1.5f, false}};
    ResultTemplates::AddAnimator(cards, shuffle);
    Parts::ButtonWith(panel, "btnReturn", {-160, -330}, {260, 90}, kGreen, "txtGet", 30);
    lf::Button* all = Parts::ButtonWith(panel, "btnGetAll", {160, -330}, {260, 90}, kOrange, "txtGetAll", 30);
    // The advertising script goes on the button's own object, not on the window.
    all->GetGameObject().AddComponent<ADButtonMainGetAllCard>();
    root->AddComponent<UIRandomTalent>();
    return root;
}

// ---- the experience chest ----

GameObject* BuildCheseExp() {
    GameObject* root = Parts::Root("UICheseExp");
    Parts::Panel(root, kShade);
    GameObject* top = Parts::Child(root, "trans", {0, 560}, {720, 100});
    Parts::ButtonWith(top, "btnBack", {-300, 0}, {100, 70}, kRed, "txtBack", 30);
    GameObject* saved = Parts::Child(root, "imgSaveExpBg", {0, 440}, {500, 40});
    Parts::Panel(saved, kBar);
    // Brought to the size of its backing, 500 by 40, so that a full bar covers it.
    Bar(saved, "imgSaveExp", {0, 0}, kGold)->GetRectTransform()->SetSizeDelta({500, 40});
    Parts::ButtonWith(root, "btnTips", {300, 440}, {60, 60}, kOrange, "txtTips", 30);
    Parts::Label(root, "txtLeftExp", {0, 390}, {300, 30}, 22)->GetGameObject().SetActive(false);
    GameObject* rows = Parts::Child(root, "transParent", {0, -60}, {680, 840});
    // Five items of 150 with gaps of 10 take 790 of the 840 available; six would need 950.
    auto* column = rows->AddComponent<lf::VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    // The description layer is created after the other parts and stretched over the window, so it
    // covers them when shown. It is switched off as a whole once its contents are built.
    GameObject* des = Parts::Stretched(root, "objDes");
    Parts::Panel(des, kShade);
    GameObject* center = Parts::Child(des, "transCenter", {0, 0}, {600, 500});
    Parts::Panel(center, kPanel);
    Parts::ButtonWith(center, "btnDesExit", {0, -190}, {200, 70}, kGreen, "txtDesExit", 28);
    des->SetActive(false);
    root->AddComponent<UICheseExp>();
    return root;
}

GameObject* BuildCheseExpItem() {
    GameObject* root = GameObject::CreateTemplate("CheseExpItem", new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({680, 150});
    Parts::Panel(root, kTile);
    Parts::Picture(root, "imgIcon", {-270, 0}, {110, 110});
    Parts::Label(root, "txtName", {-80, 40}, {240, 40}, 28);
    Parts::Label(root, "txtLevel", {120, 40}, {140, 40}, 26, kGold);
    GameObject* bar = Parts::Child(root, "imgExpBg", {0, -20}, {300, 26});
    Parts::Panel(bar, kBar);
    // The fill is a child of the root, not of imgExpBg, so it repeats that backing's position and
    // size and must be created after it to lie on top.
    Bar(root, "imgExp", {0, -20}, kGold)->GetRectTransform()->SetSizeDelta({300, 26});
    Parts::Label(root, "txtEXPChange", {-40, -55}, {100, 30}, 22);
    Parts::Label(root, "txtEXPEnd", {50, -55}, {100, 30}, 22);
    Parts::ButtonWith(root, "btnAD", {250, 0}, {140, 80}, kOrange, "txtAD", 26);
    root->AddComponent<UICheseExpItem>();
    return root;
}

}  // namespace

// Has to run before the first request for one of these templates. Bundle and name together must
// equal what the loader asks for: TalentClassFolder, for example, loads "uiNewSingleTalent" from
// "ABPrefab/UI/UITalent". The chest's item is registered under a different bundle from its window,
// so the two cannot be requested with the same path.
void TalentScreenTemplates::RegisterAll() {
    Register(UINewTalent::kBundle, "UINewTalent", &BuildTalentWall);
    Register("ABPrefab/UI/UITalent", "uiNewSingleTalent", &BuildTalentTile);
    Register(UITower::kBundle, "UITower", &BuildTowerArchive);
    Register(UITower::kBundle, "TowerShowItem", &BuildTowerRow);
    Register(UITower::kBundle, "btnTowerItem", &BuildTowerButton);
    Register("ABPrefab/UI/UITowerDetail", "UITowerDetail", &BuildTowerDetail);
    Register("ABPrefab/UI/UIRandomTalent", "UIRandomTalent", &BuildRandomTalent);
    Register("ABPrefab/UI/UICheseExp", "UICheseExp", &BuildCheseExp);
    Register("ABPrefab/UI/UIHero", "CheseExpItem", &BuildCheseExpItem);
}
