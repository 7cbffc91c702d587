/*
 * Shows one row of the farm board and takes its task from waiting through running to done and
 * claimed. Init loads the task, derives its status from the saved start time and enters one of
 * three states, whose methods set the buttons, texts and slots. StartClick and FinishNow save a
 * new start time, from which the countdown works out what is left, and GetPrizeClick pays and puts
 * the next task into the same row. `taskStatus` decides what taps, messages and the countdown may
 * do, and LockInit clears it for a row without a task.
 */
#include "features/farm/UIFarmItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/farm/QuestConfig.h"
#include "features/farm/UIBtnConsume.h"
#include "foundation/bridge/AdjustPoint.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/records/BoxFrom.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/PrizeContent.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "profile/SaveData.h"

namespace {

// These strings are handed on as they are, the first with the awards and the other two with the
// video reports; they are not localised.
constexpr const char* kMethod = "任务获得";
constexpr const char* kAdPosition = "挂机加速";
constexpr const char* kAdPositionType = "加速";

// Pads without cutting: 7 gives "07" and 123 gives "123", so long times keep all their hour
// digits.
std::string TwoDigits(long long n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Every outline of a label in one colour (given in bytes of 255).
void SetOutlines(lf::Text& label, int r, int g, int b) {
    for (lf::Outline* outline : label.GetGameObject().GetComponents<lf::Outline>())
        outline->SetEffectColor({r / 255.f, g / 255.f, b / 255.f, 1});
}

void Place(lf::Transform& transform, lf::Vector2 position) {
    if (auto* rect = dynamic_cast<lf::RectTransform*>(&transform)) rect->SetAnchoredPosition(position);
}

// The other tasks on the board, never drawn again for this row.
std::vector<std::string> OtherTaskIds(const std::string& own) {
    // The row's own task is left out of the list, so the caller doesn't ask for it to be avoided.
    std::vector<std::string> ids;
    for (const QuestInfo& task : SaveData::GetQuestInfo())
        if (task.Id != own) ids.push_back(task.Id);
    return ids;
}

}  // namespace

// Example: 1.5 hours gives 1 whole hour and 0.5 * 60 = 30 minutes, so "01:30:00".
std::string UIFarmItem::ConsumeTimeText(float hours) {
    const double whole = std::floor(static_cast<double>(hours));
    long long h = static_cast<long long>(whole);
    // Minutes rounded, so that 0.1 hours (not exact in binary) reads 6 minutes.
    long long m = std::llround((static_cast<double>(hours) - whole) * 60);
    // Rounding can reach a full hour: 1.995 hours leaves 59.7 minutes, which round to 60 and carry
    // over to "02:00:00" instead of "01:60:00".
    if (m >= 60) {
        ++h;
        m -= 60;
    }
    return TwoDigits(h) + ":" + TwoDigits(m) + ":00";
}

// Fractions of a second are dropped and negative spans read as zero. Example: 3725.9 seconds give
// 3600 / 3600 = 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "01:02:05".
std::string UIFarmItem::TimeLeftText(lf::TimeSpan left) {
    const long long seconds = std::max<long long>(0, static_cast<long long>(left.TotalSeconds()));
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

// Init and LockInit call this as well as Awake, so a row can be filled whichever comes first;
// parts already found are kept.
void UIFarmItem::FindParts() {
    lf::Transform& root = GetTransform();
    using Parts = TemplateParts;
    if (!txtTask) txtTask = Parts::Find<lf::Text>(root, "txtTask");
    if (!imgFg) imgFg = Parts::Find<lf::Image>(root, "bar/imgFg");
    if (!txtConsumeTime) txtConsumeTime = Parts::Find<lf::Text>(root, "btnStart/txtConsumeTime");
    if (!btnStart) btnStart = Parts::Find<lf::Button>(root, "btnStart");
    if (!txtButtonName) txtButtonName = Parts::Find<lf::Text>(root, "btnStart/txtButtonName");
    if (!ConsumeParent) ConsumeParent = root.Find("ConsumeParent");
    if (!AwardsParent) AwardsParent = root.Find("AwardsParent");
    if (!txtAwardNum) txtAwardNum = Parts::Find<lf::Text>(root, "txtAwardNum");
    if (!objLock) objLock = Parts::FindObject(root, "objLock");
    if (!txtLock) txtLock = Parts::Find<lf::Text>(root, "objLock/txtLock");
    if (!btnAD) btnAD = Parts::Find<lf::Button>(root, "btnAD");
    if (!txtStart) txtStart = Parts::Find<lf::Text>(root, "txtStart");
    if (!txtCompleteNow) txtCompleteNow = Parts::Find<lf::Text>(root, "btnAD/txtCompleteNow");
    if (!txtPrize) txtPrize = Parts::Find<lf::Text>(root, "txtPrize");
}

void UIFarmItem::Awake() {
    FindParts();
    RVLocalization::GetText(txtCompleteNow.Get(), "UI_UIFarmText_COMPLETE_NOW", false, false);
    RVLocalization::GetText(txtPrize.Get(), "UI_UIFarmText_PRIZE", false, false);
    if (lf::Button* b = btnStart.Get()) b->OnClick().AddListener(*this, [this] { OnStartBtnClick(); });
    if (lf::Button* b = btnAD.Get()) b->OnClick().AddListener(*this, [this] { OnFinishNowClick(); });
    // Paired with the removal in OnDestroy, so the row receives the message for its whole life,
    // also while hidden.
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenTaskAdDone, {this, &UIFarmItem::OnTaskAdDone});
}

// Nothing is lost when the countdown stops here: the time left is worked out from the saved start,
// and the next Init starts a new countdown.
void UIFarmItem::OnDisable() {
    StopAllCoroutines();
}

void UIFarmItem::OnDestroy() {
    QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::WhenTaskAdDone);
}

void UIFarmItem::ReturnSlots() {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    for (const lf::Ref<UIBtnConsume>& slot : consumBtns)
        if (slot && pools) pools->ReturnObjToPool(slot.Get());
    consumBtns.clear();
}

void UIFarmItem::ReturnAwards() {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    for (const lf::Ref<UICommonProp>& icon : uiBoxRewardsList)
        if (icon && pools) pools->ReturnObjToPool(icon.Get());
    uiBoxRewardsList.clear();
}

// Used by the board, and by GetPrizeClick for the next task in the same row. Coroutines are
// stopped first, because a countdown or finish-now run of the former task would otherwise go on
// with the new task's fields.
void UIFarmItem::Init(const QuestInfo& info) {
    FindParts();
    StopAllCoroutines();
    GetGameObject().SetActive(true);
    if (objLock) objLock->SetActive(false);
    // A finish-now video cut off by the board's close left its button waiting; the row starts afresh.
    if (btnAD) btnAD->SetInteractable(true);
    // With no video at hand the SDK is asked to check already now, ahead of a tap on the
    // finish-now button.
    SDKInterface* sdk = SDKInterface::Instance();
    if (sdk && !sdk->HasVideoAD()) sdk->CheckSDKIsHasAD();
    taskQf = QuestConfig::Load(info.Id);
    if (!taskQf) {
        lf::Debug::LogError("UIFarmItem: the saved task \"" + info.Id + "\" has no asset");
        LockInit(RVLocalization::GetText("UI_UIFarmText_TASK_ALL_DONE"));
        return;
    }
    taskStatus = FarmDataCenter::CheckTaskStatus(info, *taskQf);
    taskBeginTime = info.TaskTime;
    taskUseTower = info.UseTower;
    // The countdown treats this much time left, or less, as done.
    fresh = lf::TimeSpan::FromSeconds(1);
    ReturnSlots();
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    // Slots are added in the order of RequireInfo. TaskCanNotStart and AutoTask pair the two by
    // index, and the towers saved with the task follow the same order.
    for (std::size_t i = 0; i < taskQf->RequireInfo.size() && pools; ++i) {
        const QuestRequire& require = taskQf->RequireInfo[i];
        auto* slot = dynamic_cast<UIBtnConsume*>(pools->GetObjectFromPool(UIBtnConsume::kPath));
        if (!slot) continue;
        slot->GetTransform().SetParent(ConsumeParent.Get(), false);
        slot->GetTransform().SetLocalScale({1, 1, 1});
        // Example: the first slot, asking for tower class 3, is named "btnTowerClass_03": the
        // type, the index 0 and then the value.
        slot->GetGameObject().SetName(
            "btn" + std::string(lf::EnumNames::NameOf(require.requireType).value_or("None")) + "_" +
            std::to_string(i) + require.requireValue);
        slot->GetGameObject().SetActive(true);
        consumBtns.emplace_back(slot);
    }
    ShowAwards();
    if (taskStatus == TaskStatus::Doing)
        TaskDoing();
    else if (taskStatus == TaskStatus::CanNotStart)
        TaskCanNotStart();
    else
        TaskDone();
}

// The former icons go back to the pool first, so calling this again doesn't pile them up. A
// direction outside 0 to 3 shows no icon, just as GrantAwards pays nothing for it.
void UIFarmItem::ShowAwards() {
    ReturnAwards();
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    if (!pools || !taskQf) return;
    auto icon = [&](lf::Vector2 at, const Award& award) {
        auto* prop = dynamic_cast<UICommonProp*>(pools->GetObjectFromPool(kAwardPath));
        if (!prop) return;
        prop->GetTransform().SetParent(AwardsParent.Get(), false);
        prop->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
        prop->GetGameObject().SetName("btnFarmReward");
        Place(prop->GetTransform(), at);
        prop->GetGameObject().SetActive(true);
        prop->Init(award, false);
        uiBoxRewardsList.emplace_back(prop);
    };
    const int direction = taskQf->AwardDirection;
    if (direction == 0) {
        for (std::size_t i = 0; i < taskQf->AwardInfo.size(); ++i) {
            const QuestAward& a = taskQf->AwardInfo[i];
            // Icons stand 80 apart from -120 on: the first three are at -120, -40 and 40.
            icon({-120.f + 80.f * static_cast<float>(i), 10.f},
                 Award(PrizeHelper::CheckGoodsType(a.awardType), static_cast<float>(a.awardValue),
                       a.awardValueID));
        }
    } else if (direction >= 1 && direction <= 3) {
        // A chest is one item whose key is its level, so direction 2 becomes Chest, amount 1, key
        // "2".
        icon({-120.f, 10.f}, Award(AwardType::Chest, 1, std::to_string(direction)));
    }
}

// Dropping the task and its status makes the row inert: the start button finds no state to act on,
// AutoTask returns at once and the board's dispatch passes the row over.
void UIFarmItem::LockInit(const std::string& text) {
    FindParts();
    StopAllCoroutines();
    taskQf.reset();
    taskStatus = TaskStatus::None;
    GetGameObject().SetActive(true);
    if (objLock) objLock->SetActive(true);
    if (lf::Text* t = txtLock.Get()) t->SetText(text);
}

// Sets back all that StartButtonClaim changes, since the same row shows a waiting task again after
// a claim. The label sits at height 20 to leave room for the running time, which is shown here.
void UIFarmItem::StartButtonNormal() {
    if (lf::Button* b = btnStart.Get())
        if (lf::Image* image = b->GetGameObject().GetComponent<lf::Image>())
            image->SetSprite(Helper::GetMainIcon("farm_01"));
    if (lf::Text* label = txtButtonName.Get()) {
        RVLocalization::GetText(label, "UI_UIFarmText_TASK_START", false, false);
        SetOutlines(*label, 141, 79, 3);
        Place(label->GetTransform(), {0, 20});
    }
    if (lf::Text* t = txtConsumeTime.Get()) t->GetGameObject().SetActive(true);
}

// The running time is hidden, so the label moves to the middle of the button.
void UIFarmItem::StartButtonClaim() {
    if (lf::Text* label = txtButtonName.Get()) {
        RVLocalization::GetText(label, "UI_UIFarmText_GET_PRIZE", false, false);
        SetOutlines(*label, 94, 140, 0);
        Place(label->GetTransform(), {0, 0});
    }
    if (lf::Text* t = txtConsumeTime.Get()) {
        t->GetGameObject().SetActive(false);
        RVLocalization::GetText(t, "UI_UIFarmText_TASK_ALREADY_DONE", false, false);
    }
    if (lf::Button* b = btnStart.Get())
        if (lf::Image* image = b->GetGameObject().GetComponent<lf::Image>())
            image->SetSprite(Helper::GetMainIcon("farm_02"));
}

void UIFarmItem::TaskCanNotStart() {
    taskStatus = TaskStatus::CanNotStart;
    // The bar may still be full from the task claimed before.
    if (lf::Image* bar = imgFg.Get()) bar->SetFillAmount(0);
    if (lf::Text* t = txtTask.Get()) t->SetText(taskQf ? taskQf->GetName() : std::string());
    if (lf::Text* t = txtConsumeTime.Get()) t->SetText(ConsumeTimeText(taskQf ? taskQf->QuestDuration : 0));
    StartButtonNormal();
    if (btnAD) btnAD->GetGameObject().SetActive(false);
    if (btnStart) btnStart->GetGameObject().SetActive(true);
    for (std::size_t i = 0; i < consumBtns.size() && taskQf && i < taskQf->RequireInfo.size(); ++i)
        if (UIBtnConsume* slot = consumBtns[i].Get())
            slot->TaskNotStart(taskQf->RequireInfo[i].requireType, taskQf->RequireInfo[i].requireValue);
}

// Reached from Init for a task already running, from StartClick for a new one and from FinishNow
// when time remains after the video. All three set `taskBeginTime` and `taskUseTower` beforehand.
void UIFarmItem::TaskDoing() {
    taskStatus = TaskStatus::Doing;
    if (btnAD) btnAD->GetGameObject().SetActive(true);
    if (btnStart) btnStart->GetGameObject().SetActive(false);
    for (std::size_t i = 0; i < consumBtns.size() && i < taskUseTower.size(); ++i)
        if (UIBtnConsume* slot = consumBtns[i].Get()) slot->TaskStartAlready(taskUseTower[i]);
    timeSpan = Helper::CacluteTime(taskQf ? taskQf->QuestDuration : 0, taskBeginTime);
    // The offer is reported as shown only when the button can really be seen, which is why it is
    // switched on above, before this test.
    if (btnAD && btnAD->GetGameObject().ActiveInHierarchy())
        if (SDKInterface* sdk = SDKInterface::Instance()) {
            sdk->PointADButtonShow(kAdPosition, kAdPositionType);
            sdk->OnAdjustADShow(AdjustPoint::ExploreCompleteNow);
        }
    // TaskDoing can be entered while a countdown runs; without the stop, two would work on the
    // same row.
    if (countDown_.IsRunning()) StopCoroutine(countDown_);
    // A row that is hidden gets no countdown; Init activates the row and comes through here again.
    if (GetGameObject().ActiveInHierarchy()) countDown_ = StartCoroutine(CountDown());
}

// The time left is recomputed from the start time on each pass instead of being counted down, so
// late or missed passes add no error.
lf::Routine UIFarmItem::CountDown() {
    while (taskStatus == TaskStatus::Doing && taskQf) {
        timeSpan = Helper::CacluteTime(taskQf->QuestDuration, taskBeginTime);
        // TaskDone stops all coroutines of the row, this one among them, so the loop ends right
        // after it.
        if (timeSpan <= fresh) {
            TaskDone();
            co_return;
        }
        if (lf::Text* t = txtTask.Get()) t->SetText(TimeLeftText(timeSpan));
        if (lf::Image* bar = imgFg.Get())
            bar->SetFillAmount(Helper::CacluteRate(taskQf->QuestDuration, timeSpan));
        co_await lf::WaitForSeconds{1};
    }
}

void UIFarmItem::TaskDone() {
    // Set before the message below goes out, so a receiver that looks at the row finds it done.
    taskStatus = TaskStatus::Done;
    RVLocalization::GetText(txtTask.Get(), "UI_UIFarmText_TASK_ALREADY_DONE", false, false);
    if (lf::Image* bar = imgFg.Get()) bar->SetFillAmount(1);
    if (btnAD) btnAD->GetGameObject().SetActive(false);
    if (btnStart) btnStart->GetGameObject().SetActive(true);
    StartButtonClaim();
    for (std::size_t i = 0; i < consumBtns.size() && i < taskUseTower.size(); ++i)
        if (UIBtnConsume* slot = consumBtns[i].Get()) slot->TaskStartAlready(taskUseTower[i]);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenTaskDone, {});
    StopAllCoroutines();
}

// One button serves both starting and claiming. In the other states, including the bar's last fill
// in FinishNow, a tap does nothing.
void UIFarmItem::OnStartBtnClick() {
    if (taskStatus == TaskStatus::Done)
        GetPrizeClick();
    else if (taskStatus == TaskStatus::CanNotStart)
        StartClick();
}

// A single empty slot blocks the start; a task without slots passes.
bool UIFarmItem::CheckCanStart() const {
    for (const lf::Ref<UIBtnConsume>& slot : consumBtns)
        if (!slot || !slot->filled) return false;
    return true;
}

// The refusals come before any change, so a failed start leaves the task and the towers as they
// were. After that the start is recorded and written, and the row switches to running last.
void UIFarmItem::StartClick() {
    if (!Helper::IsTimeReady(true)) {
        Helper::SoundCommonDown();
        return;
    }
    if (!taskQf) return;
    SDKInterface* sdk = SDKInterface::Instance();
    if (!CheckCanStart()) {
        Helper::SoundLackMoney();
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_UIFarmText_LACK_CONDITION"));
        if (sdk) sdk->PointSystemJoin(1, "任务系统", 2401, "任务开始", "派遣失败", taskQf->QuestID);
        return;
    }
    Helper::SoundbtnUpstar();
    taskBeginTime = Global::DateTimeNow();
    taskUseTower.clear();
    // CheckCanStart has just confirmed that no slot reference is empty, so they are used here
    // without a test.
    for (const lf::Ref<UIBtnConsume>& slot : consumBtns) {
        taskUseTower.push_back(slot->questId);
        SaveData::SaveOccupiedTower(slot->questId);
        // Away on the task now, no longer merely placed in a waiting slot.
        FarmDataCenter::RemoveOccupiedTower(slot->questId);
    }
    // Saves the same task with its start and towers. The last argument is empty because no task is
    // replaced; GetPrizeClick passes the claimed task's id there.
    SaveData::SaveQuestInfo(taskQf->QuestID, taskBeginTime, taskUseTower, std::nullopt);
    SaveData::Write();
    if (sdk) sdk->PointSystemJoin(1, "任务系统", 2401, "任务开始", "派遣成功", taskQf->QuestID);
    TaskDoing();
}

// Needs a loaded task, which GetPrizeClick has checked. `chest` stays empty for plain awards, and
// that tells the caller which window to open.
void UIFarmItem::GrantAwards(std::vector<Award>& shown, std::optional<ChestInfo>& chest) {
    const int direction = taskQf->AwardDirection;
    if (direction == 0) {
        for (const QuestAward& a : taskQf->AwardInfo) {
            // The award is saved and shown as ChangeAeward returns it, so the prize window agrees
            // with what was paid.
            const Award award = Helper::ChangeAeward(Award(PrizeHelper::CheckGoodsType(a.awardType),
                                                           static_cast<float>(a.awardValue), a.awardValueID));
            Helper::SaveResource(award, kMethod, false);
            shown.push_back(award);
        }
    } else if (direction >= 1 && direction <= 3) {
        // The content is fetched once, and the same chest is both paid here and shown by the
        // caller.
        chest = PrizeContent::GetChestContentByChestLevel(direction);
        Helper::SaveResouce(*chest, shown, kMethod, false);
    }
}

// The order matters: towers are released and awards granted while `taskQf` and `taskUseTower`
// still describe the claimed task, because Init and LockInit replace or drop them. The save is
// written after the next task is in place, so payment and replacement are stored together, and the
// prize window comes last.
void UIFarmItem::GetPrizeClick() {
    if (!Helper::IsTimeReady(true)) {
        Helper::SoundCommonDown();
        return;
    }
    if (!taskQf) return;
    // Copied because Init or LockInit changes `taskQf` further down while the id is still in use.
    const std::string id = taskQf->QuestID;
    // Only a task done by its saved start pays: the row may show Done from a clock that has moved since.
    std::optional<QuestInfo> saved;
    for (const QuestInfo& task : SaveData::GetQuestInfo())
        if (task.Id == id) saved = task;
    if (!saved || FarmDataCenter::CheckTaskStatus(*saved, *taskQf) != TaskStatus::Done) {
        lf::Debug::LogWarning("UIFarmItem: task \"" + id + "\" is not done by its saved start; no claim");
        // The row is rebuilt from the saved task, so it shows the state the claim was judged by.
        if (saved) Init(*saved);
        return;
    }
    Helper::SoundbtnUpstar();
    for (const std::string& tower : taskUseTower) {
        SaveData::RemoveOccupiedTower(tower);
        FarmDataCenter::RemoveOccupiedTower(tower);
    }
    SaveData::totalQuestCompleted += 1;
    Global::ActionQuestCompleted(id);
    std::vector<Award> shown;
    std::optional<ChestInfo> chest;
    GrantAwards(shown, chest);
    const std::shared_ptr<const QuestConfig> next = FarmDataCenter::CreateNewTask(OtherTaskIds(id));
    if (!next) {
        SaveData::RemoveQuestInfo(id);
        LockInit(RVLocalization::GetText("UI_UIFarmText_TASK_ALL_DONE"));
    } else {
        // The claimed task's id goes along, so the new task takes its place in the save; MaxValue
        // marks it as not yet started.
        SaveData::SaveQuestInfo(next->QuestID, lf::DateTime::MaxValue(), std::nullopt, id);
        QuestInfo info;
        info.Id = next->QuestID;
        info.TaskTime = lf::DateTime::MaxValue();
        Init(info);
    }
    SaveData::Write();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenTaskDone, {});
    if (chest)
        Helper::ShowBox(shown, *chest, BoxFrom::Farm);
    else if (!shown.empty())
        Helper::ShowCommonPrize(shown, kMethod, BoxFrom::Farm);
}

void UIFarmItem::OnFinishNowClick() {
    if (!Helper::IsTimeReady(true)) {
        Helper::SoundCommonDown();
        return;
    }
    Helper::SoundbtnUpstar();
    // FinishNow stays active for as long as the video runs, so another tap can't open a second
    // one.
    if (finishNow_.IsRunning()) return;
    finishNow_ = StartCoroutine(FinishNow());
}

// The video doesn't end the task itself; it moves the start time back, and the usual status check
// decides whether the task is done.
lf::Routine UIFarmItem::FinishNow() {
    SDKInterface* sdk = SDKInterface::Instance();
    if (!sdk || !sdk->HasVideoAD()) {
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_ConstText_NETERROR"));
        if (sdk) sdk->CheckSDKIsHasAD();
        co_return;
    }
    // Each exit below gives the button back, directly or when the bar has filled.
    if (btnAD) btnAD->SetInteractable(false);
    sdk->PointADButtonClick(kAdPosition, kAdPositionType);
    sdk->OnAdjustADClick(AdjustPoint::ExploreCompleteNow);
    sdk->ShowRewardAd();
    // The video reports its end through global state, so the coroutine looks at it once a frame.
    while (Global::inAD)
        co_await lf::NextFrame{};
    if (Global::ADResult != 1 || !taskQf) {
        // A video closed early pays nothing; the button is offered again.
        if (btnAD) btnAD->SetInteractable(true);
        co_return;
    }
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenTaskAdDone, {});
    // Moving the start back shortens the time left and leaves the duration alone. With a shift of
    // 4 hours, a 6-hour task started at 10:00 counts as started at 06:00 and ends at 12:00 instead
    // of 16:00.
    taskBeginTime = taskBeginTime - lf::TimeSpan::FromHours(kFinishNowHours);
    SaveData::SaveQuestInfo(taskQf->QuestID, taskBeginTime, taskUseTower, std::nullopt);
    SaveData::Write();
    // The old countdown would see the moved start and finish the row itself, ahead of the bar's
    // fill below.
    if (countDown_.IsRunning()) StopCoroutine(countDown_);
    QuestInfo moved;
    moved.Id = taskQf->QuestID;
    moved.TaskTime = taskBeginTime;
    if (FarmDataCenter::CheckTaskStatus(moved, *taskQf) != TaskStatus::Done) {
        // More than four hours were left: the row counts down what remains.
        if (btnAD) btnAD->SetInteractable(true);
        TaskDoing();
        co_return;
    }
    // While the bar fills, the row is neither running nor done, so it can't be claimed or take a
    // message until TaskDone sets the final state.
    taskStatus = TaskStatus::None;
    // The row may be destroyed before the fill ends, so the callback tests this reference first.
    lf::Ref<UIFarmItem> self(this);
    lf::TweenHandle fill = lf::UiTweens::FillAmountTo(imgFg.Get(), 1, 1);
    // With no fill to wait for, the task is finished at once.
    if (!fill) {
        TaskDone();
        if (btnAD) btnAD->SetInteractable(true);
        co_return;
    }
    fill.SetEase(lf::Ease::Linear).SetUpdate(true).OnComplete([self] {
        if (!self) return;
        self->TaskDone();
        if (self->btnAD) self->btnAD->SetInteractable(true);
    });
}

// The message reaches all registered rows, not just the one whose video ended, so those not
// running ignore it.
void UIFarmItem::OnTaskAdDone(const QMsgDispatcher::ParamList&) {
    if (taskStatus != TaskStatus::Doing) return;
    if (btnAD) btnAD->GetGameObject().SetActive(true);
    if (btnStart) btnStart->GetGameObject().SetActive(false);
}

// Fills the slots as the picker would and then takes the same path as a tap on the start button,
// so the checks and the saving stay in StartClick.
bool UIFarmItem::AutoTask() {
    if (!taskQf) return false;
    const std::vector<std::string> towers = FarmDataCenter::GetTower(taskQf->RequireInfo);
    // Tested before any slot is touched: with 3 slots and 2 towers found, the row stays as it was.
    if (towers.empty() || towers.size() < consumBtns.size()) return false;
    for (std::size_t i = 0; i < consumBtns.size(); ++i) {
        UIBtnConsume* slot = consumBtns[i].Get();
        if (!slot) continue;
        // Filled before StartClick, which refuses a row with an empty slot and takes the towers to
        // save from `questId`.
        slot->questId = towers[i];
        slot->filled = true;
        SaveData::SaveOccupiedTower(towers[i]);
        slot->TaskStartAlready(towers[i]);
    }
    StartClick();
    return true;
}
