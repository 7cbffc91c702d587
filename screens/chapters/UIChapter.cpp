/*
 * Lets the player page through the chapters and pick one. Init builds the icons the first time, a
 * frame apart, and shows the kept ones again later. The page callbacks only record a target;
 * Update notices that it differs from what is shown and refreshes the texts, the lock and the
 * arrows. While paging, the half of chapter 1 goes into SaveData in memory, so both ways out
 * settle it: entering stores, writes and announces the choice, exiting puts the old half back.
 */
#include "screens/chapters/UIChapter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIOpenOrCloseEnum.h"
#include "profile/SaveData.h"

using Parts = TemplateParts;

void UIChapter::OnCreate() {
    lf::Transform& root = GetTransform();
    aniTrans = root.Find("aniTrans");
    imgBg = Parts::Find<lf::Image>(root, "imgBg");
    pageControl = Parts::Find<PageControl>(root, "aniTrans/pages");
    parentTrans = root.Find("aniTrans/pages/strip");
    if (pageControl && parentTrans) pageControl->rect = dynamic_cast<lf::RectTransform*>(parentTrans.Get());
    btnEnterChapter = Parts::Find<lf::Button>(root, "aniTrans/btnEnterChapter");
    btnExit = Parts::Find<lf::Button>(root, "aniTrans/btnExit");
    txtChapter = Parts::Find<lf::Text>(root, "aniTrans/txtChapter");
    txtProgress = Parts::Find<lf::Text>(root, "aniTrans/txtProgress");
    txtUnlock = Parts::Find<lf::Text>(root, "aniTrans/txtUnlock");
    oritenImg = {Parts::FindObject(root, "aniTrans/oriten0"), Parts::FindObject(root, "aniTrans/oriten1")};
    imgDownload = Parts::FindObject(root, "aniTrans/btnEnterChapter/imgDownload");
    txtEnter = Parts::Find<lf::Text>(root, "aniTrans/btnEnterChapter/Text");
    UIBase::OnCreate();
}

void UIChapter::RegisterClickEvents() {
    // OnClose is the confirming way out, which saves the selection; Exit drops it.
    if (btnEnterChapter) btnEnterChapter->OnClick().AddListener(*this, [this] { OnClose(); });
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { Exit(); });
}

void UIChapter::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    if (imgBg) imgBg->SetSprite(Helper::GetCommonBg());
    // Kept for Exit, because UpdateShown overwrites the profile's value in memory while the player
    // pages.
    initFirstChapterStatus = SaveData::firstChapterStatus;
    SetEnterState();
    Helper::UIOpenAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    if (!isInit) {
        StartCoroutine(BuildPages());
        return;
    }
    // HideAndClose left at most one icon active, so a reopened window shows them all again before
    // it goes to the page.
    for (const auto& icon : icons)
        if (icon) icon->GetGameObject().SetActive(true);
    GoToSelected();
}

lf::Routine UIChapter::BuildPages() {
    lf::Ref<lf::GameObject> source = ABOperation::Load<lf::GameObject>(kIconName, kIconBundle);
    for (int i = 1; i <= totalChapte; ++i) {
        if (source && parentTrans) {
            lf::GameObject* copy = lf::Instantiate(source.Get(), parentTrans.Get());
            copy->SetName(kIconName);
            lf::SkeletonGraphic* view = copy->GetComponent<lf::SkeletonGraphic>();
            if (view) {
                view->SetSkeletonData(Helper::GetChapterSkeleton(i));
                view->Initialize(true);
            }
            // A copy without the view still takes its place, so that icon i - 1 belongs to shown
            // chapter i, as HideAndClose expects.
            icons.emplace_back(view);
        }
        co_await lf::NextFrame{};
    }
    SetPages();
    // Update holds off until the icons and page actions are in place.
    isInit = true;
}

void UIChapter::SetPages() {
    if (!pageControl) return;
    const auto [low, high] = pageControl->GetPageMaxAndMinIndex();
    if (low == high) {
        targetChapter = 1;
    } else {
        for (int j = 0; j < totalChapte; ++j) {
            lf::Ref<UIChapter> self = this;
            pageControl->SetActions(low + j, [self, j] {
                if (!self) return;
                // Page offset j is shown chapter j + 1: 0 and 1 are chapter 1 with status 1 and 2,
                // 2 is chapter 2 with status 0, and 3 is chapter 3.
                self->targetChapter = j < 2 ? 1 : j;
                self->targetFirstChapterStatus = j == 0 ? 1 : (j == 1 ? 2 : 0);
            });
        }
    }
    pageControl->SetBaseData(kPageWidth);
    pageControl->SetOriginalStatus();
    GoToSelected();
}

void UIChapter::GoToSelected() {
    if (!pageControl) return;
    minMax = pageControl->GetPageMaxAndMinIndex();
    // SetPages ties shown chapter s to page low + s - 1, which equals s - 4 when low is -3. A
    // different page range needs another constant here.
    pageControl->SetPage(Helper::GetSelectShowChapter() - 4);
}

void UIChapter::Update() {
    if (!isInit) return;
    if (targetChapter != originalChapter || targetFirstChapterStatus != originalFirstChapterStatus)
        UpdateShown();
}

void UIChapter::UpdateShown() {
    // The download picture and the caption depend on the chapter and not on its half, so a change
    // of half alone skips SetEnterState.
    if (targetChapter != originalChapter) {
        originalChapter = targetChapter;
        SetEnterState();
    }
    originalFirstChapterStatus = targetFirstChapterStatus;
    SaveData::firstChapterStatus = targetFirstChapterStatus;
    const int shown = Helper::GetShowChapter(originalChapter, originalFirstChapterStatus);
    if (txtChapter) txtChapter->SetText(RVLocalization::GetText(Helper::GetShowChapterName(shown)));
    Helper::SetTxtStageShow(originalChapter, originalFirstChapterStatus, txtProgress.Get());
    SetLockState();
}

bool UIChapter::EnterEnabled() const {
    return Helper::CheckChapterOpen(originalChapter, originalFirstChapterStatus);
}

void UIChapter::SetLockState() {
    const bool enabled = EnterEnabled();
    if (btnEnterChapter) {
        btnEnterChapter->SetInteractable(enabled);
        if (auto* image = btnEnterChapter->GetGameObject().GetComponent<lf::Image>()) {
            if (enabled)
                image->SetGrey(false);
            else
                Helper::SetGreyMaterial(image);
        }
        btnEnterChapter->GetGameObject().SetActive(enabled);
    }
    if (txtUnlock) txtUnlock->GetGameObject().SetActive(!enabled);
    const bool first = originalChapter == 1 && originalFirstChapterStatus == 1;
    // Chapter 1 takes two pages, so the last chapter is one less than the page count: pages -3 to
    // 2 are six, and 2 - (-3) = 5.
    const bool last = originalChapter == minMax.second - minMax.first;
    if (oritenImg[0]) oritenImg[0]->SetActive(!first);
    if (oritenImg[1]) oritenImg[1]->SetActive(!last);
}

void UIChapter::SetEnterState() {
    // Chapter 1 gets the plain enter caption whatever the load flag says.
    const bool download = Global::chapterOrStageLoad && targetChapter != 1;
    if (imgDownload) imgDownload->SetActive(download);
    RVLocalization::GetText(txtEnter.Get(),
                            download ? "UI_UIChapterText_UNLOAD_CHAPTER" : "UI_UIChapterText_ENTER_CHAPTER",
                            false, false);
}

void UIChapter::OnClose() {
    UIBase::OnClose();
    int chapter = targetChapter;
    int half = originalFirstChapterStatus;
    Helper::ClampToOpenChapter(chapter, half);
    // Stored and written before the message goes out, because the handler in UIChangeChapter shows
    // what SaveData holds.
    SaveData::currSelectChapter = chapter;
    SaveData::firstChapterStatus = half;
    SaveData::Write();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenSelectChapterChange, {});
    HideAndClose(Helper::GetShowChapter(chapter, half));
}

void UIChapter::Exit() {
    UIBase::OnClose();
    // Paging did not touch currSelectChapter, so the half is all there is to restore, and nothing
    // is written. This precedes GetSelectShowChapter, which takes no arguments and so has to work
    // from stored state.
    SaveData::firstChapterStatus = initFirstChapterStatus;
    HideAndClose(Helper::GetSelectShowChapter());
}

// Every icon but the shown chapter's hides, then the window closes with its animation.
void UIChapter::HideAndClose(int keepShown) {
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i]) icons[i]->GetGameObject().SetActive(static_cast<int>(i) + 1 == keepShown);
    // The Ref lets the completion find the window gone and do nothing. With no running animation
    // the object is switched off at once.
    lf::Ref<lf::GameObject> self = &GetGameObject();
    lf::TweenHandle tween = Helper::UICloseAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    if (tween.IsActive())
        tween.OnComplete([self] {
            if (self) self->SetActive(false);
        });
    else
        GetGameObject().SetActive(false);
}
