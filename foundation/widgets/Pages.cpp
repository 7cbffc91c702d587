/*
 * Lines the pages up side by side under one strip at start, then slides the strip by one page
 * width per key press, with startIndex counting the steps and bounding them.
 */
#include "foundation/widgets/Pages.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

using namespace lf;

namespace {
constexpr int kKeyA = 'a';
constexpr int kKeyD = 'd';
}  // namespace

void Pages::Start() {
    // The width at the screen's aspect ratio for a height of 1280: a 1440 by 2560 screen gives
    // 720.
    changeWidth = 1280.0f / static_cast<float>(Screen::Height()) * static_cast<float>(Screen::Width());
    for (size_t i = 0; i < rectTransforms.size(); ++i) {
        RectTransform* page = rectTransforms[i].Get();
        if (!page) continue;
        if (rect) page->SetParent(rect.Get(), false);
        // The third entry lands at x 0, the middle of five.
        float x = changeWidth * static_cast<float>(i) - 2 * changeWidth;
        page->SetLocalPosition({x, 20, 0});
        Debug::LogError(std::to_string(x));
    }
}

void Pages::MoveBy(float dx) {
    if (!rect) return;
    // The running slide is finished first, since a goal measured from mid-slide would leave the
    // strip between pages.
    Tweens::Complete(rect.Get());
    Tweens::LocalMoveX(rect.Get(), rect->LocalPosition().x + dx, 0.35f);
}

void Pages::Update() {
    if (Input::GetKeyDown(kKeyA)) {
        if (startIndex < -1) return;
        MoveBy(-changeWidth);
        --startIndex;
    }
    if (Input::GetKeyDown(kKeyD)) {
        if (startIndex > 1) return;
        MoveBy(changeWidth);
        ++startIndex;
    }
    Debug::LogError(std::to_string(startIndex));
}
