/*
 * Shows the day's tasks, pays their prizes and counts down to midnight. LoadAndInstantiate creates
 * the rows and Init then gives each one a task id, so the rows must exist before Init or nothing
 * is filled. A row keeps only the id and loads the task and its saved progress again whenever it
 * draws or is clicked. When the countdown runs out, the page resets the daily data and calls its
 * own Init, which fills the same rows with the new ids.
 */
#include "features/UIDailyTask.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/DailyTaskControl.h"
#include "features/UIDataFresh.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/DailyTaskConfigBase.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

namespace {

// The task id doubles as the asset name within the bundle.
std::shared_ptr<DailyTaskConfigBase> LoadTask(const std::string& id) {
    return ABOperation::Load<DailyTaskConfigBase>(id, DailyTaskConfigBase::kBundle);
}

}  // namespace

// ---- TaskItem ----

void TaskItem::FindParts() {
    lf::Transform& root = GetTransform();
    // Fills only the references that are still empty, so Awake and Init can both call it in either
    // order.
    if (!imgAward) imgAward = TemplateParts::Find<lf::Image>(root, "imgAward");
    if (!txtCount) txtCount = TemplateParts::Find<lf::Text>(root, "txtCount");
    if (!imgFg) imgFg = TemplateParts::Find<lf::Image>(root, "bar/imgFg");
    if (!txtDes) txtDes = TemplateParts::Find<lf::Text>(root, "txtDes");
    if (!btnGetPrize) btnGetPrize = TemplateParts::Find<lf::Button>(root, "btnGetPrize");
    if (!txtGetPrize) txtGetPrize = TemplateParts::Find<lf::Text>(root, "btnGetPrize/txtGetPrize");
    if (!txtProgress) txtProgress = TemplateParts::Find<lf::Text>(root, "txtProgress");
    if (!objAlreadyGet) objAlreadyGet = TemplateParts::FindObject(root, "objAlreadyGet");
    if (!txtAlreadyGet) txtAlreadyGet = TemplateParts::Find<lf::Text>(root, "objAlreadyGet/txtAlreadyGet");
}

void TaskItem::Awake() {
    FindParts();
    RVLocalization::GetText(txtAlreadyGet.Get(), "UIDaily_AlreadyGet", false, false);
    if (lf::Button* b = btnGetPrize.Get()) b->OnClick().AddListener(*this, [this] { OnGetClick(); });
}

// Draws a row from the task's configuration and its saved progress, and needs both. If one is
// missing, the row is logged and keeps its earlier content. The id is stored even then, but a
// click stays harmless because OnGetClick checks both again.
void TaskItem::Init(const std::string& id) {
    FindParts();
    taskID = id;
    std::shared_ptr<DailyTaskConfigBase> task = LoadTask(id);
    const TaskSave* saved = SaveData::GetSingleDailyTask(id);
    if (!task || !saved) {
        lf::Debug::LogWarning("TaskItem: no daily task \"" + id + "\" to show");
        return;
    }
    if (lf::Text* t = txtCount.Get()) t->SetText("X" + std::to_string(task->DailyAward.Amount()));
    if (lf::Text* t = txtDes.Get())
        t->SetText(lf::TextFormat::Format(RVLocalization::GetText(task->DesKey), task->GoalValue));
    // The cast comes before the division so that the fraction survives: 2 of 5 fills 0.4. A goal
    // of zero or less shows a full bar instead of dividing by it.
    if (lf::Image* bar = imgFg.Get())
        bar->SetFillAmount(task->GoalValue > 0 ? static_cast<float>(saved->currValue) / task->GoalValue
                                               : 1.f);
    if (lf::Text* t = txtProgress.Get())
        t->SetText(std::to_string(saved->currValue) + "/" + std::to_string(task->GoalValue));
    SetBtnState(*task);
}

// Chooses between the claimed mark and the button. A task that is not done keeps its button even
// below the goal, only grayed, so the player can still see it.
void TaskItem::SetBtnState(const DailyTaskConfigBase& task) {
    const DailyTaskState state = task.CheckCanHave();
    lf::Debug::Log("DailyTask " + task.ID + " state " + std::to_string(static_cast<int>(state)));
    const bool done = state == DailyTaskState::Done;
    if (lf::GameObject* mark = objAlreadyGet.Get()) mark->SetActive(done);
    lf::Button* button = btnGetPrize.Get();
    if (!button) return;
    button->GetGameObject().SetActive(!done);
    if (done) return;
    RVLocalization::GetText(txtGetPrize.Get(), "UIDaily_Get", false, false);
    const TaskSave* saved = SaveData::GetSingleDailyTask(task.ID);
    // The same comparison OnGetClick makes. The colour is only a hint, and the click handler
    // decides for itself.
    const bool reached = saved && saved->currValue >= task.GoalValue;
    if (OtherComponent* other = OtherComponent::Instance()) {
        if (reached)
            other->SetNormal(&button->GetTransform());
        else
            other->SetGray(&button->GetTransform());
    }
}

// Claims the prize of the row's task. Status and progress are read from the save at the time of
// the click, so an outdated row cannot pay on the strength of what it shows. Below the goal the
// player gets a sound and a message, and nothing is changed.
void TaskItem::OnGetClick() {
    std::shared_ptr<DailyTaskConfigBase> task = LoadTask(taskID);
    const TaskSave* saved = SaveData::GetSingleDailyTask(taskID);
    if (!task || !saved) return;
    // A claimed task stays claimed: its progress still grows, but its prize is given once.
    if (saved->taskStatus != DailyTaskState::Doing) return;
    if (saved->currValue < task->GoalValue) {
        Helper::SoundLackMoney();
        Helper::ShowCommonMsg(RVLocalization::GetText("UIDaily_LackCondition"));
        return;
    }
    SDKInterface::Instance()->CompleteDailyTask(taskID);
    Helper::SoundbtnUpstar();
    Helper::SaveResource(task->DailyAward, "每日任务获得", true);
    // Completion comes before SetBtnState, which asks the task for its state again, and before the
    // write, so that the prize and the completion are saved together.
    task->OnComplete();
    SetBtnState(*task);
    SaveData::Write();
    // Sent last, when the save has been written, so listeners refresh from the settled state.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::DaiyTaskRefresh, {});
}

// ---- UIDailyTask ----

void UIDailyTask::OnCreate() {
    UIBase::OnCreate();
    lf::Transform& root = GetTransform();
    if (!transParent) transParent = TemplateParts::Find<lf::Transform>(root, "transParent");
    if (!txtCoolDown) txtCoolDown = TemplateParts::Find<lf::Text>(root, "txtCoolDown");
    if (!txtTitle) txtTitle = TemplateParts::Find<lf::Text>(root, "txtTitle");
    if (!objArtImg) objArtImg = TemplateParts::FindObject(root, "objArtImg");
    if (!imgBg) imgBg = TemplateParts::Find<lf::Image>(root, "Image (3)/Image (2)");
    RVLocalization::GetText(txtTitle.Get(), "UIDaily_DailyTask", false, false);
}

// Creates the three rows that Init fills later. Without the row template or the parent it returns
// early and leaves the list of rows unchanged.
void UIDailyTask::LoadAndInstantiate() {
    lf::Ref<lf::GameObject> row = ABOperation::Load<lf::GameObject>(kRowTemplate, kBundle);
    objPrefab = row;
    if (!transParent) transParent = TemplateParts::Find<lf::Transform>(GetTransform(), "transParent");
    lf::Transform* parent = transParent.Get();
    if (!row || !parent) return;
    taskItems.clear();
    for (int i = 0; i < 3; ++i) {
        lf::GameObject* item = lf::Instantiate(row.Get(), parent);
        if (!item) continue;
        // The copy is switched on explicitly, so it shows whatever active state the template has.
        item->SetActive(true);
        taskItems.push_back(item->GetComponent<TaskItem>());
    }
}

void UIDailyTask::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    const std::vector<std::string> ids = SaveData::GetTaskIDs();
    // Ids and rows are paired by position up to the shorter of the two: two ids with three rows
    // leave the third row untouched.
    for (std::size_t i = 0; i < ids.size() && i < taskItems.size(); ++i)
        if (TaskItem* item = taskItems[i].Get()) item->Init(ids[i]);
    if (Global::DateTimeNow().Day() != SaveData::GetShopADTime().Day()) {
        // The reset has not run today (the server time has not arrived): no countdown.
        if (lf::Text* t = txtCoolDown.Get()) t->SetText("");
        return;
    }
    // A countdown that is still running is stopped first, so calling Init again does not leave two
    // routines writing the same text.
    if (cor.IsRunning()) StopCoroutine(cor);
    cor = StartCoroutine(CoolDown());
}

std::string UIDailyTask::CountdownText(lf::TimeSpan left) {
    return lf::TextFormat::Format(RVLocalization::GetText("UIDaiy_Reset"), left.ToString());
}

// Draws a span supplied by the caller, where one hour, one minute and one second read 01:01:01,
// and resets the page once a second or less is left.
void UIDailyTask::FrameShow(lf::TimeSpan span) {
    if (lf::Text* t = txtCoolDown.Get()) t->SetText(span.ToString("hh\\:mm\\:ss"));
    if (span.TotalSeconds() <= 1) Reset();
}

// The daily data is renewed first, because Init reads the task ids and the saved day that decide
// what the page shows.
void UIDailyTask::Reset() {
    DailyTaskControl::Init();
    UIDataFresh::Init();
    Init(nullptr, {});
}

lf::Routine UIDailyTask::CoolDown() {
    while (true) {
        // Worked out from the clock on each pass instead of counted down, so late wake-ups do not
        // add up. At 18:30:00 it gives 5:30:00.
        const lf::TimeSpan left = lf::TimeSpan(24, 0, 0) - Global::DateTimeNow().TimeOfDay();
        if (lf::Text* t = txtCoolDown.Get()) t->SetText(CountdownText(left));
        co_await lf::WaitForSecondsRealtime{1};
        // Tests the time measured before the wait. With 1 second left at 23:59:59, the wait ends
        // at about midnight and the reset falls in the new day; testing a fresh value would miss
        // it, as that would already be near 24 hours.
        if (left.TotalSeconds() <= 1) {
            // Init restarts the countdown in a routine of its own; this one ends here.
            Reset();
            co_return;
        }
    }
}

// ---- Templates ----

namespace {

using lf::GameObject;
using Parts = TemplateParts;
using namespace WindowColors;

GameObject* BuildRow() {
    GameObject* root = GameObject::CreateTemplate(UIDailyTask::kRowTemplate, new lf::RectTransform());
    // Three rows of 200 with two gaps of 20 take 640, which fits the 660 height of transParent in
    // BuildPage.
    Parts::Rect(root)->SetSizeDelta({640, 200});
    Parts::Panel(root, kPanel);
    Parts::Picture(root, "imgAward", {-250, 10}, {100, 100});
    Parts::Label(root, "txtCount", {-250, -60}, {120, 36}, 26, kInk);
    Parts::Label(root, "txtDes", {10, 50}, {360, 50}, 28, kInk);
    GameObject* bar = Parts::Child(root, "bar", {10, -10}, {360, 28});
    Parts::Panel(bar, kShade);
    lf::Image* fg = Parts::Picture(bar, "imgFg", {0, 0}, {360, 28}, kGreen);
    // The bar shows the task's share done, filled from the left.
    fg->SetType(lf::Image::Type::Filled);
    fg->SetFillMethod(lf::Image::FillMethod::Horizontal);
    fg->SetFillAmount(0);
    Parts::Label(root, "txtProgress", {10, -55}, {360, 36}, 24, kInk);
    Parts::ButtonWith(root, "btnGetPrize", {230, 0}, {150, 80}, kGreen, "txtGetPrize", 28);
    GameObject* mark = Parts::Child(root, "objAlreadyGet", {230, 0}, {150, 80});
    Parts::Label(mark, "txtAlreadyGet", {0, 0}, {150, 80}, 28, kInk);
    // Hidden at first because it covers the same place as the button; SetBtnState shows one of the
    // two.
    mark->SetActive(false);
    root->AddComponent<TaskItem>();
    return root;
}

GameObject* BuildPage() {
    GameObject* root = Parts::Root(UIDailyTask::kTemplate);
    // The names of this frame and its child form the path OnCreate uses to find imgBg, so renaming
    // either one breaks that lookup.
    GameObject* frame = Parts::Child(root, "Image (3)", {0, 0}, {720, 1280});
    Parts::Panel(Parts::Child(frame, "Image (2)", {0, 0}, {720, 1280}), kShade);
    Parts::Label(root, "txtTitle", {0, 470}, {600, 70}, 44);
    Parts::Child(root, "objArtImg", {0, 330}, {400, 180});
    Parts::Label(root, "txtCoolDown", {0, 250}, {600, 50}, 30);
    GameObject* rows = Parts::Child(root, "transParent", {0, -100}, {660, 660});
    auto* layout = rows->AddComponent<lf::VerticalLayoutGroup>();
    layout->SetSpacing(20);
    layout->SetChildAlignment(lf::TextAnchor::UpperCenter);
    root->AddComponent<UIDailyTask>();
    return root;
}

}  // namespace

// The page and its row share one bundle, the same one LoadAndInstantiate passes when it loads the
// row.
void DailyTaskTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate(UIDailyTask::kBundle, UIDailyTask::kTemplate, &BuildPage);
    lf::AssetStore::RegisterTemplate(UIDailyTask::kBundle, UIDailyTask::kRowTemplate, &BuildRow);
}
