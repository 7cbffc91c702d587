#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/TimeSpan.h"
#include "foundation/pools/PrefabBase.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace lf
class DailyTaskConfigBase;

// One row of the daily-task page: the task's award amount, description, progress bar and text, and its
// claim button or claimed mark.
class TaskItem : public PrefabBase {
  public:
    lf::Ref<lf::Image> imgAward;
    lf::Ref<lf::Text> txtCount;
    lf::Ref<lf::Image> imgFg;
    lf::Ref<lf::Text> txtDes;
    lf::Ref<lf::Button> btnGetPrize;
    lf::Ref<lf::Text> txtGetPrize;
    lf::Ref<lf::Text> txtProgress;
    lf::Ref<lf::GameObject> objAlreadyGet;
    lf::Ref<lf::Text> txtAlreadyGet;
    std::string taskID;

    void Awake() override;
    // Fills the row from the task's asset and saved record.
    void Init(const std::string& id);
    // Doing: the button (greyed below the goal, still tapped); Done: the claimed mark.
    void SetBtnState(const DailyTaskConfigBase& task);
    // The claim: refused below the goal; otherwise reported, granted with its display, stored Done and
    // written once, and the main panel told (DaiyTaskRefresh).
    void OnGetClick();

  private:
    void FindParts();
};

// The daily-task page, the fifth page of the main panel (load id 5): the day's three tasks and the
// countdown to midnight, at which the page runs the daily reset itself.
class UIDailyTask : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIDailyTask";
    static constexpr const char* kTemplate = "UIDailyTask";
    static constexpr const char* kRowTemplate = "DailyItem";

    lf::Ref<lf::Transform> transParent;
    lf::Ref<lf::Text> txtCoolDown;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::GameObject> objArtImg;
    lf::Ref<lf::GameObject> objPrefab;
    std::vector<lf::Ref<TaskItem>> taskItems;
    lf::Ref<lf::Image> imgBg;
    lf::RoutineHandle cor;

    void OnCreate() override;
    void LoadAndInstantiate() override;
    // Fills the rows with the saved tasks and starts the countdown (none when the reset has not run today).
    void Init(Callback callback, std::vector<std::any> args) override;
    // The span as "hh:mm:ss"; at 1 second or less the reset runs.
    void FrameShow(lf::TimeSpan span);

    // The countdown line's text for the time left (a whole day shows its day count).
    static std::string CountdownText(lf::TimeSpan left);
    // Runs the daily reset and refills the page.
    void Reset();

  private:
    lf::Routine CoolDown();
};

// The daily page's templates, built in code.
namespace DailyTaskTemplates {
void RegisterAll();
}
