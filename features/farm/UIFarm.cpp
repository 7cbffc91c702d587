/*
 * Runs the farm board from the saved tasks: rows are taken from the pool once, and each Init tops
 * the saved tasks up to the number of open slots and hands them to the rows by index. From then on
 * a row handles its own task, while the board keeps two coroutines, the count of tasks left and
 * the automatic dispatch. Closing stops both, and the next Init brings back what they leave
 * behind. LoadAndInstantiate has to run before Init, which passes on the configurations loaded
 * there.
 */
#include "features/farm/UIFarm.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/farm/FarmDataCenter.h"
#include "features/farm/QuestCollection.h"
#include "features/farm/UIFarmItem.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

void UIFarm::FindParts() {
    lf::Transform& root = GetTransform();
    using Parts = TemplateParts;
    if (!bgTrans) bgTrans = root.Find("bgTrans");
    // Without a "bgTrans" child the other parts are looked up directly under the window's root.
    lf::Transform* bg = bgTrans ? bgTrans.Get() : &root;
    if (!itemParent) itemParent = bg->Find("itemParent");
    if (!btnExit) btnExit = Parts::Find<lf::Button>(*bg, "btnExit");
    if (!transTitle) transTitle = bg->Find("transTitle");
    if (!btnAutoTask) btnAutoTask = Parts::Find<lf::Button>(*bg, "btnAutoTask");
    if (!txtAutoTask) txtAutoTask = Parts::Find<lf::Text>(*bg, "btnAutoTask/txtAutoTask");
    if (!txtTaskLeftCount) txtTaskLeftCount = Parts::Find<lf::Text>(*bg, "txtTaskLeftCount");
}

void UIFarm::OnCreate() {
    FindParts();
    RVLocalization::GetText(txtAutoTask.Get(), "UI_UIFarmText_AUTO_TASK", false, false);
    RVLocalization::GetText(txtTaskLeftCount.Get(), "UI_UIFarmText_TASK_LEFT_COUNT", false, false);
    if (transTitle)
        RVLocalization::GetText(TemplateParts::Find<lf::Text>(*transTitle, "txtTitle").Get(),
                                "UI_UIFarmText_TITLE", false, false);
    UIBase::OnCreate();
    if (ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent()) fit->TopFit(transTitle.Get());
}

void UIFarm::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
    if (btnAutoTask) btnAutoTask->OnClick().AddListener(*this, [this] { OnAutoTaskClick(); });
}

// One row is made per entry of FarmUnlockChapterArray, locked slots included, since InitTask also
// writes the lock texts. A row's place in the list is its slot number.
void UIFarm::LoadAndInstantiate() {
    questCollection = lf::AssetStore::Load<QuestCollection>(QuestCollection::kBundle, QuestCollection::kName);
    questUnlockConfig =
        lf::AssetStore::Load<QuestUnLockConfig>(QuestUnLockConfig::kBundle, QuestUnLockConfig::kName);
    scriptFarmItemList.clear();
    const GlobalConfig* config = Global::GetGlobalConfig();
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    if (!config || !pools) return;
    for (std::size_t i = 0; i < config->FarmUnlockChapterArray.size(); ++i) {
        auto* row = dynamic_cast<UIFarmItem*>(pools->GetObjectFromPool(UIFarmItem::kPath));
        if (!row) continue;
        row->GetTransform().SetParent(itemParent.Get(), false);
        row->GetTransform().SetLocalScale({1, 1, 1});
        row->GetGameObject().SetName(std::to_string(i));
        scriptFarmItemList.emplace_back(row);
    }
}

// Reads the saved count anew each second, so a change shows without a message. With a limit of 5
// and 2 used, the line reads 3; with no configuration the limit counts as 0. Real time keeps it
// going while game time is scaled or paused.
lf::Routine UIFarm::LeftCount() {
    while (true) {
        const GlobalConfig* config = Global::GetGlobalConfig();
        const int left = (config ? config->FarmAdLimit : 0) - SaveData::GetFarmAdCount();
        if (lf::Text* t = txtTaskLeftCount.Get())
            t->SetText(
                lf::TextFormat::Format(RVLocalization::GetText("UI_UIFarmText_TASK_LEFT_COUNT"), left));
        co_await lf::WaitForSecondsRealtime{1};
    }
}

void UIFarm::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    GetGameObject().SetActive(true);
    Helper::UIOpenAni(bgTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    FarmDataCenter::InitOccupiedTower();
    // FarmDataCenter gets its configurations before it is asked for the open count and, in
    // InitTask, for new tasks.
    FarmDataCenter::SetData(questCollection, questUnlockConfig);
    openNum = FarmDataCenter::GetCurrOpenNum();
    // A dispatch cut off by the board's close never gave its button back.
    if (btnAutoTask) btnAutoTask->SetInteractable(true);
    if (btnAutoTask)
        if (OtherComponent* other = OtherComponent::Instance()) {
            // Greyed while no slot is open; a board opened again after progress shows it live.
            if (openNum <= 0)
                other->SetGray(&btnAutoTask->GetTransform());
            else
                other->SetNormal(&btnAutoTask->GetTransform());
        }
    InitTask();
    // The left count runs while the window is shown; closing (or hiding) the window ends it.
    if (!leftCount_.IsRunning()) leftCount_ = StartCoroutine(LeftCount());
}

// Example: with openNum 3 and one saved task, i runs over 1 and 2 and two tasks are drawn. When
// enough tasks are saved already, nothing is drawn or written.
void UIFarm::InitTask() {
    std::vector<QuestInfo> tasks = SaveData::GetQuestInfo();
    if (static_cast<int>(tasks.size()) < openNum) {
        bool created = false;
        for (int i = static_cast<int>(tasks.size()); i < openNum; ++i) {
            // Rebuilt on each pass from `tasks`, which grows below, so a task drawn a moment ago
            // is also on the list of those to avoid.
            std::vector<std::string> onBoard;
            for (const QuestInfo& task : tasks)
                onBoard.push_back(task.Id);
            std::shared_ptr<const QuestConfig> quest = FarmDataCenter::CreateNewTask(onBoard);
            if (!quest) break;
            // MaxValue stands in for the start time until the row's StartClick saves a real one.
            SaveData::SaveQuestInfo(quest->QuestID, lf::DateTime::MaxValue(), std::nullopt, std::nullopt);
            QuestInfo info;
            info.Id = quest->QuestID;
            info.TaskTime = lf::DateTime::MaxValue();
            tasks.push_back(info);
            created = true;
        }
        if (created) SaveData::Write();
        tasks = SaveData::GetQuestInfo();
    }
    // The saved task is tested first, so it is shown even in a slot numbered openNum or above.
    // Example with 4 rows, openNum 3 and 2 tasks: rows 0 and 1 show tasks, row 2 the day's end and
    // row 3 its lock text.
    for (std::size_t i = 0; i < scriptFarmItemList.size(); ++i) {
        UIFarmItem* row = scriptFarmItemList[i].Get();
        if (!row) continue;
        if (i < tasks.size())
            row->Init(tasks[i]);
        else if (static_cast<int>(i) >= openNum)
            row->LockInit(questUnlockConfig ? questUnlockConfig->GetUnlockDes(static_cast<int>(i))
                                            : std::string());
        else
            row->LockInit(RVLocalization::GetText("UI_UIFarmText_TASK_ALL_DONE"));
    }
}

// The button is off while the dispatch runs, so a second tap can't start another pass over the
// same rows. AutoTask turns it on again at its end.
void UIFarm::OnAutoTaskClick() {
    if (!Helper::IsTimeReady(true)) {
        Helper::SoundCommonDown();
        return;
    }
    Helper::SoundCommonDown();
    if (btnAutoTask) btnAutoTask->SetInteractable(false);
    StartCoroutine(AutoTask());
}

// Goes over the rows twice, for pool 1 and then for the rest, so that pool 1 gets first choice of
// the free towers. A row that finds too few towers stays waiting and doesn't hold up the others.
// The status is read when the row's turn comes, so one started by hand in the meantime is passed
// over.
lf::Routine UIFarm::AutoTask() {
    for (bool poolOne : {true, false}) {
        for (const lf::Ref<UIFarmItem>& ref : scriptFarmItemList) {
            UIFarmItem* row = ref.Get();
            if (!row || row->taskStatus != TaskStatus::CanNotStart || !row->taskQf) continue;
            if ((row->taskQf->pool == 1) != poolOne) continue;
            row->AutoTask();
            co_await lf::EndOfFrame{};
        }
    }
    if (btnAutoTask) btnAutoTask->SetInteractable(true);
}

// Stopping the coroutines also cuts off a dispatch under way: rows already started keep their
// tasks, the rest stay waiting.
void UIFarm::OnClose() {
    UIBase::OnClose();
    StopAllCoroutines();
    // The closing animation may outlast the window object, so its callback holds a reference it
    // can test instead of `this`.
    lf::Ref<lf::GameObject> self = &GetGameObject();
    lf::TweenHandle closing = Helper::UICloseAni(bgTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    if (closing)
        closing.OnComplete([self] {
            if (self) self->SetActive(false);
        });
    else
        GetGameObject().SetActive(false);
}
