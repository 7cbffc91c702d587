/*
 * Builds the chapter screens' object trees in code and registers builders for them under bundle
 * and asset names. A screen's own component is added after its children. The child names and their
 * nesting are the contract with the components, which look their parts up by name or path, so a
 * rename here needs the same rename there. BuildCarousel and BuildBar fill an object the caller
 * supplies, while the registered builders create their own root.
 */
#include "screens/chapters/ChapterTemplates.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/windows/TemplateParts.h"
#include "screens/chapters/UIChangeChapter.h"
#include "screens/chapters/UIChangeChapterNew.h"
#include "screens/chapters/UIChapter.h"
#include "screens/chapters/uiImgChapter.h"

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

constexpr lf::Color kArrow = {0.35f, 0.45f, 0.6f, 1};

// A skeletal-animation view of a chapter's art.
void Art(GameObject* parent, const std::string& name, lf::Vector2 position) {
    GameObject* go = Parts::Child(parent, name, position, {420, 360});
    go->AddComponent<lf::SkeletonGraphic>();
}

// UIChangeChapterNew::CreateLandImg makes one copy per shown chapter and calls uiImgChapter::Init
// with its number, so the template itself is tied to no chapter.
GameObject* BuildMark() {
    GameObject* root = GameObject::CreateTemplate("imgChapter", new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({70, 70});
    Parts::Picture(root, "imgBg", {0, 0}, {70, 70});
    Parts::Picture(root, "imgFg", {0, 0}, {56, 56});
    Parts::Picture(root, "imgSelect", {0, 0}, {80, 80});
    lf::Text* number = Parts::Label(root, "txt", {0, 0}, {60, 60}, 30);
    number->GetGameObject().AddComponent<lf::Outline>();
    root->AddComponent<uiImgChapter>();
    return root;
}

// The root itself carries the SkeletonGraphic, since both UIChapter and UIChangeChapter take it
// from the copy with GetComponent. The art is set on each copy, not here.
GameObject* BuildIcon() {
    GameObject* root = GameObject::CreateTemplate(UIChapter::kIconName, new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({420, 360});
    root->AddComponent<lf::SkeletonGraphic>();
    return root;
}

GameObject* BuildPicker() {
    GameObject* root = Parts::Root("UIChapter");
    Parts::Panel(root, kShade);
    Parts::Picture(root, "imgBg", {0, 0}, {720, 1280});
    GameObject* body = Parts::Child(root, "aniTrans", {0, 0}, {640, 900});
    Parts::Panel(body, kPanel);
    GameObject* pages = Parts::Child(body, "pages", {0, 120}, {600, 420});
    // UIChapter::OnCreate hands this child to PageControl as its rect, and BuildPages puts the
    // chapter icons under it.
    Parts::Child(pages, "strip", {0, 0}, {500, 420});
    pages->AddComponent<PageControl>();
    Parts::Label(body, "txtChapter", {0, 380}, {520, 60}, 38, kInk);
    Parts::Label(body, "txtProgress", {0, -140}, {300, 40}, 28, kInk);
    // Shares the position {0, -280} with the enter button: UIChapter::SetLockState keeps just one
    // of the two active, the button for an open chapter and this text for a locked one. It starts
    // hidden so that they don't overlap before the first check.
    Parts::Label(body, "txtUnlock", {0, -280}, {400, 60}, 30, kRed)->GetGameObject().SetActive(false);
    lf::Button* enter = Parts::ButtonWith(body, "btnEnterChapter", {0, -280}, {300, 90}, kGreen, "Text", 32);
    Parts::Picture(&enter->GetGameObject(), "imgDownload", {-120, 0}, {50, 50})
        ->GetGameObject()
        .SetActive(false);
    Parts::ButtonWith(body, "btnExit", {280, 420}, {70, 70}, kRed, "txtClose", 36);
    // The digit is the index in UIChapter::oritenImg: 0 is hidden on the first page, 1 on the
    // last.
    Parts::Label(body, "oriten0", {-290, 120}, {40, 80}, 40, kInk)->SetText("<");
    Parts::Label(body, "oriten1", {290, 120}, {40, 80}, 40, kInk)->SetText(">");
    root->AddComponent<UIChapter>();
    return root;
}

GameObject* BuildBarTemplate() {
    GameObject* root = GameObject::CreateTemplate("UIChangeChapter", new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({560, 200});
    ChapterTemplates::BuildBar(root);
    return root;
}

}  // namespace

void ChapterTemplates::BuildBar(GameObject* bar) {
    Parts::ButtonWith(bar, "btnChoseChapter", {-170, 0}, {200, 180}, {1, 1, 1, 0.05f});
    Parts::Label(bar, "txtChapter", {100, 40}, {320, 50}, 32, kInk);
    Parts::Label(bar, "txtStage", {100, -30}, {320, 40}, 28, kInk);
    bar->AddComponent<UIChangeChapter>();
}

void ChapterTemplates::BuildCarousel(GameObject* chapter) {
    Parts::Label(chapter, "txtChapterName", {0, 230}, {520, 60}, 36, kInk);
    Parts::Label(chapter, "txtProgress", {0, 180}, {300, 40}, 28, kInk);
    // Holds the slide's three stops. UIChangeChapterNew copies their anchored positions to the art
    // views, which are children of the chapter object and not of this one, so it stays at {0, 0}:
    // an offset here would not carry over to the views.
    GameObject* positions = Parts::Child(chapter, "aniPos", {0, 0}, {560, 540});
    Parts::Child(positions, "centre", {0, 10}, {10, 10});
    // 720 to either side keeps a waiting view clear of the centre one: the art is 420 wide, so
    // centres 720 apart leave a gap of 300.
    Parts::Child(positions, "left", {-720, 10}, {10, 10});
    Parts::Child(positions, "right", {720, 10}, {10, 10});
    // The select button is the chapter's art: the two views sit over it and take no touches.
    Parts::ButtonWith(chapter, "btnSelectChapter", {0, 10}, {420, 340}, {1, 1, 1, 0.05f});
    Art(chapter, "aniCurr", {0, 10});
    Art(chapter, "aniPrepare", {-720, 10});
    // The caption child takes the name passed here, and the Find that follows must use the same
    // one.
    Parts::ButtonWith(chapter, "btnLeft", {-240, 10}, {70, 110}, kArrow, "txt", 40)
        ->GetTransform()
        .Find("txt")
        ->GetGameObject()
        .GetComponent<lf::Text>()
        ->SetText("<");
    Parts::ButtonWith(chapter, "btnRight", {240, 10}, {70, 110}, kArrow, "txt", 40)
        ->GetTransform()
        .Find("txt")
        ->GetGameObject()
        .GetComponent<lf::Text>()
        ->SetText(">");
    Parts::Label(chapter, "txtNowStage", {0, -150}, {300, 40}, 30, kInk);
    Parts::ButtonWith(chapter, "btnQuickStart", {0, -220}, {300, 90}, kGreen, "txtGameStart", 34);
    Parts::ButtonWith(chapter, "battlePassEntry", {220, 200}, {100, 100}, kGold);
    Parts::Child(chapter, "transLandParent", {0, -275}, {520, 70});
    chapter->AddComponent<UIChangeChapterNew>();
}

void ChapterTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate(UIChangeChapterNew::kMarkBundle, UIChangeChapterNew::kMarkName,
                                     &BuildMark);
    lf::AssetStore::RegisterTemplate(UIChangeChapterNew::kMarkBundle, "UIChangeChapter", &BuildBarTemplate);
    lf::AssetStore::RegisterTemplate(UIChapter::kIconBundle, UIChapter::kIconName, &BuildIcon);
    lf::AssetStore::RegisterTemplate("ABPrefab/UI/UIChapter", "UIChapter", &BuildPicker);
}
