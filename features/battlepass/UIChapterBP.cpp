/*
 * Shows one chapter's pass as a scrolling list of rows with a preview panel and artwork chosen by
 * chapter. OnCreate binds the parts and publishes the window through Instance(); each Init then
 * sets the chapter, loads its table and redraws everything, so one window object can serve
 * different chapters. The unlock message arrives in BattlePassFresh, which rebuilds the rows from
 * the table already loaded. SkipToTarget, FreshShow and ContentDisppear are the window's entry
 * points for moving the list and for filling or hiding the panel.
 */
#include "features/battlepass/UIChapterBP.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/battlepass/BattlePassViews.h"
#include "features/battlepass/uiBattlePassShowChapter.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/MyScrowView.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "screens/UIHeadBar.h"
#include "screens/UIMainPanel.h"

namespace {

using Parts = TemplateParts;

}  // namespace

void UIChapterBP::FindParts() {
    lf::Transform& root = GetTransform();
    if (!transAni) transAni = root.Find("bg");
    if (!topPin) topPin = root.Find("bg/topPin");
    if (!headBar) headBar = Parts::Find<UIHeadBar>(root, "bg/topPin/uiHeadBar");
    if (!btnExit) btnExit = Parts::Find<lf::Button>(root, "bg/topPin/btnExit");
    if (!imgTopBg) imgTopBg = Parts::Find<lf::Image>(root, "bg/topPin/imgTopBg");
    if (!txtBattlePass) txtBattlePass = Parts::Find<lf::Text>(root, "bg/topPin/txtBattlePass");
    if (!btnDetail) btnDetail = Parts::Find<lf::Button>(root, "bg/topPin/btnDetail");
    if (!imgBp) imgBp = Parts::Find<lf::Image>(root, "bg/heads/imgBp");
    if (!imgFree) imgFree = Parts::Find<lf::Image>(root, "bg/heads/imgFree");
    if (!txtFree) txtFree = Parts::Find<lf::Text>(root, "bg/heads/txtFree");
    if (!imgBigBg) imgBigBg = Parts::Find<lf::Image>(root, "bg/imgBigBg");
    if (!imgDes) imgDes = Parts::Find<lf::Image>(root, "bg/imgDes");
    if (!listRend) listRend = Parts::Find<MyScrowView>(root, "bg/scrPass");
    if (!battlePassShow) battlePassShow = Parts::Find<uiBattlePassShowChapter>(root, "bg/battlePassShow");
}

void UIChapterBP::OnCreate() {
    FindParts();
    UIBase::OnCreate();
    State().instance = this;
    // The head bar, exit button, title and detail button all sit under topPin, so fitting this one
    // transform moves them together.
    if (ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent()) fit->TopFit(topPin.Get());
    lf::Ref<UIChapterBP> self = this;
    // The head bar's callback resets the main panel's page, closes all windows and then hides this
    // one directly, without the closing animation of OnClose. The window is tested last because it
    // may be gone by then.
    if (UIHeadBar* head = headBar.Get())
        head->Init([self] {
            UIMgr* menu = UIMgr::Instance();
            if (menu)
                if (UIMainPanel* panel = menu->UIMainPanel.Get())
                    if (PageControl* pages = panel->pageControl.Get()) pages->SetPage(-1);
            if (menu) menu->CloseAllUI();
            if (self) self->GetGameObject().SetActive(false);
        });
    RVLocalization::GetText(txtFree.Get(), "UIBattlePass_Free", false, false);
}

void UIChapterBP::RegisterClickEvents() {
    FindParts();
    if (lf::Button* b = btnExit.Get()) b->OnClick().AddListener(*this, [this] { OnClose(); });
    if (lf::Button* b = btnDetail.Get()) b->OnClick().AddListener(*this, [this] { OnDetailClick(); });
}

// This registration is paired with the removal in OnBeforeDestroy; without that the dispatcher
// would keep an entry for a destroyed window.
void UIChapterBP::RegisterMsgEvents() {
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenBattlePassUnlock,
                                      {this, &UIChapterBP::BattlePassFresh});
}

void UIChapterBP::OnBeforeDestroy() {
    QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::WhenBattlePassUnlock);
}

void UIChapterBP::Init(Callback callback, std::vector<std::any> args) {
    // The arguments are copied and not moved, because the chapter is read from them below.
    UIBase::Init(std::move(callback), args);
    Helper::UIOpenAni(transAni.Get(), UIOpenOrCloseEnum::CenterBorn);
    currChapter = Arg<int>(args, 0).value_or(1);
    // The chapter number is used directly as the enum value, so the values of BattlePassType have
    // to follow the chapter numbers.
    bpType = static_cast<BattlePassType>(currChapter);
    if (lf::Text* t = txtBattlePass.Get())
        t->SetText(RVLocalization::GetText("UIBattlePass_Name") + std::to_string(currChapter));
    // The table has to be loaded before BattlePassFresh, which would otherwise draw the rows of
    // the chapter shown before.
    battlePassConfig = BPCCenter::GetBPC(currChapter);
    BattlePassFresh();
    if (uiBattlePassShowChapter* panel = battlePassShow.Get()) panel->Init(bpType);
    SetChapterShow(bpType);
    // Scrolling comes after the rows are rebuilt, so that it acts on the new list; a reused window
    // may still stand where the player left it.
    ScrollTo(0, kOpenSeconds);
}

void UIChapterBP::OnClose() {
    UIBase::OnClose();
    // The callback holds the game object and hides it only when the animation completes, so the
    // closing stays visible.
    lf::Ref<lf::GameObject> self = &GetGameObject();
    Helper::UICloseAni(transAni.Get(), UIOpenOrCloseEnum::CenterBorn).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

// The default parameter lets Init call this directly while the dispatcher calls it with a
// message's parameters.
void UIChapterBP::BattlePassFresh(const QMsgDispatcher::ParamList&) {
    MyScrowView* list = listRend.Get();
    if (!list) return;
    std::vector<std::any> rows;
    // Without a table the list is still initialised, with no rows, so that it does not go on
    // showing old ones.
    if (battlePassConfig)
        for (const BattlePassReward& row : battlePassConfig->GetPassReward())
            rows.emplace_back(row);
    list->Init(
        std::move(rows),
        [](PrefabBase* item, const std::any& data) {
            if (item) item->Init(data);
        },
        kRowPool);
}

void UIChapterBP::ScrollTo(int index, float seconds) {
    BattlePassViews::ScrollListTo(listRend.Get(), index, seconds);
}

void UIChapterBP::SkipToTarget(int index) {
    ScrollTo(index, kSkipSeconds);
}

// In a table of 20 rows, 0 to 19 are accepted; -1 or 20 leaves the panel as it is. The count is
// checked because rewardList is indexed directly.
void UIChapterBP::FreshShow(int showIndex) {
    if (showIndex < 0 || !battlePassConfig) return;
    if (showIndex >= battlePassConfig->GetPassCount()) return;
    if (uiBattlePassShowChapter* panel = battlePassShow.Get())
        panel->Show(battlePassConfig->rewardList[static_cast<size_t>(showIndex)]);
}

void UIChapterBP::ContentDisppear() {
    if (uiBattlePassShowChapter* panel = battlePassShow.Get()) panel->ContentDisppear();
}

// Each sprite name is the type's text followed by a fixed suffix, such as "TopBg" or "Bg_01". A
// new chapter therefore needs all five sprites under names built this way. An image absent from
// the template is skipped.
void UIChapterBP::SetChapterShow(BattlePassType bpt) {
    const std::string type = BattlePassViews::TypeText(bpt);
    auto set = [&type](lf::Image* image, const char* suffix) {
        if (image) image->SetSprite(Helper::GetBattlePassIcon(type + suffix));
    };
    set(imgTopBg.Get(), "TopBg");
    set(imgBp.Get(), "Bp");
    set(imgFree.Get(), "Free");
    set(imgBigBg.Get(), "Bg_01");
    set(imgDes.Get(), "Des");
}

// Hands the current chapter on as the single int argument, so the detail window opens for the same
// pass as this one.
void UIChapterBP::OnDetailClick() {
    Helper::SoundCommonDown();
    if (UIMgr* menu = UIMgr::Instance())
        if (UIBase* window = menu->OpenUI(CommonUI::BattlePassDetail, false))
            window->Init(nullptr, {currChapter});
}
