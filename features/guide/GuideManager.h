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

namespace lf {
class Camera;
class Canvas;
class Grid;
class Image;
class RectTransform;
class Text;
}  // namespace lf

// The battle guide runner: one battle guide (GuideData) step by step over the battle screen, on the
// template "GuideManager" of "ABPrefab/ScenePrefab/Common". Its full-screen image catches every tap and
// passes on only the one the current step asks for (a button, a hero-skill button, a seat or a barrier).
//
// Steps that go on at once (ready, premise, AutoNext, the bubble and range steps) start the next step
// inside the same call. The guide is saved as done when the step at endGuidePoint starts (tested against
// the step that call started, whatever nested calls did after it) and again at its end; one frame after
// the end the runner gives board input back and destroys its object. A runner that goes away with a step
// current ends that step's plug-in, so a listener shared with other guides never calls a runner gone.
class GuideManager : public lf::Component, public lf::IPointerClickHandler {
  public:
    static constexpr const char* kBundle = "ABPrefab/ScenePrefab/Common";
    static constexpr const char* kTemplate = "GuideManager";

    // ---- Fields ----
    float dragCheck = 10;
    std::function<void()> startRound;
    std::shared_ptr<const GuideData> gData;
    int index = -1;
    GuideStep currStep;
    int currEndPoint = -1;
    std::string tempString;
    std::string currTargetName;
    float DescrAreaWidth = 0, DescrAreaHeight = 0;
    float screenLeftLimit = 0, screenRightLimit = 0, screenTopLimit = 0, screenBottomLimit = 0;
    float bubbleAnchorOffest = 35;

    lf::Ref<lf::RectTransform> focus, hole, descrPanel, descrText, bubbleFocus, bubblePanel, bubbleText,
        bubbleAnchor, bubbleArrowUp, bubbleArrowDown;
    lf::Ref<lf::Text> txtDescr, txtBubble;

    void Init(std::shared_ptr<const GuideData> data, std::function<void()> roundStart);
    void NextStep();
    void OnPointerClick(lf::PointerEventData& e) override;
    lf::Routine WaitFor(float seconds, bool flag);

    // The battle's guide calls (the core hooks the features layer answers): the asset's round hold, the
    // runner made under a parent, and its start. A guide that cannot be loaded holds nothing, and its
    // start gives board input back and removes the runner, so the battle goes on unguided.
    static bool ControlStarRound(const std::string& guideName);
    static void Create(lf::Transform* parent);
    static void Start(const std::string& guideName, std::function<void()> roundStart);
    static void RegisterTemplate();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void SetFocus(bool useFocus);
    void SetDescr(bool display);
    void SetFocusBubble(bool useFocus);
    void SetDescrBubble(bool display);
    void EndGuide();
    lf::Routine FinishNextFrame();
    void DisposeCurrent();
    void SaveDone() const;
    bool LocalOfScreen(lf::Vector2 screen, lf::Vector2& local) const;
    bool LocalOfObject(const std::string& name, lf::Vector2& local) const;
    bool LocalOfCell(lf::Vector3Int cell, lf::Vector2& local) const;
    void PlaceDescrPanel();
    lf::Camera* BoardCamera() const;

    lf::Ref<lf::Canvas> canvas;
    lf::Ref<lf::Grid> TileGrid;
    // The step whose plug-in is live (set while a listener, ready or premise step is current).
    bool pluginLive_ = false;
    bool ended_ = false;

    struct RunState {
        lf::Ref<GuideManager> created;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
};
