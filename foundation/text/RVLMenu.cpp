/*
 * Fills the start screen's labels and rotates its tips from one text split at bars. Init loads
 * that text into result, which the label step and the tips coroutine then read, so loading has to
 * come first. When the load fails, result stays empty and both leave the scene's texts as they
 * are.
 */
#include "foundation/text/RVLMenu.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"

using namespace lf;

namespace {

// Empty parts are kept, so the positions of later parts hold: "a||b" gives "a", "" and "b". An
// empty text gives one empty part, not none.
std::vector<std::string> SplitOnBar(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

}  // namespace

void RVLMenu::Init(SystemLanguage language) {
    const std::string code = Global::GetLanguage(language);
    result.clear();
    if (std::shared_ptr<TextAsset> tips = AssetStore::LoadResource<TextAsset>(code))
        result = SplitOnBar(tips->text);
    else
        Debug::LogError("RVLMenu: no built-in tips text \"" + code + "\"");
    ChangeLanguateImage(code);
    ChangeLanguateText(code);
    StartCoroutine(ShowTips());
}

void RVLMenu::ChangeLanguateImage(std::string_view code) {
    if (code != RVLocalization::LANGUAGE_ENGLISH || !imaTitle) return;
    std::shared_ptr<SpriteAtlas> atlas = AssetStore::LoadResource<SpriteAtlas>("CommicAtlas/ResourceAtlas");
    if (!atlas) return;
    imaTitle->SetSprite(atlas->GetSprite("Title_EN"));
    imaTitle->SetNativeSize();
}

void RVLMenu::ChangeLanguateText(std::string_view code) {
    if (code != RVLocalization::LANGUAGE_ENGLISH) return;
    if (txtLoading && result.size() > 0) txtLoading->SetText(result[0]);
    if (txtStart && result.size() > 1) txtStart->SetText(result[1]);
}

int RVLMenu::TipCount() const {
    // The cast comes before the subtraction because size_t would wrap: an empty result with
    // tipsBeginLine 2 gives -2, clamped to 0.
    return std::max(0, static_cast<int>(result.size()) - tipsBeginLine);
}

void RVLMenu::SetTextTips() {
    const int count = TipCount();
    if (count <= 0) return;
    const int end = static_cast<int>(result.size());
    int index = tipsBeginLine;
    // Two tips in a row differ; a single tip can only repeat.
    if (count > 1) {
        // With five parts, tipsBeginLine 2 and lastIndex 3, a draw of 3 is repeated and 2 or 4
        // ends the loop. The count check lets it end, since a single tip already shown would be
        // redrawn forever.
        do {
            index = Random::Range(tipsBeginLine, end);
        } while (index == lastIndex);
    }
    lastIndex = index;
    if (txtTarget) txtTarget->SetText(result[index]);
}

Routine RVLMenu::ShowTips() {
    // With fewer than two tips there is nothing to rotate: show what there is once.
    if (TipCount() < 2) {
        SetTextTips();
        co_return;
    }
    while (true) {
        SetTextTips();
        // A scene that sets no positive interval gets a new tip every frame rather than a stuck loop.
        if (interval > 0)
            co_await WaitForSeconds{interval};
        else
            co_await NextFrame{};
    }
}
