/*
 * Gives the pass windows their sprite name prefix, a pad check and an animated scroll to a row.
 */
#include "features/battlepass/BattlePassViews.h"

#include <algorithm>

#include "engine/text/EnumNames.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/widgets/MyScrowView.h"
#include "foundation/windows/ScreenFitComponent.h"

namespace BattlePassViews {

std::string TypeText(BattlePassType pass) {
    return std::string(lf::EnumNames::NameOf(pass).value_or("none"));
}

// Without a ScreenFitComponent the screen counts as no pad.
bool IsPad() {
    const ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent();
    return fit && fit->IsIpad();
}

void ScrollListTo(MyScrowView* list, int index, float seconds) {
    if (!list || !list->transContent || !list->transViewPort || !list->layOutGroup) return;
    lf::RectTransform* content = list->transContent.Get();
    const float step = list->layOutGroup->CellSize().y + list->layOutGroup->Spacing().y;
    // The offset stops where the list's end meets the viewport's bottom. With a step of 160,
    // content 1600 high and a viewport of 860, index 3 scrolls to 480 but index 8 to 740, not
    // 1280.
    const float most = std::max(0.f, content->SizeDelta().y - list->transViewPort->Size().y);
    const float target = std::clamp(step * static_cast<float>(std::max(index, 0)), 0.f, most);
    lf::Ref<lf::RectTransform> ref = content;
    // Ends a scroll still running, so that two tweens do not pull at the same content.
    lf::Tweens::Kill(content);
    lf::Tweens::Float(
        content->AnchoredPosition().y, target, seconds,
        [ref](float y) {
            if (ref) ref->SetAnchoredPosition({ref->AnchoredPosition().x, y});
        },
        content)
        .SetUpdate(true);
}

}  // namespace BattlePassViews
