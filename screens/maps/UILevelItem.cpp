/*
 * Drives one stage button of a map: what it shows and what a tap on it does. Waking finds the
 * child parts and hooks the tap; the map then calls Init, which stores the stage and redraws
 * everything through SetBaseShow, so one button can pass from stage to stage. SetBaseShow also
 * sets needDownload, which EnterClick reads first: a tap starts a download, is refused for lack of
 * progress, or goes on to the pre-battle window. Chapter and stage are the real ones; only the
 * printed number is converted.
 */
#include "screens/maps/UILevelItem.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/pools/DownloadComponent.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"

using Parts = TemplateParts;

void UILevelItem::Awake() {
    FindParts();
    if (lf::Button* enter = btnEnter.Get()) enter->OnClick().AddListener(*this, [this] { EnterClick(); });
}

void UILevelItem::FindParts() {
    lf::Transform& root = GetTransform();
    btnEnter = Parts::Find<lf::Button>(root, "btnEnter");
    // The button may sit on the root itself instead of a child; with neither, Awake hooks no tap.
    if (!btnEnter) btnEnter = GetGameObject().GetComponent<lf::Button>();
    txtSequence = Parts::Find<lf::Text>(root, "txtSequence");
    starShow.clear();
    // The loop ends at the first missing name, so the stars must be numbered without a gap. A star
    // without an image still takes its place in the list, because its index is compared with the
    // saved star count.
    for (int i = 0; lf::Transform* star = root.Find("stars/star" + std::to_string(i)); ++i)
        starShow.emplace_back(star->GetGameObject().GetComponent<lf::Image>());
    objBarrierClean = Parts::FindObject(root, "objBarrierClean");
    objDownload = Parts::FindObject(root, "objDownload");
    imgChalenge = Parts::Find<lf::Image>(root, "imgChalenge");
    objBoss = Parts::FindObject(root, "objBoss");
    transSelect = root.Find("transSelect");
    imgBg = Parts::Find<lf::Image>(root, "imgBg");
}

void UILevelItem::Init(int chapter, int stage, std::array<std::shared_ptr<const lf::Sprite>, 2> stars) {
    GetGameObject().SetActive(true);
    currChapter = chapter;
    currStage = stage;
    starsRes = std::move(stars);
    SetBaseShow();
}

// With 3-7 as the furthest stage, 3-8 is next. Once maxStage equals StageCountEachChapter, stage 1
// of the following chapter is next instead.
bool UILevelItem::IsNextStage(int chapter, int stage) {
    const int maxChapter = SaveData::maxChapter;
    const int maxStage = SaveData::maxStage;
    return (chapter == maxChapter && stage == maxStage + 1) ||
           (chapter == maxChapter + 1 && stage == 1 && maxStage == Global::StageCountEachChapter);
}

bool UILevelItem::IsOpen(int chapter, int stage) {
    if (Global::testMode) return true;
    // A chapter's first stage opens with the chapter (the first one's first half always); any later stage
    // once the one before it is cleared.
    if (stage <= 1) return Helper::CheckChapterOpen(chapter, chapter == 1 ? 1 : 0);
    return Helper::ProgressReached(chapter, stage - 1);
}

void UILevelItem::SetBaseShow() {
    auto show = [](lf::GameObject* go, bool on) {
        if (go) go->SetActive(on);
    };
    // A button reused for another stage starts without the last one's pulse.
    pulse_.Kill();
    // The scale goes back to 1 so that a new pulse runs between 1 and 1.1, not from wherever the
    // last one left the frame.
    lf::Transform* frame = transSelect.Get();
    if (frame) frame->SetLocalScale({1, 1, 1});

    bool framed = false;
    std::string background = "z_3";
    // No saved status means the stage is either the next to play, with empty stars and the frame,
    // or another one with its stars hidden. Each mark is set both on and off here, as a reused
    // button still carries the last stage's look.
    const std::optional<StageStatus> status = SaveData::GetStageStatus(currChapter, currStage);
    if (status) {
        for (size_t i = 0; i < starShow.size(); ++i) {
            lf::Image* star = starShow[i].Get();
            if (!star) continue;
            star->GetGameObject().SetActive(true);
            // With 2 stars saved, indexes 0 and 1 get the full sprite and index 2 the empty one.
            star->SetSprite(starsRes[static_cast<int>(i) < status->star ? 1 : 0]);
        }
        show(objBarrierClean.Get(), status->clearBarrier);
        if (imgChalenge) show(&imgChalenge->GetGameObject(), status->clearChallenge);
    } else {
        show(objBarrierClean.Get(), false);
        if (imgChalenge) show(&imgChalenge->GetGameObject(), false);
        framed = IsNextStage(currChapter, currStage);
        for (const lf::Ref<lf::Image>& star : starShow) {
            if (!star) continue;
            star->GetGameObject().SetActive(framed);
            if (framed) star->SetSprite(starsRes[0]);
        }
        if (framed) background = "z_17";
    }
    if (frame) {
        frame->GetGameObject().SetActive(framed);
        // The frame grows to 1.1 and back, a second each way, for ever on real time.
        if (framed)
            pulse_ = lf::Tweens::Scale(frame, kPulseScale, kPulseTime)
                         .SetLoops(-1, lf::LoopType::Yoyo)
                         .SetEase(lf::Ease::Linear)
                         .SetUpdate(true);
    }
    if (lf::Image* bg = imgBg.Get()) bg->SetSprite(Helper::GetMainIcon(background));

    int showChapter = 0, showStage = 0;
    Helper::GetShowChapterAndStage(currChapter, currStage, showChapter, showStage);
    const GlobalConfig* tuning = Global::GetGlobalConfig();
    const bool boss = tuning && tuning->IsBossStage(currChapter, currStage);
    show(objBoss.Get(), boss);
    if (lf::Text* number = txtSequence.Get()) {
        number->GetGameObject().SetActive(!boss);
        number->SetText(std::to_string(showStage));
    }
    needDownload = Global::chapterOrStageLoad && currStage > kDownloadFrom;
    show(objDownload.Get(), needDownload);
}

void UILevelItem::EnterClick() {
    if (needDownload) {
        // The tap ends here whether or not a download could start; after a finished download a
        // second tap is needed to enter. The callback may come when the button is gone, hence the
        // Ref tested first.
        if (DownloadComponent* download = ComponentMgr::GetDownloadComponent()) {
            lf::Ref<UILevelItem> self = this;
            download->DownLoadResouce(currChapter, currStage, [self] {
                if (!self) return;
                self->needDownload = false;
                if (lf::GameObject* mark = self->objDownload.Get()) mark->SetActive(false);
            });
        }
        return;
    }
    if (!IsOpen(currChapter, currStage)) {
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_UIStageText_LACK_PROGRESS"));
        Helper::SoundLackMoney();
        return;
    }
    EnterLevel();
}

void UILevelItem::EnterLevel() {
    Helper::SoundCommonDown();
    std::shared_ptr<const StageConfig> config = Global::GetStageConfig(currChapter, currStage);
    UIMgr* menu = UIMgr::Instance();
    if (!menu) return;
    // UIPrepareFight::Init reads these by position. std::any keeps the exact type, so the first
    // must stay a shared_ptr to const StageConfig, even when it is null.
    if (UIBase* window = menu->OpenUI(CommonUI::UIPrepareFightMain, true))
        window->Init(nullptr, {std::any(config), std::any(currChapter), std::any(currStage)});
}
