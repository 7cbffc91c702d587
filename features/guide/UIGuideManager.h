#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "features/guide/GuideData.h"

class PageControl;
class UIMgr;
namespace lf {
class Canvas;
class RectTransform;
class Text;
}  // namespace lf

// The menu guide runner: one menu guide (UIGuideData) over the menu scene, on the template
// "UIGuideManager" of "ABPrefab/ScenePrefab/Common". It raises gold or diamonds to a set amount, points at
// buttons, asks for a tap, a press or a drag of the main panel, waits, and calls step plug-ins. Its
// full-screen image catches taps, presses and drags and passes on only what the current step asks for.
//
// The focus follows its target for about half a second (two waits of 0.1 s, then five moves 0.1 s apart)
// before the description shows. A step that starts a focus ends the previous step's focus routine first,
// so a routine left from an earlier step never shows the frame and hole again on a step that hides them.
// The guide is saved as done at its end, and when a tap is accepted on the step at endGuidePoint; its end
// destroys the runner and clears UIMgr's haveGuide. A runner that goes away with a step current ends that
// step's plug-in.
class UIGuideManager : public lf::Component,
                       public lf::IPointerDownHandler,
                       public lf::IPointerUpHandler,
                       public lf::IPointerClickHandler,
                       public lf::IBeginDragHandler,
                       public lf::IDragHandler {
  public:
    static constexpr const char* kBundle = "ABPrefab/ScenePrefab/Common";
    static constexpr const char* kTemplate = "UIGuideManager";

    float dragCheck = 10;
    std::function<void()> completedAc;
    std::shared_ptr<const UIGuideData> gData;
    int index = -1;
    UIGuideStep currStep;
    lf::Ref<PageControl> page;
    lf::Ref<lf::RectTransform> focus, hole, descrPanel, descrText;
    lf::Ref<lf::Text> txtDescr;
    bool isInGuide = false;
    int currEndPoint = -1;
    std::string tempString, currTargetName;
    float DescrAreaWidth = 0, DescrAreaHeight = 0;
    float screenLeftLimit = 0, screenRightLimit = 0, screenTopLimit = 0, screenBottomLimit = 0;
    bool inEnable = false;
    bool inMovment = false;
    lf::RoutineHandle cor;

    void Init(std::shared_ptr<const UIGuideData> data, std::function<void()> completed);
    void NextStep();
    void OnPointerDown(lf::PointerEventData& e) override;
    void OnPointerUp(lf::PointerEventData& e) override;
    void OnPointerClick(lf::PointerEventData& e) override;
    void OnBeginDrag(lf::PointerEventData&) override {}
    void OnDrag(lf::PointerEventData&) override {}

    // ---- The menu's guide start (UIMgr's NeedGuide, StartGuide and the start routine) ----
    // The start rule, at the menu manager's set-up: GG05 after GG04; GG11 marked after GG10; GG18 while the
    // first chapter pass's first free reward is unclaimed and the menu was not asked for a page.
    static void NeedGuide(UIMgr& mgr);
    // Starts a menu guide through the start routine (one frame later); a guide that cannot be loaded
    // leaves the menu unguided.
    static void StartGuide(UIMgr& mgr, const std::string& guideName);
    // The kept runner (none once its guide has ended).
    static UIGuideManager* Kept();
    static void RegisterTemplate();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void SetFocus(bool on);
    lf::Routine FocusRoutine();
    void AlwaysFocus(bool end);
    void SetDescr(bool display);
    void SetDescrPanelActive(bool on);
    void SetDescrPanelMovment(bool on);
    void PlaceDescrPanel();
    void Accept();
    void SaveDone() const;
    void DisposeCurrent();
    lf::Routine WaitFor(float seconds);
    bool LocalOfObject(const std::string& nameOrPath, lf::Vector2& local) const;
    bool LocalOfScreen(lf::Vector2 screen, lf::Vector2& local) const;
    static lf::Routine StartGuideYield(std::shared_ptr<const UIGuideData> data);
    static lf::GameObject* FindTarget(const std::string& nameOrPath);

    lf::Ref<lf::Canvas> canvas;
    lf::Vector2 pressPosition_;
    bool pluginLive_ = false;
    bool ended_ = false;

    struct RunState {
        lf::Ref<UIGuideManager> gManager;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
};
