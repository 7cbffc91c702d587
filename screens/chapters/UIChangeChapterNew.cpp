/*
 * Runs the chapter carousel on one number, the shown chapter: 1 and 2 are the halves of chapter 1,
 * and n from 3 up is chapter n - 1. Awake settles the chapter in SaveData, fills the screen from
 * it and starts the coroutine that builds the marks. An arrow press goes through Slide, which
 * moves two art views at once and at the end updates the current chapter, swaps the views and
 * moves the selected mark. The currShowReal fields can run ahead of the profile until Save, called
 * when the player opens a stage map or starts a battle.
 */
#include "screens/chapters/UIChangeChapterNew.h"

#include <any>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/GameHooks.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"
#include "screens/chapters/uiImgChapter.h"

using Parts = TemplateParts;

namespace {

// Opens a window by id over the stack (closing the one below) and hands it its arguments.
void Open(CommonUI id, std::vector<std::any> args) {
    UIMgr* manager = UIMgr::Instance();
    if (!manager) return;
    if (UIBase* window = manager->OpenUI(id, true)) window->Init(nullptr, std::move(args));
}

void PlaceAt(lf::SkeletonGraphic* view, lf::RectTransform* at) {
    if (!view || !at) return;
    if (auto* rect = dynamic_cast<lf::RectTransform*>(&view->GetTransform()))
        rect->SetAnchoredPosition(at->AnchoredPosition());
}

}  // namespace

void UIChangeChapterNew::FindParts() {
    lf::Transform& root = GetTransform();
    battlePassEntry = Parts::FindObject(root, "battlePassEntry");
    txtChapterName = Parts::Find<lf::Text>(root, "txtChapterName");
    txtProgress = Parts::Find<lf::Text>(root, "txtProgress");
    aniCurr = Parts::Find<lf::SkeletonGraphic>(root, "aniCurr");
    aniPrepare = Parts::Find<lf::SkeletonGraphic>(root, "aniPrepare");
    btnSelectChapter = Parts::Find<lf::Button>(root, "btnSelectChapter");
    txtNowStage = Parts::Find<lf::Text>(root, "txtNowStage");
    btnChangeChapter = {Parts::Find<lf::Button>(root, "btnLeft"), Parts::Find<lf::Button>(root, "btnRight")};
    btnQuickStart = Parts::Find<lf::Button>(root, "btnQuickStart");
    aniPos = {Parts::Find<lf::RectTransform>(root, "aniPos/centre"),
              Parts::Find<lf::RectTransform>(root, "aniPos/left"),
              Parts::Find<lf::RectTransform>(root, "aniPos/right")};
    transLandParent = root.Find("transLandParent");
}

void UIChangeChapterNew::Awake() {
    FindParts();
    ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent();
    // True only with a fit component present, which is why the later pad branch uses fit without
    // another test.
    const bool pad = fit && fit->IsIpad();
    if (pad && btnQuickStart)
        if (auto* rect = dynamic_cast<lf::RectTransform*>(&btnQuickStart->GetTransform()))
            rect->SetAnchoredPosition({0, -70});
    auto bind = [this](const lf::Ref<lf::Button>& button, std::function<void()> action) {
        if (button) button->OnClick().AddListener(*this, std::move(action));
    };
    if (btnQuickStart)
        RVLocalization::GetText(Parts::Find<lf::Text>(btnQuickStart->GetTransform(), "txtGameStart").Get(),
                                "UI_UIGameText_GAME_START", false, false);
    bind(btnChangeChapter[0], [this] { OnLeftBtnClick(); });
    bind(btnChangeChapter[1], [this] { OnRightBtnClick(); });
    bind(btnSelectChapter, [this] { OnSelectChapterClick(); });
    bind(btnQuickStart, [this] { OnQuickStartClick(); });
    // InitChapter must come before InitShow, which reads the chapter back from SaveData, and the
    // marks' coroutine needs the shown chapter that InitShow sets.
    InitChapter();
    InitShow();
    SetStartStageShow();
    StartCoroutine(CreateLandImg());
    if (pad) {
        if (txtChapterName) fit->TopFit(&txtChapterName->GetTransform(), -100);
        if (txtProgress) fit->TopFit(&txtProgress->GetTransform(), -100);
    }
}

void UIChangeChapterNew::InitChapter() {
    int chapter = SaveData::GetCurrSelectChapter();
    int status = SaveData::firstChapterStatus;
    Helper::ChooseChapterAfterBattle(chapter, status);
    SaveData::currSelectChapter = chapter;
    SaveData::firstChapterStatus = status;
}

void UIChangeChapterNew::InitShow() {
    PlaceAt(aniCurr.Get(), aniPos[0].Get());
    PlaceAt(aniPrepare.Get(), aniPos[1].Get());
    currShowRealChapter = SaveData::GetCurrSelectChapter();
    currShowRealFristChapterStatus = SaveData::firstChapterStatus;
    InitPassEntry();
    const int shown = GetCurrShowChapter();
    SetArt(aniCurr.Get(), shown);
    if (txtChapterName) txtChapterName->SetText(Helper::GetChapterName(shown));
    Helper::SetTxtStageShow(currShowRealChapter, currShowRealFristChapterStatus, txtProgress.Get());
    SetButtonState(shown);
}

// Called again after each slide, so the hook gets the same object with the new chapter number.
// Both halves of chapter 1 pass 1.
void UIChangeChapterNew::InitPassEntry() {
    GameHooks& hooks = GameHooks::Get();
    if (battlePassEntry && hooks.BattlePassEntryInit.IsRegistered())
        hooks.BattlePassEntryInit(*battlePassEntry, currShowRealChapter);
}

void UIChangeChapterNew::SetArt(lf::SkeletonGraphic* view, int showChapter) {
    if (!view) return;
    view->SetSkeletonData(Helper::GetChapterSkeleton(showChapter));
    view->Initialize(true);
}

void UIChangeChapterNew::SetStartStageShow() {
    if (txtNowStage) txtNowStage->SetText(Helper::NextStageLabel());
}

int UIChangeChapterNew::GetCurrShowChapter() const {
    return Helper::GetShowChapter(currShowRealChapter, currShowRealFristChapterStatus);
}

// The direction is that of the strip and not of the button: Left brings in the next chapter, so
// the right arrow asks for Dir::Left. With a maxChapterCount of 5 the last shown chapter is 6: 5
// may go on, 6 may not.
bool UIChangeChapterNew::CheckCanSlip(int showChapter, Dir dir) {
    switch (dir) {
        case Dir::Left:
            return showChapter < Global::maxChapterCount + 1;
        case Dir::Right:
            return showChapter > 1;
        case Dir::None:
            return true;
    }
    return true;
}

bool UIChangeChapterNew::CheckCanSave() const {
    return Helper::CheckCanSave(currShowRealChapter, currShowRealFristChapterStatus);
}

void UIChangeChapterNew::Save() {
    if (!CheckCanSave()) return;
    SaveData::currSelectChapter = currShowRealChapter;
    SaveData::firstChapterStatus = currShowRealFristChapterStatus;
    SaveData::Write();
}

// Turns a shown number back into chapter and half, the reverse of GetCurrShowChapter: 2 gives
// chapter 1 with status 2, 3 gives chapter 2 with status 0. For the halves SaveData's status
// follows at once in memory, while currSelectChapter waits for Save.
void UIChangeChapterNew::ChangeStatus(int showChapter) {
    if (showChapter <= 2) {
        currShowRealChapter = 1;
        currShowRealFristChapterStatus = showChapter == 1 ? 1 : 2;
        SaveData::firstChapterStatus = currShowRealFristChapterStatus;
        return;
    }
    currShowRealChapter = showChapter - 1;
    currShowRealFristChapterStatus = 0;
}

// After a slide the view at the centre is the one that was prepared; swapping the references makes
// it current, and the other is free to be loaded and placed for the next slide.
void UIChangeChapterNew::ChangeCurrAndPrepare() {
    std::swap(aniCurr, aniPrepare);
}

void UIChangeChapterNew::SetButtonState(int showChapter) {
    lf::Button* left = btnChangeChapter[0].Get();
    lf::Button* right = btnChangeChapter[1].Get();
    // An end hides one arrow and leaves the other alone, which works because a slide moves one
    // step: going from 1 to 2 reaches the last branch and shows both. This needs at least three
    // shown chapters; with two, that step would hide the right arrow while the left one stays
    // hidden.
    if (showChapter == 1) {
        if (left) left->GetGameObject().SetActive(false);
    } else if (showChapter == Global::maxChapterCount + 1) {
        if (right) right->GetGameObject().SetActive(false);
    } else {
        if (left) left->GetGameObject().SetActive(true);
        if (right) right->GetGameObject().SetActive(true);
    }
}

void UIChangeChapterNew::SetMoveAfterMsg(int showChapter) {
    if (txtChapterName) txtChapterName->SetText(Helper::GetChapterName(showChapter));
    ChangeStatus(showChapter);
    Helper::SetTxtStageShow(currShowRealChapter, currShowRealFristChapterStatus, txtProgress.Get());
    SetButtonState(showChapter);
}

void UIChangeChapterNew::OnLeftBtnClick() {
    Helper::SoundCommonDown();
    const int n = GetCurrShowChapter();
    if (n <= 1) return;
    Slide(n, n - 1, 0, 1, 2);
}

void UIChangeChapterNew::OnRightBtnClick() {
    Helper::SoundCommonDown();
    const int n = GetCurrShowChapter();
    if (!CheckCanSlip(n, Dir::Left)) return;
    Slide(n, n + 1, 1, 2, 1);
}

// The chapter `to` slides in from aniPos[prepareStart] to the centre while the one on screen leaves to
// aniPos[currEnd]; the arrow that started it waits until the move ends.
void UIChangeChapterNew::Slide(int from, int to, int arrow, int prepareStart, int currEnd) {
    // From 3 to 2 with the left arrow: the spare view gets the art of 2 and jumps to the left stop
    // before either move starts, then goes to the centre while 3 leaves to the right stop.
    SetArt(aniPrepare.Get(), to);
    PlaceAt(aniPrepare.Get(), aniPos[static_cast<std::size_t>(prepareStart)].Get());
    if (lf::Button* button = btnChangeChapter[static_cast<std::size_t>(arrow)].Get())
        button->SetInteractable(false);
    auto rectOf = [](const lf::Ref<lf::SkeletonGraphic>& view) {
        return view ? dynamic_cast<lf::RectTransform*>(&view->GetTransform()) : nullptr;
    };
    auto target = [this](int i) {
        lf::RectTransform* at = aniPos[static_cast<std::size_t>(i)].Get();
        return at ? at->AnchoredPosition() : lf::Vector2{};
    };
    lf::UiTweens::AnchorPosTo(rectOf(aniPrepare), target(0), kSlideTime).SetUpdate(true);
    lf::Ref<UIChangeChapterNew> self = this;
    auto done = [self, from, to, arrow] {
        if (!self) return;
        UIChangeChapterNew& me = *self;
        if (lf::Button* button = me.btnChangeChapter[static_cast<std::size_t>(arrow)].Get())
            button->SetInteractable(true);
        me.SetMoveAfterMsg(to);
        me.ChangeCurrAndPrepare();
        auto mark = [&me](int shown) -> uiImgChapter* {
            // The mark of shown chapter n is at n - 1. The list grows by one mark a frame, so a
            // slide soon after waking can ask for one that isn't there yet.
            const std::size_t i = static_cast<std::size_t>(shown - 1);
            return i < me.imgChapterList.size() ? me.imgChapterList[i].Get() : nullptr;
        };
        if (uiImgChapter* m = mark(to)) m->SetSelected();
        if (uiImgChapter* m = mark(from)) m->SetNormal();
        me.InitPassEntry();
    };
    // Only this tween carries the finish. Both run for kSlideTime; with unequal times the views
    // could swap while the incoming one is still moving.
    lf::TweenHandle move =
        lf::UiTweens::AnchorPosTo(rectOf(aniCurr), target(currEnd), kSlideTime).SetUpdate(true);
    // A move that is not running has no completion to wait for; finishing at once makes the arrow
    // usable again.
    if (move.IsActive())
        move.OnComplete(done);
    else
        done();
}

void UIChangeChapterNew::OnSelectChapterClick() {
    Helper::SoundCommonDown();
    // The window's arguments come from the fields and not the profile, so the map matches the
    // chapter on screen even where Save then declines to store it.
    if (currShowRealChapter == 1)
        Open(CommonUI::StageOriginal, {std::any(currShowRealFristChapterStatus), std::any(1)});
    else
        Open(CommonUI::Stage, {std::any(currShowRealChapter)});
    if (SDKInterface* sdk = SDKInterface::Instance()) sdk->PointButtonClick(3, 2302, "打开关卡选择界面");
    Save();
}

void UIChangeChapterNew::OnQuickStartClick() {
    Helper::SoundCommonDown();
    // Saved before the lookup, which is given no chapter to start from and fills both variables;
    // if CheckCanSave refuses, currSelectChapter keeps its earlier value.
    Save();
    int chapter = 0, stage = 0;
    std::shared_ptr<const StageConfig> config = Global::GetNextStageConfig(chapter, stage);
    Open(CommonUI::UIPrepareFightMain, {std::any(config), std::any(chapter), std::any(stage)});
}

lf::Routine UIChangeChapterNew::CreateLandImg() {
    lf::Ref<lf::GameObject> source = ABOperation::Load<lf::GameObject>(kMarkName, kMarkBundle);
    if (!source) co_return;
    for (int i = 1; i <= Global::maxChapterCount + 1; ++i) {
        // Checked again after the pause of a frame, in which the template may have gone.
        if (!source) co_return;
        lf::GameObject* copy = lf::Instantiate(source.Get(), transLandParent.Get());
        copy->SetActive(false);
        uiImgChapter* mark = copy->GetComponent<uiImgChapter>();
        if (mark) mark->Init(i);
        // Added even when the copy has no uiImgChapter, so that index and shown number stay in
        // step.
        imgChapterList.emplace_back(mark);
        co_await lf::NextFrame{};
    }
    // Read only now, since the player may have slid on while the marks were being made.
    const std::size_t selected = static_cast<std::size_t>(GetCurrShowChapter() - 1);
    if (selected < imgChapterList.size() && imgChapterList[selected]) imgChapterList[selected]->SetSelected();
}
