/*
 * Builds the stage maps' object trees in code and registers their builders with the asset store.
 * Both map windows come from one function template, which differs by window component, name and
 * content height; the stage button has its own builder. Child names and nesting are a contract:
 * UIChapterMap finds parts by paths such as "scrView/content/stageFolder" and
 * "top/btnExit/txtExit", so renaming or moving one of these here leaves its reference empty there.
 */
#include "screens/maps/MapsTemplates.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/windows/TemplateParts.h"
#include "screens/UIHeadBar.h"
#include "screens/maps/UIChapterMap.h"
#include "screens/maps/UILevelItem.h"
#include "screens/maps/UIStageOriginal.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

constexpr lf::Color kMap = {0.55f, 0.72f, 0.5f, 1};
constexpr lf::Color kBar = {0.12f, 0.16f, 0.22f, 0.92f};

// A stage button of 110 x 110, anchored at the bottom of the map's content: the background, the next
// stage's frame, the number or the boss mark, three stars below, the barrier and challenge marks at its
// top corners and the download mark.
GameObject* BuildLevel() {
    GameObject* root = GameObject::CreateTemplate("LevelPrefab_1", new lf::RectTransform());
    lf::RectTransform* rect = Parts::Rect(root);
    rect->SetSizeDelta({110, 110});
    // Anchoring to the bottom centre makes a button's anchored y its height above the content's
    // bottom, which is how the stage positions are given.
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    // Almost transparent, yet it covers the full 110 x 110, so the tap area is not limited to the
    // 100 x 100 background.
    Parts::Panel(root, {1, 1, 1, 0.01f});
    root->AddComponent<lf::Button>();
    Parts::Picture(root, "transSelect", {0, 0}, {126, 126}, kGold);
    Parts::Picture(root, "imgBg", {0, 0}, {100, 100}, {0.95f, 0.9f, 0.75f, 1});
    Parts::Label(root, "txtSequence", {0, 6}, {90, 60}, 40, kInk);
    Parts::Picture(root, "objBoss", {0, 6}, {70, 60}, kRed);
    GameObject* stars = Parts::Child(root, "stars", {0, -38}, {100, 30});
    // The stars sit at x -30, 0 and 30; at 28 wide they leave a gap of 2 between neighbours. They
    // are named star0 to star2.
    for (int i = 0; i < 3; ++i)
        Parts::Picture(stars, "star" + std::to_string(i), {-30.0f + 30.0f * static_cast<float>(i), 0},
                       {28, 28}, kGold);
    Parts::Picture(root, "objBarrierClean", {-42, 42}, {26, 26}, kGreen);
    Parts::Picture(root, "imgChalenge", {42, 42}, {26, 26}, kOrange);
    Parts::Picture(root, "objDownload", {0, 0}, {40, 40}, {0.3f, 0.5f, 0.9f, 1});
    root->AddComponent<UILevelItem>();
    return root;
}

// The head bar of a map: the hero's head and level; its tap leads to the hero page.
void HeadBar(GameObject* top) {
    GameObject* head = Parts::Child(top, "uiHeadBar", {-270, 0}, {160, 100});
    lf::Button* headButton = Parts::ButtonWith(head, "btnHead", {-30, 0}, {96, 96}, kPanel);
    Parts::Picture(&headButton->GetGameObject(), "imgHead", {0, 0}, {86, 86});
    Parts::Label(head, "txtLevel", {50, -30}, {90, 36}, 24, kGold);
    head->AddComponent<UIHeadBar>();
}

// A map window: the scrolling picture with the stage folder, and the top bar over it.
template <class TMap>
GameObject* BuildMap(const char* name, float contentHeight) {
    GameObject* root = Parts::Root(name);
    Parts::Panel(root, {0.1f, 0.14f, 0.1f, 1});
    GameObject* bg = Parts::Stretched(root, "transBg");
    GameObject* view = Parts::Stretched(bg, "scrView");
    view->AddComponent<lf::Mask>();
    Parts::Panel(view, {0, 0, 0, 0.01f});
    GameObject* content = Parts::Child(view, "content", {0, 0}, {720, contentHeight});
    lf::RectTransform* rect = Parts::Rect(content);
    // The content hangs from its top edge: an anchored y of 0 shows the map's top, and a larger y
    // shows lower parts. UIChapterMap's scroll arithmetic depends on this anchor and pivot.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    auto* scroll = view->AddComponent<lf::ScrollRect>();
    scroll->SetContent(rect);
    scroll->SetViewport(Parts::Rect(view));
    scroll->SetHorizontal(false);
    scroll->SetMovementType(lf::ScrollRect::MovementType::Clamped);
    Parts::Picture(Parts::Stretched(content, "mapHolder"), "imgMapBg", {0, 0}, {720, contentHeight}, kMap);
    // Created after the picture so that the stage buttons placed in it are drawn over the map.
    Parts::Stretched(content, "stageFolder");

    // The bar is a child of the background, not of the scroll content, so it stays put while the
    // map moves.
    GameObject* top = Parts::Child(bg, "top", {0, 580}, {720, 120});
    // The bar itself takes no touches, so a drag that starts between its buttons can still reach
    // the map below.
    Parts::Panel(top, kBar)->SetRaycastTarget(false);
    HeadBar(top);
    Parts::ButtonWith(top, "btnExit", {270, 0}, {150, 80}, kRed, "txtExit", 30);
    root->AddComponent<TMap>();
    return root;
}

}  // namespace

void MapsTemplates::RegisterAll() {
    // Registered under the same constants UIChapterMap loads the button by, so the two cannot
    // drift apart.
    lf::AssetStore::RegisterTemplate(UIChapterMap::kTemplateBundle, UIChapterMap::kButtonTemplate,
                                     &BuildLevel);
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIStage", "UIStage", [] {
        // The window's own height constant is passed in because UIChapterMap computes scroll
        // limits from it; another value here would put its stages and limits out of step with the
        // content.
        return BuildMap<UIChapterMap>("UIStage", UIChapterMap::kContentHeight);
    });
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIStageOriginal", "UIStageOriginal", [] {
        return BuildMap<UIStageOriginal>("UIStageOriginal", kOriginalHeight);
    });
}
