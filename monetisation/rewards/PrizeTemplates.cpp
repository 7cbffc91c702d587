/*
 * Builds the object trees of two award icons and four prize windows in code and hands their
 * builders to the asset store. Each builder makes a root, hangs the named parts under it and adds
 * the behaviour component last. The names and nesting matter as much as the looks, because the
 * windows find their parts by path, such as "bg/btnGetBoxPrize/txtButton". Renaming or moving a
 * part here therefore needs the same change in the window's InitDataStructure.
 */
#include "monetisation/rewards/PrizeTemplates.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/UICommonPrize.h"
#include "monetisation/rewards/UICommonPrizeNormal.h"
#include "monetisation/rewards/UICommonPrizeSingle.h"
#include "monetisation/rewards/UICommonShow.h"
#include "monetisation/rewards/UIRewardShowProp.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

// Both icons live in this one bundle, the same path the windows give as kIconBundle when they load
// an icon.
constexpr const char* kIcons = "ABPrefab/UI/CommonPrefab";

// The name serves twice, as the end of the bundle path and as the asset name: "UICommonPrize" is
// registered in bundle "ABPrefab/UI/UICommonPrize" under "UICommonPrize".
void Register(const char* name, lf::AssetStore::TemplateBuilder builder) {
    lf::AssetStore::RegisterTemplate(std::string("ABPrefab/UI/") + name, name, std::move(builder));
}

// An award icon of 120 x 120: the whole cell is its button, the frame behind the icon, the count at the
// bottom right.
GameObject* IconBase(const char* name) {
    GameObject* root = GameObject::CreateTemplate(name, new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({120, 120});
    // At alpha 0.01 the panel is practically invisible, yet it covers the full cell that the
    // button on the root stands for.
    Parts::Panel(root, {1, 1, 1, 0.01f});
    root->AddComponent<lf::Button>();
    Parts::Picture(root, "imgOutLine", {0, 0}, {120, 120});
    Parts::Picture(root, "imgIcon", {0, 0}, {90, 90});
    Parts::Label(root, "txtCount", {30, -42}, {70, 32}, 24)->SetAlignment(lf::TextAnchor::MiddleRight);
    return root;
}

GameObject* BuildCommonProp() {
    GameObject* root = IconBase("uiCommonProp");
    root->AddComponent<UICommonProp>();
    return root;
}

GameObject* BuildRewardShowProp() {
    GameObject* root = IconBase("uiRewardShowPrize");
    // At 136 wide, the name fits the 140 step between icons in the prize window's row, so
    // neighbouring names do not overlap.
    Parts::Label(root, "txtName", {0, -80}, {136, 34}, 24, kInk);
    root->AddComponent<UIRewardShowProp>();
    return root;
}

// The prize window: the panel's layout holds only the description, between a top inset (title and icon
// row) and a bottom inset (the button), so the panel grows with the text.
GameObject* BuildCommonPrize() {
    GameObject* root = Parts::Root("UICommonPrize");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "bg", {0, 0}, {600, 460});
    Parts::Panel(bg, kPanel);
    auto* layout = bg->AddComponent<lf::VerticalLayoutGroup>();
    // UICommonPrize::Init reads the top and bottom insets back to size the panel: 300 + 140 = 440,
    // so a description 60 high gives a panel 500 high. Changing them here moves that result too.
    layout->SetPadding({40, 40, 300, 140});
    layout->SetChildAlignment(lf::TextAnchor::UpperCenter);
    // Parts marked this way keep the positions given here. Without the mark the vertical layout
    // would stack them in one column with the description.
    auto ignore = [](GameObject* go) { go->AddComponent<lf::LayoutElement>()->SetIgnoreLayout(true); };
    lf::Text* title = Parts::Label(bg, "txtTitle", {0, 180}, {520, 60}, 38, kInk);
    ignore(&title->GetGameObject());
    GameObject* icons = Parts::Child(bg, "icons", {0, 0}, {560, 160});
    ignore(icons);
    lf::Text* detail = Parts::Label(bg, "txtDetail", {0, -60}, {520, 40}, 26, kInk);
    detail->SetAlignment(lf::TextAnchor::UpperCenter);
    lf::Button* get = Parts::ButtonWith(bg, "btnGetBoxPrize", {0, -170}, {280, 90}, kGreen, "txtButton", 32);
    ignore(&get->GetGameObject());
    lf::Button* exit = Parts::ButtonWith(bg, "btnExit", {260, 190}, {64, 64}, kRed, "txtExit", 32);
    ignore(&exit->GetGameObject());
    // ButtonWith returns the button and not its label, so the label is looked up by name to set
    // its text.
    TemplateParts::Find<lf::Text>(exit->GetTransform(), "txtExit")->SetText("X");
    root->AddComponent<UICommonPrize>();
    return root;
}

GameObject* BuildCommonPrizeNormal() {
    GameObject* root = Parts::Root("UICommonPrizeNormal");
    Parts::Panel(root, kShade);
    GameObject* bg = Parts::Child(root, "bg", {0, 0}, {620, 300});
    Parts::Panel(bg, kPanel);
    Parts::Label(bg, "txtTitle", {0, 200}, {520, 60}, 38, kGold);
    GameObject* grid = Parts::Child(bg, "grid", {0, 0}, {600, 280});
    auto* layout = grid->AddComponent<lf::GridLayoutGroup>();
    // Four columns of 120 with three gaps of 20 take 540, which fits the grid's width of 600.
    layout->SetCellSize({120, 120});
    layout->SetSpacing({20, 20});
    layout->SetPadding({0, 0, 20, 20});
    layout->SetChildAlignment(lf::TextAnchor::MiddleCenter);
    layout->SetConstraint(lf::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(4);
    lf::Button* open =
        Parts::ButtonWith(bg, "btnGetBoxPrize", {0, -200}, {280, 90}, kGreen, "txtOpenBox", 32);
    // Hidden from the start; UICommonPrizeNormal::Init shows it when the first award is a chest.
    open->GetGameObject().SetActive(false);
    lf::Button* exit = Parts::ButtonWith(bg, "btnExit", {270, 200}, {64, 64}, kRed, "txtExit", 32);
    TemplateParts::Find<lf::Text>(exit->GetTransform(), "txtExit")->SetText("X");
    root->AddComponent<UICommonPrizeNormal>();
    return root;
}

// The single prize takes no touches: it only holds the floating icons.
GameObject* BuildCommonPrizeSingle() {
    GameObject* root = Parts::Root("UICommonPrizeSingle");
    root->AddComponent<UICommonPrizeSingle>();
    return root;
}

// The description: a full-screen exit button behind a small panel whose layout follows its texts.
GameObject* BuildCommonDesShow() {
    GameObject* root = Parts::Root("UICommonDesShow");
    // The zero size is a placeholder that Stretch replaces on the next line. The button is made
    // before the panel, so it lies behind it and takes the taps that land outside.
    lf::Button* exit = Parts::ButtonWith(root, "btnExit", {0, 0}, {0, 0}, {0, 0, 0, 0.2f});
    Parts::Rect(&exit->GetGameObject())->Stretch();
    GameObject* bg = Parts::Child(root, "bg", {0, 0}, {420, 240});
    Parts::Panel(bg, kPanel);
    auto* layout = bg->AddComponent<lf::VerticalLayoutGroup>();
    layout->SetPadding({20, 20, 20, 20});
    layout->SetChildAlignment(lf::TextAnchor::UpperCenter);
    // These layout elements do not ignore the layout, unlike the prize window's, so title,
    // description and extra line are all arranged by the panel's column.
    Parts::Label(bg, "txtTitle", {0, 80}, {380, 44}, 30, kInk)
        ->GetGameObject()
        .AddComponent<lf::LayoutElement>();
    lf::Text* des = Parts::Label(bg, "txtDes", {0, 0}, {380, 40}, 24, kInk);
    des->SetAlignment(lf::TextAnchor::UpperLeft);
    des->GetGameObject().AddComponent<lf::LayoutElement>();
    lf::Text* line = Parts::Label(bg, "txtBattlePassShow", {0, -80}, {380, 34}, 22, kOrange);
    line->GetGameObject().AddComponent<lf::LayoutElement>();
    line->GetGameObject().SetActive(false);
    root->AddComponent<UICommonShow>();
    return root;
}

}  // namespace

void PrizeTemplates::RegisterAll() {
    // The icons bypass Register because their bundle is shared and does not end in their own name.
    // What is stored is the builder function; no object is built at this point.
    lf::AssetStore::RegisterTemplate(kIcons, "uiCommonProp", &BuildCommonProp);
    lf::AssetStore::RegisterTemplate(kIcons, "uiRewardShowPrize", &BuildRewardShowProp);
    Register("UICommonPrize", &BuildCommonPrize);
    Register("UICommonPrizeNormal", &BuildCommonPrizeNormal);
    Register("UICommonPrizeSingle", &BuildCommonPrizeSingle);
    Register("UICommonDesShow", &BuildCommonDesShow);
}
