/*
 * Drives a wall of talent tiles in three folders stacked in one scrolling column, plus a button
 * for a free draw on a timer. Opening the page sets each folder's lock from the guide state, and
 * an open wall then splits the catalogue's talents into three lists, hands them to the folders and
 * sizes the column. The registered messages run the same refill. Folder components, folder
 * rectangles, lists and counts share one index, so their order must agree. The draw rests on the
 * saved time of the last one: the button is ready, or off while a routine counts down.
 */
#include "screens/talents/UINewTalent.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"
#include "screens/talents/TalentClassFolder.h"
#include "towers/talents/TowerTalentCollection.h"

using Parts = TemplateParts;

namespace {

// Registration and removal both walk this list, so a message added here is also unregistered
// before the page is destroyed.
constexpr MsgName kRefreshMessages[] = {MsgName::OnADTalentUpSuccess, MsgName::OnNormalTalentUpSuccess,
                                        MsgName::WhenGoldChanged};

bool WallOpen() {
    return SaveData::GetGuideInfo("GG10") || SaveData::GetGuideInfo("GG11");
}

}  // namespace

// References that are already set are kept, and only the empty ones are looked up by path.
// FreshADTalentShow comes last because it works on the button and texts found here.
void UINewTalent::OnCreate() {
    lf::Transform& root = GetTransform();
    if (!rectContent) rectContent = Parts::Find<lf::RectTransform>(root, "scrTalent/Viewport/Content");
    for (size_t i = 0; i < allTalents.size(); ++i) {
        // The folder's component and its rectangle are read from the same path, so index i means
        // the same folder in both arrays. Folder 0 takes the first list of GetAllCollectTalent,
        // folder 1 the second and folder 2 the third.
        const std::string path = "scrTalent/Viewport/Content/folder" + std::to_string(i);
        if (!allTalents[i]) allTalents[i] = Parts::Find<TalentClassFolder>(root, path);
        if (!rectTalentFolders[i]) rectTalentFolders[i] = Parts::Find<lf::RectTransform>(root, path);
    }
    if (!btnRandomTalent) btnRandomTalent = Parts::Find<lf::Button>(root, "btnRandomTalent");
    if (!txtADDes) txtADDes = Parts::Find<lf::Text>(root, "btnRandomTalent/txtADDes");
    if (!txtFresh) txtFresh = Parts::Find<lf::Text>(root, "btnRandomTalent/txtFresh");
    if (!txtTitle) txtTitle = Parts::Find<lf::Text>(root, "txtTitle");
    if (txtADDes) RVLocalization::SetText(txtADDes.Get(), RVLocalization::GetText("UIAlly_FreeAllyPiece"));
    if (txtTitle)
        RVLocalization::SetText(txtTitle.Get(), RVLocalization::GetText("UI_UINewTalentText_TITLE"));
    UIBase::OnCreate();
    FreshADTalentShow();
}

void UINewTalent::RegisterClickEvents() {
    if (btnRandomTalent) btnRandomTalent->OnClick().AddListener(*this, [this] { OnRandomTalent(); });
}

void UINewTalent::RegisterMsgEvents() {
    for (MsgName name : kRefreshMessages)
        QMsgDispatcher::RegisterGlobalMsg(this, name, {this, &UINewTalent::GetAllTalent});
}

void UINewTalent::OnBeforeDestroy() {
    for (MsgName name : kRefreshMessages)
        QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), name);
}

void UINewTalent::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    isInit = true;
    const bool open = WallOpen();
    // The lock is set again at each Init, so a guide finished since the last opening unlocks the
    // folders here, before they are filled.
    for (const lf::Ref<TalentClassFolder>& folder : allTalents)
        if (folder) folder->InitLock(!open);
    if (open) GetAllTalent();
}

void UINewTalent::GetAllTalent(const QMsgDispatcher::ParamList&) {
    // A closed wall stays empty, and a page out of sight is filled when it is shown (its tiles' routines
    // could not run on it): only a shown, open wall refreshes.
    if (!WallOpen() || !GetGameObject().ActiveInHierarchy()) return;
    std::shared_ptr<const TowerTalentCollection> catalogue = TowerTalentCollection::TCol();
    if (!catalogue) return;
    std::array<std::vector<std::string>, 3> lists;
    catalogue->GetAllCollectTalent(lists[0], lists[1], lists[2]);
    // A folder with an empty list is not refilled, and SetContent hides it, so tiles from an
    // earlier fill do not show. The lists are locals passed by address: a folder must not keep the
    // pointer after its Init returns.
    for (size_t i = 0; i < lists.size(); ++i)
        if (!lists[i].empty() && allTalents[i]) allTalents[i]->Init(&lists[i]);
    SetContent(static_cast<int>(lists[0].size()), static_cast<int>(lists[1].size()),
               static_cast<int>(lists[2].size()));
}

// Adding 3 before the division rounds the rows up: 9 tiles give 12 / 4 = 3 rows. With cells 100
// high, spacing 10 and padding 5 + 5, the height is 300 + 10 + 20 = 330. A count of 0 would
// subtract one spacing, so SetContent deals with empty folders before it calls this.
float UINewTalent::GetContentHeight(int count, const lf::GridLayoutGroup& grid) {
    const int rows = (count + 3) / 4;
    const lf::RectOffset padding = grid.Padding();
    return static_cast<float>(rows) * grid.CellSize().y + static_cast<float>(padding.top + padding.bottom) +
           static_cast<float>(rows - 1) * grid.Spacing().y;
}

void UINewTalent::SetContent(int unlockCount, int collectCount, int lockedCount) {
    const int counts[] = {unlockCount, collectCount, lockedCount};
    float height = 0;
    int shown = 0;
    for (size_t i = 0; i < rectTalentFolders.size(); ++i) {
        lf::RectTransform* rect = rectTalentFolders[i].Get();
        if (!rect) continue;
        // A hidden folder adds neither its height nor a gap to the column.
        if (counts[i] <= 0) {
            rect->GetGameObject().SetActive(false);
            continue;
        }
        rect->GetGameObject().SetActive(true);
        const TalentClassFolder* folder = allTalents[i].Get();
        const lf::GridLayoutGroup* grid = folder ? folder->layOutGroup.Get() : nullptr;
        // Without a grid to measure, the folder keeps its present height, which still counts
        // towards the column.
        const float h = grid ? GetContentHeight(counts[i], *grid) : rect->SizeDelta().y;
        rect->SetSizeDelta({rect->SizeDelta().x, h});
        height += h;
        ++shown;
    }
    lf::RectTransform* content = rectContent.Get();
    if (!content) return;
    if (const auto* layout = content->GetGameObject().GetComponent<lf::VerticalLayoutGroup>()) {
        const lf::RectOffset padding = layout->Padding();
        // Gaps lie only between visible folders: three shown with spacing 20 add 40, while one or
        // none adds nothing. The test on shown keeps the gap count from becoming -1 when all three
        // are hidden.
        height += static_cast<float>(shown > 0 ? shown - 1 : 0) * layout->Spacing() +
                  static_cast<float>(padding.top + padding.bottom);
    }
    content->SetSizeDelta({content->SizeDelta().x, height});
}

// ---- the free draw ----

bool UINewTalent::FreeDrawReady() {
    // The time left is written only when the answer is false: a draw made 3 hours ago leaves 8 - 3
    // = 5 hours in timeSpanSpSell. After a true answer the field still holds its older value, so
    // read it only after false. Exactly 8 hours counts as ready.
    const lf::TimeSpan passed = Global::DateTimeNow() - dateTimeSpSell;
    const lf::TimeSpan whole = lf::TimeSpan::FromHours(kFreeDrawHours);
    if (passed >= whole) return true;
    timeSpanSpSell = whole - passed;
    return false;
}

void UINewTalent::SetReady() {
    if (txtADDes) RVLocalization::SetText(txtADDes.Get(), RVLocalization::GetText("UIAlly_FreeAllyPiece"));
    if (txtFresh)
        RVLocalization::SetText(txtFresh.Get(), RVLocalization::GetText("UI_CommonADButtonText_ADREADY"));
    if (btnRandomTalent) btnRandomTalent->SetInteractable(true);
}

void UINewTalent::FreshADTalentShow() {
    // The button goes off first and SetReady alone turns it on again, so it stays off for the
    // whole wait. The saved time has to be loaded before FreeDrawReady, which measures from it.
    if (btnRandomTalent) btnRandomTalent->SetInteractable(false);
    dateTimeSpSell = SaveData::GetSaveTime(SaveTimeEnum::ADForTalent);
    if (FreeDrawReady()) {
        SetReady();
        countDown.Stop();
        return;
    }
    if (txtADDes)
        RVLocalization::SetText(txtADDes.Get(), RVLocalization::GetText("UIAlly_FreeAllyPieceComing"));
    // The old routine is stopped before a new one starts, so repeated calls leave a single
    // countdown writing to txtFresh.
    countDown.Stop();
    countDown = StartCoroutine(CountDown());
}

lf::Routine UINewTalent::CountDown() {
    // The time left is shown at once and then every real second, until the draw is ready.
    while (true) {
        // Each pass works the time left out from the clock instead of taking one second off, so
        // late wake-ups do not add up to an error.
        if (FreeDrawReady()) {
            SetReady();
            co_return;
        }
        if (txtFresh) RVLocalization::SetText(txtFresh.Get(), timeSpanSpSell.ToString("hh\\:mm\\:ss"));
        co_await lf::WaitForSecondsRealtime{1};
    }
}

void UINewTalent::OnRandomTalent() {
    if (!Helper::IsTimeReady(true)) return;
    Helper::SoundCommonDown();
    if (btnRandomTalent) btnRandomTalent->SetInteractable(false);
    if (UIMgr* menu = UIMgr::Instance())
        if (UIBase* window = menu->OpenUI(CommonUI::UIRandomTalent, true)) window->Init(nullptr, {});
    // The time must be saved before FreshADTalentShow, which reads it back: with the old time it
    // would find the draw ready and turn the button on again.
    SaveData::SaveTime(SaveTimeEnum::ADForTalent, Global::DateTimeNow());
    FreshADTalentShow();
}
