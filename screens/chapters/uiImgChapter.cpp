/*
 * Draws one numbered chapter mark in an open, locked or selected look. The parts and colours are
 * fetched once, and the filled colour list is the sign that this has been done, so Awake and Init
 * can come in either order. Init settles isLock and ends in the normal look; SetSelected then only
 * lays the ring and its colours over that look, and SetNormal takes them off again.
 */
#include "screens/chapters/uiImgChapter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

namespace {

constexpr lf::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1};
}

}  // namespace

void uiImgChapter::Awake() {
    if (colors.empty()) Wake();
}

// The parts and colours, when the mark wakes or, for a mark copied inactive, at its first Init.
void uiImgChapter::Wake() {
    lf::Transform& root = GetTransform();
    imgBg = TemplateParts::Find<lf::Image>(root, "imgBg");
    imgFg = TemplateParts::Find<lf::Image>(root, "imgFg");
    imgSelect = TemplateParts::Find<lf::Image>(root, "imgSelect");
    txt = TemplateParts::Find<lf::Text>(root, "txt");
    outLine = TemplateParts::Find<lf::Outline>(root, "txt");
    colors = {Rgb(220, 237, 248), Rgb(36, 105, 180),  Rgb(255, 255, 255),
              Rgb(177, 83, 38),   Rgb(222, 237, 247), Rgb(30, 128, 183)};
    if (imgSelect) {
        imgSelect->SetSprite(Helper::GetMainIcon("main_07"));
        imgSelect->GetGameObject().SetActive(false);
    }
}

void uiImgChapter::Init(int n) {
    if (colors.empty()) Wake();
    if (txt) txt->SetText(std::to_string(n));
    // From the third chapter on, a chapter opens once the one before it is reached: with
    // maxChapter 3, n = 4 is open (3 < 3 fails) and n = 5 is locked (3 < 4).
    if (n == 1)
        isLock = false;
    else if (n == 2)
        isLock = !Helper::CheckCanSave(1, 2);
    else
        isLock = SaveData::maxChapter < n - 1;
    SetNormal();
}

void uiImgChapter::SetNormal() {
    if (imgSelect) imgSelect->GetGameObject().SetActive(false);
    if (imgBg) imgBg->SetSprite(Helper::GetMainIcon(isLock ? "main_06" : "main_04"));
    if (imgFg) imgFg->GetGameObject().SetActive(!isLock);
    if (isLock)
        Colour(4, 5);
    else
        Colour(0, 1);
}

void uiImgChapter::SetSelected() {
    if (imgSelect) imgSelect->GetGameObject().SetActive(true);
    Colour(2, 3);
}

void uiImgChapter::Colour(std::size_t number, std::size_t outline) {
    // A mark that has not fetched its parts has no colours yet, so indexes up to 5 would run past
    // the end.
    if (colors.size() < 6) return;
    if (txt) txt->SetColor(colors[number]);
    if (outLine) outLine->SetEffectColor(colors[outline]);
}
