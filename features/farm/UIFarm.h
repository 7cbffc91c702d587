#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class Text;
class Transform;
}  // namespace lf
class QuestCollection;
class QuestUnLockConfig;
class UIFarmItem;

// The farm board (window 2402 "Farm", template "UIFarm" of "ABPrefab/UI/UIFarm"): one row per task slot,
// each holding a saved task, its lock text when the slot is not open yet, or the day's end. A button
// dispatches every waiting task at once, and a line counts the tasks left today.
class UIFarm : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIFarm";
    static constexpr const char* kTemplate = "UIFarm";

    lf::Ref<lf::Transform> itemParent;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Transform> bgTrans;
    lf::Ref<lf::Transform> transTitle;
    lf::Ref<lf::Button> btnAutoTask;
    lf::Ref<lf::Text> txtAutoTask;
    lf::Ref<lf::Text> txtTaskLeftCount;
    std::shared_ptr<const QuestCollection> questCollection;
    std::shared_ptr<const QuestUnLockConfig> questUnlockConfig;
    std::vector<lf::Ref<UIFarmItem>> scriptFarmItemList;
    int openNum = 0;

    void OnCreate() override;
    void RegisterClickEvents() override;
    void LoadAndInstantiate() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;

    // Fills the rows: a task is drawn for each open slot without one (written once), then each row shows
    // its saved task, its slot's lock text, or the day's end.
    void InitTask();
    // The automatic dispatch: the waiting tasks of pool 1, then the others, one row a frame.
    lf::Routine AutoTask();
    void OnAutoTaskClick();

  private:
    void FindParts();
    lf::Routine LeftCount();
    lf::RoutineHandle leftCount_;
};
