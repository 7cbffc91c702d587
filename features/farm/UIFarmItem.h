#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "features/farm/FarmDataCenter.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/PrefabBase.h"
#include "foundation/records/Award.h"
#include "foundation/records/ChestInfo.h"
#include "foundation/records/QuestInfo.h"

namespace lf {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace lf
class QuestConfig;
class UIBtnConsume;
class UICommonProp;

// One row of the farm board, a pooled item of "ABPrefab/UI/UIFarm/TaskItem": a task's name and running
// time, one slot per required tower, its awards, and the button that starts it or later claims it. A
// running task counts down once a second of game time and can be finished at once by a rewarded video.
// A row beyond the open slots, or with no task left today, is covered by its lock.
class UIFarmItem : public PrefabBase, public IMsgReceiver {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIFarm";
    static constexpr const char* kTemplate = "TaskItem";
    static constexpr const char* kPath = "ABPrefab/UI/UIFarm/TaskItem";
    static constexpr const char* kAwardPath = "ABPrefab/UI/CommonPrefab/uiCommonProp";
    // How much earlier a finish-now video moves a task's start.
    static constexpr double kFinishNowHours = 4;

    lf::Ref<lf::Text> txtTask;
    lf::Ref<lf::Image> imgFg;
    lf::Ref<lf::Text> txtConsumeTime;
    lf::Ref<lf::Button> btnStart;
    lf::Ref<lf::Text> txtButtonName;
    lf::Ref<lf::Transform> ConsumeParent;
    lf::Ref<lf::Transform> AwardsParent;
    lf::Ref<lf::Text> txtAwardNum;
    lf::Ref<lf::GameObject> objLock;
    lf::Ref<lf::Text> txtLock;
    lf::Ref<lf::Button> btnAD;
    lf::Ref<lf::Text> txtStart;
    lf::Ref<lf::Text> txtCompleteNow;
    lf::Ref<lf::Text> txtPrize;

    std::vector<lf::Ref<UIBtnConsume>> consumBtns;
    std::vector<lf::Ref<UICommonProp>> uiBoxRewardsList;

    TaskStatus taskStatus = TaskStatus::None;
    lf::DateTime taskBeginTime;
    std::shared_ptr<const QuestConfig> taskQf;
    std::vector<std::string> taskUseTower;
    lf::TimeSpan timeSpan;
    lf::TimeSpan fresh = lf::TimeSpan::FromSeconds(1);

    // Shows a saved task in its state.
    void Init(const QuestInfo& info);
    // Covers the row with its lock and the text; the row holds no task.
    void LockInit(const std::string& text);
    // Fills every slot automatically and starts the task; false (after the lack message) when the free
    // towers cannot fill them.
    bool AutoTask();
    void OnStartBtnClick();
    void StartClick();
    void GetPrizeClick();
    bool CheckCanStart() const;
    void TaskCanNotStart();
    void TaskDoing();
    void TaskDone();
    void OnFinishNowClick();
    void OnTaskAdDone(const QMsgDispatcher::ParamList& = {});

    // A running time of `hours` as "hh:mm:00": two-digit hours (more when needed) and two-digit minutes,
    // "02:30:00" for 2.5 hours, "10:00:00" for 10 and "00:06:00" for 0.1.
    static std::string ConsumeTimeText(float hours);
    // A time left as two-digit hours, minutes and seconds.
    static std::string TimeLeftText(lf::TimeSpan left);

    UIFarmItem() = default;
    UIFarmItem(const UIFarmItem& other) : PrefabBase(other), IMsgReceiver(other) {}

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void FindParts();
    void ReturnSlots();
    void ReturnAwards();
    void ShowAwards();
    void StartButtonNormal();
    void StartButtonClaim();
    // The awards of a claim, granted; the prize window shown once the claim is written.
    void GrantAwards(std::vector<Award>& shown, std::optional<ChestInfo>& chest);
    lf::Routine CountDown();
    lf::Routine FinishNow();

    lf::RoutineHandle countDown_;
    lf::RoutineHandle finishNow_;
};
