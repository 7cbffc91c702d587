/*
 * Builds the object trees of the pass windows and their list rows in code, and registers a builder
 * function for each with AssetStore. Small helpers make the repeated parts, and the Build
 * functions place them at fixed offsets from their parent. The child names are a contract: a
 * window such as UIBPDetail looks its parts up by path, for example transAni/btnExit, so a child
 * that is renamed or moved to another parent is no longer found. The component that runs a window,
 * row or cell goes on after its children are made.
 */
#include "features/battlepass/BattlePassTemplates.h"

#include <string>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/battlepass/UIBPDetail.h"
#include "features/battlepass/UIBattleBuyPass.h"
#include "features/battlepass/UIBattlePass.h"
#include "features/battlepass/UIBattlePassForsee.h"
#include "features/battlepass/UIChapterBP.h"
#include "features/battlepass/uiBattlePassItemChapter.h"
#include "features/battlepass/uiBattlePassShowChapter.h"
#include "features/battlepass/uiPropNormalItem.h"
#include "foundation/widgets/MyScrowView.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/buttons/PurchaseButtonBattlePass.h"
#include "monetisation/buttons/PurchaseButtonPayBattlePass.h"
#include "monetisation/buttons/PurchaseButtonPayChapterBattlePass.h"
#include "screens/UIHeadBar.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

// Used both for a row's own size and for the grid cells in AddList, so the offsets inside a row (x
// from -320 to 320, y from -75 to 75) fit its slot in the list.
constexpr lf::Vector2 kRowSize = {640, 150};

// A reward cell of 110 x 110: the whole cell is its button, the frame behind the icon, the count, and the
// three marks (lock, claimed, claim) over it.
template <class Cell>
void AddCell(GameObject* parent, const char* name, lf::Vector2 position) {
    GameObject* cell = Parts::Child(parent, name, position, {110, 110});
    // Almost clear, so the art keeps its colours while the button has a surface to be tapped over
    // the whole 110 x 110.
    Parts::Panel(cell, {1, 1, 1, 0.01f});
    cell->AddComponent<lf::Button>();
    Parts::Picture(cell, "imgOutLine", {0, 0}, {110, 110});
    Parts::Picture(cell, "imgIcon", {0, 0}, {80, 80});
    Parts::Label(cell, "txtCount", {26, -38}, {64, 30}, 22)->SetAlignment(lf::TextAnchor::MiddleRight);
    GameObject* locked = Parts::Child(cell, "objLocked", {34, 34}, {36, 36});
    // The marks lie over the cell, so their panels are no raycast targets and leave the tap to the
    // cell's button.
    Parts::Panel(locked, kShade)->SetRaycastTarget(false);
    locked->SetActive(false);
    GameObject* already = Parts::Child(cell, "objGetAlready", {0, 0}, {110, 40});
    Parts::Panel(already, {0.3f, 0.3f, 0.3f, 0.7f})->SetRaycastTarget(false);
    Parts::Label(already, "txtGetAlready", {0, 0}, {110, 40}, 22);
    already->SetActive(false);
    GameObject* canGet = Parts::Child(cell, "objCanGet", {0, -40}, {110, 34});
    Parts::Panel(canGet, kGreen)->SetRaycastTarget(false);
    Parts::Label(canGet, "txtGet", {0, 0}, {110, 34}, 22);
    canGet->SetActive(false);
    // The tree is the same for every cell type; only this component makes the cell a paid or a
    // free one.
    cell->AddComponent<Cell>();
}

// A vertical list "name" of rows of kRowSize under `parent`, on MyScrowView.
GameObject* AddList(GameObject* parent, const char* name, lf::Vector2 position, lf::Vector2 size) {
    GameObject* list = Parts::Child(parent, name, position, size);
    GameObject* viewport = Parts::Stretched(list, "Viewport");
    // The Mask clips to the graphic on its own object, so it needs this Image.
    viewport->AddComponent<lf::Image>();
    viewport->AddComponent<lf::Mask>();
    // The content starts without height. Its anchors and pivot lie at the top, so it grows
    // downwards from the viewport's upper edge as rows add height.
    GameObject* content = Parts::Child(viewport, "Content", {0, 0}, {size.x, 0});
    lf::RectTransform* rect = Parts::Rect(content);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    auto* grid = content->AddComponent<lf::GridLayoutGroup>();
    grid->SetCellSize(kRowSize);
    // Rows 150 high with a gap of 10 follow every 160 units, the step that
    // BattlePassViews::ScrollListTo works out from this grid. A list 860 high shows five full rows
    // with their gaps (800) and 60 units of a sixth.
    grid->SetSpacing({0, 10});
    auto* scroll = list->AddComponent<lf::ScrollRect>();
    scroll->SetContent(rect);
    scroll->SetViewport(Parts::Rect(viewport));
    scroll->SetHorizontal(false);
    list->AddComponent<MyScrowView>();
    return list;
}

lf::Button* CloseButton(GameObject* parent, lf::Vector2 position) {
    lf::Button* exit = Parts::ButtonWith(parent, "btnExit", position, {70, 70}, kRed);
    Parts::Label(&exit->GetGameObject(), "txtExit", {0, 0}, {60, 60}, 34)->SetText("X");
    return exit;
}

void PrivilegeTexts(GameObject* parent, float top) {
    for (int i = 0; i < 3; ++i)
        Parts::Label(parent, "txtPrivilege" + std::to_string(i), {0, top - 56.f * static_cast<float>(i)},
                     {520, 48}, 26, kInk);
}

// A level row's common parts: its background and the two marks of a reached row (hidden).
GameObject* RowBase(const char* name) {
    GameObject* root = GameObject::CreateTemplate(name, new lf::RectTransform());
    Parts::Rect(root)->SetAnchors({0.5f, 1}, {0.5f, 1});
    Parts::Rect(root)->SetSizeDelta(kRowSize);
    Parts::Picture(root, "imgBg", {0, 0}, kRowSize, {1, 1, 1, 0.8f});
    // Each mark is 300 wide around x -160 or 160, so they cover -310 to -10 and 10 to 310: one
    // half of the row each, with a gap of 20 in the middle.
    for (const auto& [mark, x] : {std::pair{"objDes01", -160.f}, std::pair{"objDes02", 160.f}})
        Parts::Picture(root, mark, {x, 0}, {300, 140}, {1, 1, 1, 0.15f})->GetGameObject().SetActive(false);
    return root;
}

// The next-reward panel's award icon of 100 x 100.
void PreviewIcon(GameObject* parent, lf::Vector2 position) {
    GameObject* icon = Parts::Child(parent, "uiCommonProp", position, {100, 100});
    Parts::Panel(icon, {1, 1, 1, 0.01f});
    icon->AddComponent<lf::Button>();
    Parts::Picture(icon, "imgOutLine", {0, 0}, {100, 100});
    Parts::Picture(icon, "imgIcon", {0, 0}, {76, 76});
    Parts::Label(icon, "txtCount", {24, -34}, {60, 28}, 22)->SetAlignment(lf::TextAnchor::MiddleRight);
    icon->AddComponent<UICommonProp>();
}

// The chapter pass window: the top bar (head bar, title, detail and close), the track heads, the rows and
// the next-reward panel at the bottom.
GameObject* BuildChapterWindow() {
    GameObject* root = Parts::Root(UIChapterBP::kTemplate);
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "bg", {0, 0}, {720, 1280});
    Parts::Picture(bg, "imgBigBg", {0, 0}, {720, 1280}, kPanel);
    Parts::Picture(bg, "imgDes", {0, 420}, {680, 60});
    GameObject* top = Parts::Child(bg, "topPin", {0, 570}, {720, 140});
    Parts::Picture(top, "imgTopBg", {0, 0}, {720, 140});
    GameObject* head = Parts::Child(top, "uiHeadBar", {-270, 0}, {160, 100});
    lf::Button* headButton = Parts::ButtonWith(head, "btnHead", {-30, 0}, {96, 96}, kPanel);
    Parts::Picture(&headButton->GetGameObject(), "imgHead", {0, 0}, {86, 86});
    Parts::Label(head, "txtLevel", {50, -30}, {90, 36}, 24, kGold);
    head->AddComponent<UIHeadBar>();
    Parts::Label(top, "txtBattlePass", {0, 10}, {300, 60}, 36, kInk);
    // ButtonWith makes a label under the name it is given, and Find fetches that child to set a
    // fixed text. Both names have to be the same, as the found child is used at once.
    Parts::ButtonWith(top, "btnDetail", {190, 0}, {120, 70}, kOrange, "txtDetail", 26)
        ->GetTransform()
        .Find("txtDetail")
        ->GetGameObject()
        .GetComponent<lf::Text>()
        ->SetText("?");
    CloseButton(top, {310, 0});
    GameObject* heads = Parts::Child(bg, "heads", {0, 440}, {640, 90});
    Parts::Picture(heads, "imgBp", {-200, 0}, {160, 80});
    Parts::Picture(heads, "imgFree", {200, 0}, {160, 80});
    Parts::Label(heads, "txtFree", {200, 0}, {160, 50}, 28, kInk);
    AddList(bg, "scrPass", {0, -40}, {660, 860});
    GameObject* show = Parts::Child(bg, "battlePassShow", {0, -545}, {700, 170});
    Parts::Panel(show, kPanel);
    lf::Image* collect = Parts::Picture(show, "imgCollect", {-280, 20}, {90, 90});
    Parts::Label(&collect->GetGameObject(), "txtLv", {0, 0}, {90, 90}, 34, kInk);
    Parts::Picture(show, "imgResource", {-190, -50}, {36, 36});
    GameObject* bar = Parts::Child(show, "bar", {-80, -50}, {180, 20});
    Parts::Panel(bar, kShade);
    lf::Image* fill = Parts::Picture(bar, "imgSliFg", {0, 0}, {180, 20}, kGreen);
    // A filled image shows a share of its width from 0 to 1, so progress changes the fill amount
    // and not the size; it starts empty.
    fill->SetType(lf::Image::Type::Filled);
    fill->SetFillMethod(lf::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    Parts::Label(show, "txtProgress", {-80, -20}, {180, 30}, 22, kInk);
    GameObject* content = Parts::Child(show, "objContent", {180, 0}, {300, 160});
    Parts::Label(content, "txtShow", {-60, 50}, {180, 40}, 24, kInk);
    PreviewIcon(content, {-60, -20});
    Parts::ButtonWith(content, "btnSkipTo", {90, -20}, {100, 70}, kGreen, "txtSkip", 26)
        ->GetTransform()
        .Find("txtSkip")
        ->GetGameObject()
        .GetComponent<lf::Text>()
        ->SetText(">>");
    // Only the content is hidden. The component sits on the panel around it, which stays active
    // and can show the content again.
    content->SetActive(false);
    show->AddComponent<uiBattlePassShowChapter>();
    root->AddComponent<UIChapterBP>();
    return root;
}

// One level row: paid cell left, level in the middle, free cell right; the level-up group below the
// level; the two marks of a reached row.
GameObject* BuildChapterRow() {
    GameObject* root = RowBase("uiBattlePassItemChapter");
    Parts::Picture(root, "imgLine", {0, -72}, {620, 6});
    lf::Image* teng = Parts::Picture(root, "imgTeng", {0, 30}, {80, 60});
    Parts::Label(&teng->GetGameObject(), "txtLevel", {0, 0}, {80, 60}, 34, kInk)
        ->GetGameObject()
        .AddComponent<lf::Outline>();
    AddCell<uiPropSuperItemChapter>(root, "propLeft", {-200, 0});
    AddCell<uiPropNormalItemChapter>(root, "propRight", {200, 0});
    // The group fits between the cells: it covers x -75 to 75, while the cells' inner edges are at
    // -145 and 145. Its y range, -65 to -5, keeps it below the level picture, which starts at 0.
    GameObject* limit = Parts::Child(root, "objLimit", {0, -35}, {150, 60});
    lf::Button* button = Parts::ButtonWith(limit, "btnCurrentStar", {0, 0}, {150, 56}, kGold);
    Parts::Picture(&button->GetGameObject(), "imgResource", {-45, 0}, {36, 36});
    Parts::Label(&button->GetGameObject(), "txtStar", {20, 0}, {90, 50}, 28, kInk)
        ->GetGameObject()
        .AddComponent<lf::Outline>();
    limit->SetActive(false);
    root->AddComponent<uiBattlePassItemChapter>();
    return root;
}

// Everything but the shade hangs under transAni, the node UIBPDetail hands to the open and close
// animations, so the shade on the root is not part of them.
GameObject* BuildDetail() {
    GameObject* root = Parts::Root(UIBPDetail::kTemplate);
    Parts::Panel(root, kShade);
    GameObject* panel = Parts::Child(root, "transAni", {0, 0}, {640, 900});
    Parts::Picture(panel, "imgBg", {0, 0}, {640, 900}, kPanel);
    Parts::Picture(panel, "imgTopFg", {0, 330}, {600, 200});
    Parts::Label(panel, "txtTitle", {0, 390}, {480, 60}, 38, kInk);
    PrivilegeTexts(panel, 160);
    Parts::Label(panel, "txtGetBP", {0, -60}, {520, 48}, 28, kInk);
    // The button needs three things that UIBPDetail::FindParts wires into its component by path:
    // the Button itself, txtPrice made by ButtonWith, and txtPurchase placed 60 above the centre.
    lf::Button* buy = Parts::ButtonWith(panel, "chapterBP", {0, -200}, {260, 90}, kGreen, "txtPrice", 30);
    Parts::Label(&buy->GetGameObject(), "txtPurchase", {0, 60}, {260, 36}, 24, kInk);
    buy->GetGameObject().AddComponent<PurchaseButtonPayChapterBattlePass>();
    Parts::ButtonWith(panel, "btnContentForsee", {0, -320}, {260, 70}, kOrange, "txtForsee", 26)
        ->GetTransform()
        .Find("txtForsee")
        ->GetGameObject()
        .GetComponent<lf::Text>()
        ->SetText("?");
    CloseButton(panel, {280, 410});
    root->AddComponent<UIBPDetail>();
    return root;
}

// One tree serves both preview windows; `Window` supplies the template name and the component, so
// a change here shows in both.
template <class Window>
GameObject* BuildPreview() {
    GameObject* root = Parts::Root(Window::kTemplate);
    Parts::Panel(root, kShade);
    GameObject* panel = Parts::Child(root, "transAni", {0, 0}, {640, 960});
    Parts::Panel(panel, kPanel);
    Parts::Label(panel, "txtTitle", {0, 430}, {480, 60}, 36, kInk);
    Parts::Label(panel, "txtDescribe", {0, 370}, {560, 44}, 26, kInk);
    PrivilegeTexts(panel, 310);
    // Cells of 120 with gaps of 20 leave room for four in a row: 4 x 120 + 3 x 20 = 540 of the
    // 600, while five would need 680. Three rows take 400 of the 520 in height.
    GameObject* icons = Parts::Child(panel, "transParent", {0, -150}, {600, 520});
    auto* grid = icons->AddComponent<lf::GridLayoutGroup>();
    grid->SetCellSize({120, 120});
    grid->SetSpacing({20, 20});
    grid->SetChildAlignment(lf::TextAnchor::UpperCenter);
    CloseButton(panel, {280, 440});
    root->AddComponent<Window>();
    return root;
}

// The animated node is called aniTrans here and not transAni as in the detail window, and
// UIBattleBuyPass searches for it under that name.
GameObject* BuildBattleOffer() {
    GameObject* root = Parts::Root(UIBattleBuyPass::kTemplate);
    Parts::Panel(root, kShade);
    GameObject* panel = Parts::Child(root, "aniTrans", {0, 0}, {620, 760});
    Parts::Panel(panel, kPanel);
    Parts::Picture(panel, "imgBp", {0, 220}, {220, 220});
    Parts::Label(panel, "txtTitle", {0, 330}, {480, 60}, 36, kInk);
    Parts::Label(panel, "txtDescribe", {0, 40}, {540, 120}, 26, kInk);
    Parts::Label(panel, "txtGetBp", {0, -70}, {540, 44}, 26, kInk);
    lf::Button* buy = Parts::ButtonWith(panel, "battlePassBuy", {0, -190}, {260, 90}, kGreen, "txtPrice", 30);
    buy->GetGameObject().AddComponent<PurchaseButtonBattlePass>();
    Parts::ButtonWith(panel, "btnDetail", {0, -300}, {200, 64}, kOrange, "txtDetail", 26)
        ->GetTransform()
        .Find("txtDetail")
        ->GetGameObject()
        .GetComponent<lf::Text>()
        ->SetText("?");
    CloseButton(panel, {270, 340});
    root->AddComponent<UIBattleBuyPass>();
    return root;
}

// The purchase button, 160 wide at x 0, fills the space between the two track titles, which end at
// -80 and start at 80. The preview panel has no level picture or progress bar, unlike the chapter
// window's.
GameObject* BuildOlderWindow() {
    GameObject* root = Parts::Root(UIBattlePass::kTemplate);
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "bg", {0, 0}, {700, 1200});
    Parts::Panel(bg, kPanel);
    Parts::Label(bg, "txtBattlePass", {-200, 540}, {240, 60}, 32, kInk);
    Parts::Label(bg, "txtFree", {200, 540}, {240, 60}, 32, kInk);
    Parts::ButtonWith(bg, "purchaseButton", {0, 540}, {160, 70}, kGreen, "txtPrice", 26)
        ->GetGameObject()
        .AddComponent<PurchaseButtonPayBattlePass>();
    AddList(bg, "scrPass", {0, 0}, {660, 920});
    GameObject* show = Parts::Child(bg, "battlePassShow", {0, -530}, {660, 130});
    GameObject* content = Parts::Child(show, "objContent", {0, 0}, {660, 130});
    Parts::Label(content, "txtShow", {-120, 0}, {300, 40}, 24, kInk);
    PreviewIcon(content, {80, 0});
    Parts::ButtonWith(content, "btnSkipTo", {220, 0}, {100, 70}, kGreen);
    content->SetActive(false);
    show->AddComponent<uiBattlePassShow>();
    root->AddComponent<UIBattlePass>();
    return root;
}

// Child names and offsets follow BuildChapterRow, but the cells carry uiPropSuperItem and
// uiPropNormalItem, and the star text is centred, since no resource picture stands beside it.
GameObject* BuildOlderRow() {
    GameObject* root = RowBase("uiBattlePassItem");
    Parts::Label(root, "txtLevel", {0, 30}, {80, 60}, 34, kInk);
    AddCell<uiPropSuperItem>(root, "propLeft", {-200, 0});
    AddCell<uiPropNormalItem>(root, "propRight", {200, 0});
    GameObject* limit = Parts::Child(root, "objLimit", {0, -35}, {150, 60});
    lf::Button* button = Parts::ButtonWith(limit, "btnCurrentStar", {0, 0}, {150, 56}, kGold);
    Parts::Label(&button->GetGameObject(), "txtStar", {0, 0}, {140, 50}, 28, kInk);
    limit->SetActive(false);
    root->AddComponent<uiBattlePassItem>();
    return root;
}

}  // namespace

// Hands over builder functions, each under a bundle and a template name. These names have to equal
// the ones a caller asks AssetStore for; the two row names are literals that the RowBase calls
// repeat.
void BattlePassTemplates::RegisterAll() {
    using lf::AssetStore;
    AssetStore::RegisterTemplate(UIChapterBP::kBundle, UIChapterBP::kTemplate, &BuildChapterWindow);
    AssetStore::RegisterTemplate("ABPrefab/UI/UIBattlePassChapter", "uiBattlePassItemChapter",
                                 &BuildChapterRow);
    AssetStore::RegisterTemplate(UIBPDetail::kBundle, UIBPDetail::kTemplate, &BuildDetail);
    AssetStore::RegisterTemplate(UIBattlePassForsee::kBundle, UIBattlePassForsee::kTemplate,
                                 &BuildPreview<UIBattlePassForsee>);
    AssetStore::RegisterTemplate(UIBattlePassForseeInGame::kBundle, UIBattlePassForseeInGame::kTemplate,
                                 &BuildPreview<UIBattlePassForseeInGame>);
    AssetStore::RegisterTemplate(UIBattleBuyPass::kBundle, UIBattleBuyPass::kTemplate, &BuildBattleOffer);
    AssetStore::RegisterTemplate(UIBattlePass::kBundle, UIBattlePass::kTemplate, &BuildOlderWindow);
    AssetStore::RegisterTemplate(UIBattlePass::kBundle, "uiBattlePassItem", &BuildOlderRow);
}
