/*
 * Runs the map on which the first real chapter is shown as two halves. Init picks the half, loads
 * its positions and picture, scrolls to the focus stage, then makes the buttons still lacking and
 * hands each its real stage. The positions must be loaded before SetOriginalShow and the button
 * loop, which both read them. levelList and rectList run in parallel, the half's stage n at index
 * n - 1, and do not shrink between openings; surplus buttons are only hidden. The window closes
 * either with an animation (OnClose) or at once, with the other windows (CloseImmediately).
 */
#include "screens/maps/UIStageOriginal.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"
#include "screens/UIHeadBar.h"
#include "screens/UIMainPanel.h"
#include "screens/maps/StagePosConfig.h"
#include "screens/maps/UIChapterMap.h"
#include "screens/maps/UILevelItem.h"

using Parts = TemplateParts;

namespace {

constexpr int kHeroPage = -1;

// Index 0 is the first half's stage count, 1 the second's. Without tuning, or with too short a
// list, the count is 0 and the map shows no buttons.
int FirstTwo(size_t i) {
    const GlobalConfig* tuning = Global::GetGlobalConfig();
    return tuning && tuning->FirstTwoChapterStages.size() > i ? tuning->FirstTwoChapterStages[i] : 0;
}

}  // namespace

void UIStageOriginal::FindParts() {
    transBg = GetTransform().Find("transBg");
    lf::Transform* bg = transBg.Get();
    if (!bg) return;
    content = Parts::Find<lf::RectTransform>(*bg, "scrView/content");
    imgMapBg = Parts::Find<lf::Image>(*bg, "scrView/content/imgMapBg");
    uiHeadBar = Parts::Find<UIHeadBar>(*bg, "top/uiHeadBar");
    btnExit = Parts::Find<lf::Button>(*bg, "top/btnExit");
    txtExit = Parts::Find<lf::Text>(*bg, "top/btnExit/txtExit");
}

void UIStageOriginal::OnCreate() {
    FindParts();
    if (lf::Button* exit = btnExit.Get()) exit->OnClick().AddListener(*this, [this] { OnClose(); });
    RVLocalization::GetText(txtExit.Get(), "UI_UIStageText_EXIT", false, false);
    if (ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent())
        if (transBg) fit->TopFit(transBg->Find("top"));
}

void UIStageOriginal::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), args);
    ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent();
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn, fit && fit->IsIpad());
    lf::Ref<UIStageOriginal> self = this;
    if (UIHeadBar* head = uiHeadBar.Get())
        head->Init([self] {
            if (self) self->CloseImmediately();
        });
    // Any value but 2, a missing argument included, shows the first half.
    showChapter = Arg<int>(args, 0).value_or(1) == 2 ? 2 : 1;
    realChapter = Arg<int>(args, 1).value_or(1);
    std::shared_ptr<const StagePosConfig> layout =
        ABOperation::Load<StagePosConfig>(StagePosConfig::kAssetName, StagePosConfig::kBundle);
    // Without a layout the array is emptied, not left with the other half's positions: no button
    // is shown and the content rests at its bottom.
    tempPosArray = layout ? layout->ForShownChapter(showChapter) : std::vector<lf::Vector2>{};

    if (lf::Image* bg = imgMapBg.Get()) {
        std::shared_ptr<const lf::Sprite> sprite =
            ABOperation::Load<lf::Sprite>("bgStage_" + std::to_string(showChapter), "ABAtlas/Texture");
        bg->SetSprite(sprite);
        if (sprite) bg->SetNativeSize();
    }
    const float contentHeight = content ? content->SizeDelta().y : 0;
    SetOriginalShow(contentHeight);

    // The half's buttons: as many as it has stages, and positions for.
    const int f1 = FirstTwo(0);
    // The smaller number wins because the loop below indexes tempPosArray by button: 20 stages
    // with 18 positions give 18 buttons.
    const int count = std::min(FirstTwo(showChapter == 1 ? 0 : 1), static_cast<int>(tempPosArray.size()));
    lf::Transform* folder = content ? &content->GetTransform() : nullptr;
    if (lf::Transform* stages = folder ? folder->Find("stageFolder") : nullptr) folder = stages;
    lf::Ref<lf::GameObject> prefab;
    // Only the shortfall is made: with 20 buttons kept and 25 needed, five are added, and the
    // template is loaded only then. The break on failure is needed, as the list would not grow and
    // the loop would not end.
    while (static_cast<int>(levelList.size()) < count) {
        if (!prefab)
            prefab = ABOperation::Load<lf::GameObject>(UIChapterMap::kButtonTemplate,
                                                       UIChapterMap::kTemplateBundle);
        lf::GameObject* copy = prefab && folder ? lf::Instantiate(prefab.Get(), folder) : nullptr;
        if (!copy) {
            lf::Debug::LogError("UIStageOriginal: no stage button template");
            break;
        }
        // Both lists grow together even if the copy lacks a part; an empty entry keeps the indexes
        // aligned and is skipped when the buttons are filled.
        levelList.emplace_back(copy->GetComponent<UILevelItem>());
        rectList.emplace_back(Parts::Rect(copy));
    }
    // After a half of 25, a half of 20 hides the buttons at indexes 20 to 24.
    for (size_t i = 0; i < rectList.size(); ++i)
        if (lf::RectTransform* rect = rectList[i].Get())
            rect->GetGameObject().SetActive(static_cast<int>(i) < count);
    const std::array<std::shared_ptr<const lf::Sprite>, 2> stars = {Helper::GetGeneralIcon("gg_09"),
                                                                    Helper::GetGeneralIcon("gg_10")};
    // The loop is bounded by the list too, since making buttons may have stopped early. If the
    // first half has 20 stages, button 3 of the second half stands for real stage 23.
    for (int a = 1; a <= count && a <= static_cast<int>(levelList.size()); ++a) {
        lf::RectTransform* rect = rectList[static_cast<size_t>(a - 1)].Get();
        UILevelItem* item = levelList[static_cast<size_t>(a - 1)].Get();
        if (!rect || !item) continue;
        rect->GetGameObject().SetName("levelItem" + std::to_string(a));
        rect->SetAnchoredPosition(tempPosArray[static_cast<size_t>(a - 1)]);
        // The half shown decides the real stages, so the map never opens the other half's.
        item->Init(1, showChapter == 2 ? f1 + a : a, stars);
    }
}

// Follows progress only while chapter 1 is the furthest. With a first half of 20, maxStage 23 and
// the second half selected, the index is 23 - 20 - 1 = 2, the third button; maxStage 7 in the
// first half gives 6. With the second half selected but none of it cleared, and in the remaining
// cases, it is 0.
int UIStageOriginal::FocusIndex() {
    if (SaveData::maxChapter != 1) return 0;
    const int f1 = FirstTwo(0);
    const int maxStage = SaveData::maxStage;
    if (maxStage > f1) return SaveData::firstChapterStatus != 1 ? maxStage - f1 - 1 : 0;
    return SaveData::firstChapterStatus == 1 ? std::max(maxStage - 1, 0) : 0;
}

// Stage heights count from the content's bottom, while the anchored y grows towards that bottom.
// For a content of 3000 and a view of 1200 the largest offset is 1800. A stage at 1000 is centred
// by 3000 - 1000 - 600 = 1400; one at 100 would give 2300 and is held at 1800, one at 2900 gives
// -500 and is held at 0.
void UIStageOriginal::SetOriginalShow(float contentHeight) {
    lf::RectTransform* rect = content.Get();
    if (!rect) return;
    const float h = UIChapterMap::VisibleHeight();
    const float bottom = std::max(0.0f, contentHeight - h);
    // A scroll left from an earlier opening would otherwise keep moving the content against the
    // new one.
    lf::Tweens::Kill(rect);
    rect->SetAnchoredPosition({0, bottom});
    if (tempPosArray.empty()) return;
    // The index comes from saved progress, not from the layout, so it is held within the positions
    // that exist.
    const int k = std::clamp(FocusIndex(), 0, static_cast<int>(tempPosArray.size()) - 1);
    const float y = tempPosArray[static_cast<size_t>(k)].y;
    lf::UiTweens::AnchorPosTo(rect, {0, std::clamp(contentHeight - y - h / 2, 0.0f, bottom)}, kScrollTime)
        .SetEase(lf::Ease::Linear)
        .SetUpdate(true);
}

void UIStageOriginal::OnClose() {
    UIBase::OnClose();
    lf::Ref<UIStageOriginal> self = this;
    lf::TweenHandle tween = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    auto done = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    // The window is hidden when the closing animation ends, or at once if none is running;
    // otherwise it would stay active with nothing left to hide it.
    if (tween.IsActive())
        tween.OnComplete(done);
    else
        done();
}

void UIStageOriginal::CloseImmediately() {
    if (UIMgr* menu = UIMgr::Instance()) {
        if (::UIMainPanel* panel = menu->UIMainPanel.Get())
            if (PageControl* pages = panel->pageControl.Get()) pages->SetPage(kHeroPage);
        menu->CloseAllUI();
    }
    // An opening or closing animation may still be moving the background, so it is stopped before
    // the window is hidden.
    if (transBg) lf::Tweens::Kill(transBg.Get());
    GetGameObject().SetActive(false);
}
