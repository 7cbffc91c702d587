/*
 * Runs a scrolling chapter map that keeps buttons just for the stages near the visible part. Init
 * loads the chapter's positions, sets the scroll and shows the first stages; LateUpdate then
 * follows the content and swaps buttons at both ends of the range. Shown stages are the half-open
 * range startIndex to endIndex, with their buttons in levelDict and rectDict under the stage
 * index. Hidden buttons wait in levelPool and rectPool, which are pushed and popped together so
 * their fronts belong to the same button. The range logic needs positions sorted by growing y.
 */
#include "screens/maps/UIChapterMap.h"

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
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/ComponentMgr.h"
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
#include "screens/maps/UILevelItem.h"

using Parts = TemplateParts;

namespace {

// The hero page's key in the main panel's strip.
constexpr int kHeroPage = -1;
// Stands in for the screen height when there is no fit component or it reports no positive height.
constexpr float kReferenceHeight = 1280;

}  // namespace

float UIChapterMap::VisibleHeight() {
    ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent();
    return fit && fit->ratioHeight > 0 ? fit->ratioHeight : kReferenceHeight;
}

void UIChapterMap::FindParts() {
    transBg = GetTransform().Find("transBg");
    lf::Transform* bg = transBg.Get();
    if (!bg) return;
    content = Parts::Find<lf::RectTransform>(*bg, "scrView/content");
    stageFolder = bg->Find("scrView/content/stageFolder");
    imgMapBg = Parts::Find<lf::Image>(*bg, "scrView/content/imgMapBg");
    uiHeadBar = Parts::Find<UIHeadBar>(*bg, "top/uiHeadBar");
    btnExit = Parts::Find<lf::Button>(*bg, "top/btnExit");
    txtExit = Parts::Find<lf::Text>(*bg, "top/btnExit/txtExit");
}

void UIChapterMap::OnCreate() {
    FindParts();
    if (lf::Button* exit = btnExit.Get()) exit->OnClick().AddListener(*this, [this] { OnClose(); });
    RVLocalization::GetText(txtExit.Get(), "UI_UIStageText_EXIT", false, false);
    if (ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent())
        if (transBg) fit->TopFit(transBg->Find("top"));
}

void UIChapterMap::OnBeforeDestroy() {
    // Lets go of the button template, which is otherwise kept across openings.
    levelPrefab = {};
    btnExit = {};
}

std::array<std::shared_ptr<const lf::Sprite>, 2> UIChapterMap::StarSprites() const {
    return {Helper::GetGeneralIcon("gg_09"), Helper::GetGeneralIcon("gg_10")};
}

void UIChapterMap::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), args);
    // A map opened again while it shows gives its buttons back first.
    ReturnAll();
    lf::Ref<UIChapterMap> self = this;
    if (UIHeadBar* head = uiHeadBar.Get())
        head->Init([self] {
            if (self) self->CloseImmediately();
        });
    const int chapter = Arg<int>(args, 0).value_or(0);
    // A missing argument reads as 0 and is refused here too. Clearing the positions makes
    // LateUpdate return early, so a refused map shows no stages.
    if (chapter < 2 || chapter > 5) {
        lf::Debug::LogError("UIChapterMap: chapter " + std::to_string(chapter) + " has no chapter map");
        tempPosArray.clear();
        return;
    }
    tempChapter = chapter;
    std::shared_ptr<const StagePosConfig> layout =
        ABOperation::Load<StagePosConfig>(StagePosConfig::kAssetName, StagePosConfig::kBundle);
    // Shown chapters run one ahead of real ones because the first chapter fills two: real chapter
    // 2 reads the list of shown chapter 3.
    tempPosArray = layout ? layout->ForShownChapter(chapter + 1) : std::vector<lf::Vector2>{};
    tempPosArray.resize(std::min<size_t>(tempPosArray.size(), 50));

    // Must come before the buttons are built, as it sets endIndex, the number of buttons to make.
    RefreshView();
    const float h = VisibleHeight();
    // The scroll offset that shows the map's bottom: with a content of 4400 and a view of 1280 it
    // is 3120. A view taller than the content gives 0.
    const float bottom = std::max(0.0f, kContentHeight - h);
    lf::RectTransform* rect = content.Get();
    if (rect) {
        // Stops a scroll left over from an earlier opening, which would keep pulling the content
        // away from the bottom.
        lf::Tweens::Kill(rect);
        rect->SetAnchoredPosition({0, bottom});
    }
    // In the furthest chapter the map moves on to the next stage.
    if (rect && chapter == SaveData::maxChapter && !tempPosArray.empty()) {
        // The next stage is held to 1 to 50 and then to the positions there are: with maxStage 7
        // it is stage 8, at index 7.
        const int e = std::clamp(SaveData::maxStage + 1, 1, 50);
        const float y = StageY(std::min(e, Count()) - 1);
        // Puts the stage in the middle of the view, within the scroll limits. With content 4400
        // and view 1280, a stage at y 1000 gives 4400 - 1000 - 640 = 2760, while one at y 300
        // gives 3460 and is held at 3120.
        const float target = std::clamp(kContentHeight - y - h / 2, 0.0f, bottom);
        lf::UiTweens::AnchorPosTo(rect, {0, target}, kScrollTime).SetEase(lf::Ease::Linear).SetUpdate(true);
    }
    ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent();
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn, fit && fit->IsIpad());
    if (lf::RectTransform* window = Parts::Rect(&GetGameObject())) window->SetOffsetMax({0, 0});

    if (!levelPrefab) levelPrefab = ABOperation::Load<lf::GameObject>(kButtonTemplate, kTemplateBundle);
    if (lf::Image* bg = imgMapBg.Get())
        bg->SetSprite(
            ABOperation::Load<lf::Sprite>("bgStage_" + std::to_string(chapter + 1), "ABAtlas/Texture"));

    // Chapters 2 to 5 use flags 0 to 3. A chapter built before skips the block and draws on
    // whatever the pool holds; ShowStage makes more buttons if it runs out.
    bool& built = initAlready[static_cast<size_t>(chapter - 2)];
    if (!built) {
        // The first visit of this chapter builds its buttons afresh; earlier ones stay unused.
        levelPool = {};
        rectPool = {};
        for (int i = 0; i < endIndex; ++i)
            MakeButton();
        built = true;
    }
    StageInit();
}

// Turns a scroll offset into the range of stage heights to keep, measured from the content's
// bottom. At offset 3120, with content 4400 and view 1280, the visible part is 0 to 1280, widened
// by the two margins. The offset is remembered as the point LateUpdate measures movement from.
void UIChapterMap::Band(float y) {
    const float h = VisibleHeight();
    startY = kContentHeight - h - y - kBelowMargin;
    endY = kContentHeight - y + kAboveMargin;
    contentPos = {content ? content->AnchoredPosition().x : 0, y};
}

void UIChapterMap::RefreshView() {
    // The band of the map's bottom, where it opens: the first needNum stages.
    Band(std::max(0.0f, kContentHeight - VisibleHeight()));
    // The count can serve as endIndex because the positions rise with the index, so the stages in
    // the bottom band are the first ones.
    needNum = 0;
    for (const lf::Vector2& pos : tempPosArray)
        if (pos.y >= startY - kOpenMargin && pos.y <= endY) ++needNum;
    startIndex = 0;
    endIndex = needNum;
}

void UIChapterMap::StageInit() {
    for (int i = startIndex; i < endIndex && i < Count(); ++i)
        ShowStage(i);
}

void UIChapterMap::MakeButton() {
    lf::GameObject* prefab = levelPrefab.Get();
    lf::Transform* folder = stageFolder.Get();
    if (!prefab || !folder) {
        lf::Debug::LogError("UIChapterMap: no stage button template");
        return;
    }
    lf::GameObject* copy = lf::Instantiate(prefab, folder);
    if (!copy) return;
    // Pooled buttons stay inactive until ShowStage places them.
    copy->SetActive(false);
    levelPool.push(copy->GetComponent<UILevelItem>());
    rectPool.push(Parts::Rect(copy));
}

void UIChapterMap::ShowStage(int i) {
    // A stage already on show keeps its button; an entry whose button has been destroyed is
    // replaced.
    if (auto found = levelDict.find(i); found != levelDict.end() && found->second) return;
    // Pooled buttons destroyed with their folder are dropped.
    while (!levelPool.empty() && (!levelPool.front() || !rectPool.front())) {
        levelPool.pop();
        rectPool.pop();
    }
    // The pool grows on demand. If no button can be made, the stage is left without one.
    if (levelPool.empty()) MakeButton();
    if (levelPool.empty()) return;
    lf::Ref<UILevelItem> item = levelPool.front();
    lf::Ref<lf::RectTransform> rect = rectPool.front();
    levelPool.pop();
    rectPool.pop();
    rect->GetGameObject().SetActive(true);
    rect->SetAnchoredPosition(tempPosArray[static_cast<size_t>(i)]);
    // Indexes start at 0 and stage numbers at 1, so index 0 becomes stage 1.
    item->Init(tempChapter, i + 1, StarSprites());
    levelDict[i] = item;
    rectDict[i] = rect;
}

void UIChapterMap::HideStage(int i) {
    auto level = levelDict.find(i);
    auto rect = rectDict.find(i);
    // Only a button whose two references are both alive goes back to the pool; the dictionary
    // entries are removed either way, so the stage can be shown again.
    if (level != levelDict.end() && rect != rectDict.end() && level->second && rect->second) {
        rect->second->GetGameObject().SetActive(false);
        levelPool.push(level->second);
        rectPool.push(rect->second);
    }
    if (level != levelDict.end()) levelDict.erase(level);
    if (rect != rectDict.end()) rectDict.erase(rect);
}

void UIChapterMap::ReturnAll() {
    // The indexes are copied first because HideStage erases from levelDict, which would break a
    // loop running over it.
    std::vector<int> shown;
    for (const auto& [i, item] : levelDict)
        shown.push_back(i);
    for (int i : shown)
        HideStage(i);
    levelDict.clear();
    rectDict.clear();
}

void UIChapterMap::LateUpdate() {
    lf::RectTransform* rect = content.Get();
    if (!rect || tempPosArray.empty()) return;
    const float y = rect->AnchoredPosition().y;
    // The content's y falls as the view moves up the map, so a positive difference means upwards.
    // Going from 3120 to 3000 gives 120. Moves of up to freshDistance are ignored, and since
    // contentPos changes only in Band, slow scrolling adds up until it passes the threshold.
    const float d = contentPos.y - y;
    if (d > freshDistance) {
        // The band moved up the map: stages below it go, stages above the shown ones come.
        Band(y);
        // Buttons are hidden before new ones are shown, so those leaving at one end can be reused
        // at the other.
        while (startIndex < endIndex && StageY(startIndex) < startY)
            HideStage(startIndex++);
        if (startIndex == endIndex) {
            // Nothing shown is left in the band: it starts at its own first stage.
            while (startIndex < Count() && StageY(startIndex) < startY)
                ++startIndex;
            endIndex = startIndex;
        }
        while (endIndex < Count() && StageY(endIndex) < endY)
            ShowStage(endIndex++);
    } else if (d < -freshDistance) {
        // The band moved down the map: stages above it go, stages below the shown ones come.
        Band(y);
        // endIndex is one past the last shown stage, so it is lowered first and the result is the
        // stage to hide. The upward case passes startIndex before raising it.
        while (endIndex > startIndex && StageY(endIndex - 1) > endY)
            HideStage(--endIndex);
        if (startIndex == endIndex) {
            while (endIndex > 0 && StageY(endIndex - 1) > endY)
                --endIndex;
            startIndex = endIndex;
        }
        while (startIndex > 0 && StageY(startIndex - 1) > startY)
            ShowStage(--startIndex);
    }
}

void UIChapterMap::OnClose() {
    UIBase::OnClose();
    ReturnAll();
    lf::Ref<UIChapterMap> self = this;
    // The closing animation may end after the map is destroyed, so the callback holds a Ref and
    // tests it.
    lf::TweenHandle tween = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    auto done = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    // Without a running animation there is no completion to wait for, so the map is hidden at
    // once.
    if (tween.IsActive())
        tween.OnComplete(done);
    else
        done();
}

// The way out through the head bar: it turns the main panel to the hero page, closes the open
// windows and hides this map without waiting for an animation.
void UIChapterMap::CloseImmediately() {
    if (UIMgr* menu = UIMgr::Instance()) {
        if (::UIMainPanel* panel = menu->UIMainPanel.Get())
            if (PageControl* pages = panel->pageControl.Get()) pages->SetPage(kHeroPage);
        menu->CloseAllUI();
    }
    // Does nothing if the buttons have already been returned, since the dictionaries are then
    // empty.
    ReturnAll();
    // No close animation: a running one would hide the map later.
    if (transBg) lf::Tweens::Kill(transBg.Get());
    GetGameObject().SetActive(false);
}
