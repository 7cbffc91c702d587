/*
 * Builds the shared windows in code, as trees of named children with fixed positions, sizes and
 * colours, and hands the builders to the asset store. Registration only stores the builders under
 * a bundle and a name; window code later asks for a template by the same pair. Child names act as
 * a contract with the window components, which look their parts up by path.
 */
#include "foundation/windows/UITemplates.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UICommonMask.h"
#include "foundation/windows/UICommonMsg.h"
#include "foundation/windows/UICommonTips.h"
#include "foundation/windows/UIDownloadMask.h"
#include "foundation/windows/UIMaskBattle.h"
#include "foundation/windows/UIMsgShow.h"
#include "foundation/windows/UIProgress.h"

namespace {

using lf::Color;
using lf::GameObject;
using lf::Vector2;

using Parts = TemplateParts;

// Bundle and asset share the name: "UICommonTips" is stored as "ABPrefab/UI/UICommonTips" plus
// "UICommonTips". UIProperty::Create puts "ABPrefab/" in front of the record's path, so a registry
// record reaches this template with prefabPath "UI/UICommonTips".
void Register(const char* name, lf::AssetStore::TemplateBuilder builder) {
    lf::AssetStore::RegisterTemplate(std::string("ABPrefab/UI/") + name, name, std::move(builder));
}

// A dark screen over everything with a bar near the bottom that fills from the left.
GameObject* BuildProgress() {
    GameObject* root = Parts::Root(UIProgress::kName);
    lf::Canvas* canvas = root->AddComponent<lf::Canvas>();
    // A high sort order on the bar's own canvas puts it above canvases with lower orders.
    canvas->SetSortOrder(1000);
    // UIProgress::Awake finds "BG" and "BG/imgProgress" by these names and this nesting; renaming
    // or moving either leaves its reference empty, and the bar then runs without a visible fill.
    // The zero size does not matter, since the next line stretches the rectangle.
    GameObject* bg = Parts::Child(root, "BG", {0, 0}, {0, 0});
    Parts::Rect(bg)->Stretch();
    Parts::Panel(bg, {0.07f, 0.1f, 0.09f, 1});
    Parts::Label(bg, "txtTitle", {0, 120}, {600, 90}, 56, {0.95f, 0.82f, 0.4f, 1})->SetText("Lanternfield");
    // The frame is 20 units wider and 16 taller than the fill at the same position, so its edge
    // shows as a border. It is created first so that the fill lies in front of it.
    Parts::Panel(Parts::Child(bg, "imgFrame", {0, -420}, {580, 44}), {0.2f, 0.24f, 0.22f, 1});
    lf::Image* fill =
        Parts::Panel(Parts::Child(bg, "imgProgress", {0, -420}, {560, 28}), {0.96f, 0.75f, 0.25f, 1});
    // UIProgress moves the bar through the fill amount alone, which has an effect only on an image
    // of the filled type.
    fill->SetType(lf::Image::Type::Filled);
    fill->SetFillMethod(lf::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    root->AddComponent<UIProgress>();
    return root;
}

// The toast window holds the floating lines; it takes no touches itself.
GameObject* BuildCommonMsg() {
    GameObject* root = Parts::Root("UICommonMsg");
    root->AddComponent<UICommonMsg>();
    return root;
}

// One floating line of the toast, a template of its own beside the window's. Its root is created
// directly with a rectangle of 620 by 84 instead of through the full-window helper.
GameObject* BuildMsgShow() {
    GameObject* root = GameObject::CreateTemplate(UICommonMsg::kLineName, new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({620, 84});
    Parts::Panel(root, {0.08f, 0.08f, 0.1f, 0.85f})->SetRaycastTarget(false);
    lf::CanvasGroup* group = root->AddComponent<lf::CanvasGroup>();
    // Together with the panel's disabled raycast target, this lets touches pass through the line
    // to whatever lies below.
    group->SetBlocksRaycasts(false);
    Parts::Label(root, "txtMsg", {0, 0}, {600, 70}, 30);
    root->AddComponent<UIMsgShow>();
    return root;
}

// A dimmed backdrop with a 600 by 720 panel holding title, icon, text and two buttons. Apart from
// the X on the exit button, the labels get no text here, and the resource images get only a white
// tint.
GameObject* BuildCommonTips() {
    GameObject* root = Parts::Root("UICommonTips");
    // This panel stays a raycast target, unlike the decorative images below, so touches beside the
    // window stop here.
    Parts::Panel(root, {0, 0, 0, 0.6f});
    GameObject* bg = Parts::Child(root, "transBg", {0, 0}, {600, 720});
    Parts::Panel(bg, WindowColors::kPanel);
    Parts::Panel(Parts::Child(bg, "imgTitle", {0, 300}, {420, 80}), {0.85f, 0.55f, 0.2f, 1})
        ->SetRaycastTarget(false);
    Parts::Label(bg, "txtTitle", {0, 300}, {400, 70}, 38);
    Parts::Panel(Parts::Child(bg, "imgResourceBig", {0, 120}, {200, 200}), {1, 1, 1, 1})
        ->SetRaycastTarget(false);
    Parts::Label(bg, "txtContent", {0, -40}, {520, 80}, 28, {0.25f, 0.2f, 0.15f, 1});
    Parts::Label(bg, "txtGetPath", {-120, -140}, {240, 50}, 26, {0.45f, 0.35f, 0.25f, 1});
    Parts::Panel(Parts::Child(bg, "imgResourceSmall", {60, -140}, {60, 60}), {1, 1, 1, 1})
        ->SetRaycastTarget(false);
    GameObject* get = Parts::Child(bg, "btnGet", {0, -260}, {300, 90});
    Parts::Panel(get, {0.3f, 0.7f, 0.35f, 1});
    get->AddComponent<lf::Button>();
    Parts::Label(get, "txtGet", {0, 0}, {280, 80}, 34);
    GameObject* exit = Parts::Child(bg, "btnExit", {270, 330}, {70, 70});
    Parts::Panel(exit, {0.8f, 0.3f, 0.25f, 1});
    exit->AddComponent<lf::Button>();
    Parts::Label(exit, "txtExit", {0, 0}, {60, 60}, 36)->SetText("X");
    root->AddComponent<UICommonTips>();
    return root;
}

// A purchase mask: a dim layer over everything that takes every touch, with a line of text.
template <class TMask>
GameObject* BuildMask(const char* name) {
    // The masks differ only in root name and component type, so the caller supplies both.
    GameObject* root = Parts::Root(name);
    Parts::Panel(root, {0, 0, 0, 0.5f});
    Parts::Label(root, "txtMsg", {0, 0}, {600, 80}, 32);
    root->AddComponent<TMask>();
    return root;
}

}  // namespace

void UITemplates::RegisterAll() {
    // The same constants serve UIProgress::Instance when it loads the bar, so both sides stay in
    // step.
    lf::AssetStore::RegisterTemplate(UIProgress::kBundle, UIProgress::kName, &BuildProgress);
    Register("UICommonMsg", &BuildCommonMsg);
    // The line is filed under the toast's bundle constant and its own asset name, which the
    // helper's one-name scheme does not cover.
    lf::AssetStore::RegisterTemplate(UICommonMsg::kBundle, UICommonMsg::kLineName, &BuildMsgShow);
    Register("UICommonTips", &BuildCommonTips);
    // A builder is called without arguments, so the lambda supplies the mask's name.
    Register("UICommonMask", [] { return BuildMask<UICommonMask>("UICommonMask"); });
    Register("UIMaskBattle", [] { return BuildMask<UIMaskBattle>("UIMaskBattle"); });
    Register("UIDownloadMask", [] { return BuildMask<UIDownloadMask>("UIDownloadMask"); });
}
