/*
 * Shows the selected chapter on a bar and leads from there to the picker. Awake finds the parts,
 * subscribes and adds the icon; Start then picks the chapter and fills the parts. GetBaseData
 * settles the selection in SaveData and ends in Show, which takes everything from SaveData again,
 * so the message handler can call Show alone after another screen has changed the selection.
 */
#include "screens/chapters/UIChangeChapter.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"
#include "screens/chapters/UIChapter.h"

void UIChangeChapter::Awake() {
    lf::Transform& root = GetTransform();
    btnChoseChapter = TemplateParts::Find<lf::Button>(root, "btnChoseChapter");
    txtChapter = TemplateParts::Find<lf::Text>(root, "txtChapter");
    txtStage = TemplateParts::Find<lf::Text>(root, "txtStage");
    if (ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent(); fit && fit->IsIpad())
        fit->CenterLess(&root, 0.8f);
    // The handler holds a Ref and tests it, so a message that arrives after the bar is gone does
    // nothing.
    lf::Ref<UIChangeChapter> self = this;
    chapterChanged_ =
        QMsgDispatcher::Subscribe(MsgName::WhenSelectChapterChange, [self](const QMsgDispatcher::ParamList&) {
            if (self) self->Show();
        });
    // Returns only after subscribing: without the button there is no click and no icon, whose
    // parent the button is, yet name and progress still follow the selection.
    if (!btnChoseChapter) return;
    btnChoseChapter->OnClick().AddListener(*this, [] {
        if (UIMgr* manager = UIMgr::Instance())
            if (UIBase* window = manager->OpenUI(CommonUI::Chapter, true)) window->Init(nullptr, {});
        Helper::SoundCommonDown();
        if (SDKInterface* sdk = SDKInterface::Instance()) sdk->PointButtonClick(3, 2301, "打开章节选择界面");
    });
    if (lf::Ref<lf::GameObject> icon =
            ABOperation::Load<lf::GameObject>(UIChapter::kIconName, UIChapter::kIconBundle)) {
        lf::GameObject* copy = lf::Instantiate(icon.Get(), &btnChoseChapter->GetTransform());
        copy->SetName(UIChapter::kIconName);
        skeleton = copy->GetComponent<lf::SkeletonGraphic>();
    }
}

void UIChangeChapter::Start() {
    GetBaseData();
}

void UIChangeChapter::Init() {
    GetBaseData();
}

void UIChangeChapter::GetBaseData() {
    int chapter = SaveData::GetCurrSelectChapter();
    int status = SaveData::firstChapterStatus;
    // Both values are handed to the helper as locals, and whatever it settles on is stored and
    // written before Show reads it back.
    Helper::ChooseChapterAfterBattle(chapter, status);
    SaveData::currSelectChapter = chapter;
    SaveData::firstChapterStatus = status;
    SaveData::Write();
    Show();
}

void UIChangeChapter::Show() {
    const int chapter = SaveData::GetCurrSelectChapter();
    const int status = SaveData::firstChapterStatus;
    const int shown = Helper::GetShowChapter(chapter, status);
    // The icon is absent when its template did not load; the texts are still filled.
    if (skeleton) {
        skeleton->SetSkeletonData(Helper::GetChapterSkeleton(shown));
        skeleton->Initialize(true);
    }
    if (txtChapter) txtChapter->SetText(RVLocalization::GetText(Helper::GetShowChapterName(shown)));
    Helper::SetTxtStageShow(chapter, status, txtStage.Get());
}
