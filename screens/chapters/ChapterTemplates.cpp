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
#include "foundation/windows/TemplateParts.h"
#include "screens/chapters/UIChangeChapterNew.h"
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

}  // namespace

void ChapterTemplates::BuildCarousel(GameObject* chapter) {
    Parts::Label(chapter, "txtChapterName", {0, 230}, {520, 60}, 36, kInk);
    Parts::Label(chapter, "txtProgress", {0, 180}, {300, 40}, 28, kInk);
    GameObject* positions = Parts::Child(chapter, "aniPos", {0, 0}, {560, 540});
    Parts::Child(positions, "centre", {0, 10}, {10, 10});
    Parts::Child(positions, "left", {-720, 10}, {10, 10});
    Parts::Child(positions, "right", {720, 10}, {10, 10});
    // The select button is the chapter's art: the two views sit over it and take no touches.
    Parts::ButtonWith(chapter, "btnSelectChapter", {0, 10}, {420, 340}, {1, 1, 1, 0.05f});
    Art(chapter, "aniCurr", {0, 10});
    Art(chapter, "aniPrepare", {-720, 10});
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
}
