#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Vector3Int.h"
#include "engine/text/EnumNames.h"
#include "foundation/bridge/GuidePoint.h"

namespace lf {
class JsonReader;
}
class GuideEventListenr;
class GuideEventReady;
class GuideEventPremise;

// The guide keys: a member's name is both the guide asset's name in "ABConfig/Guide" and its saved
// completion flag.
enum class GuideName {
    None = 0,
    GG01,
    GG02,
    GG03,
    GG04,
    GG05,
    GG06,
    GG07,
    GG08,
    GG09,
    GG10,
    GG11,
    GG12,
    GG13,
    GG14,
    GG15,
    GG16,
    GG17,
    GG18
};
std::span<const lf::EnumMember<GuideName>> EnumMembers(GuideName);

// What a battle step waits for or does (there is no member 7).
enum class StepOperationType {
    None = 0,
    ClickUI = 1,
    ClickSeat = 2,
    ClickBarrier = 3,
    EventListener = 4,
    EventReady = 5,
    ClickToucher = 6,
    Wait = 8,
    WatchTo = 9,
    EventPremise = 10,
    WatchRange = 11,
    BubbleForSeat = 12,
    BubbleForUI = 13,
    AutoNext = 14,
};
std::span<const lf::EnumMember<StepOperationType>> EnumMembers(StepOperationType);

// What a menu step waits for or does (there is no member 13; like kinds have other numbers than in the
// battle's list).
enum class UIStepOperationType {
    None = 0,
    ClickUI = 1,
    SetGold = 2,
    SetDiamond = 3,
    EventListener = 4,
    EventReady = 5,
    DragForm = 6,
    DragToLeft = 7,
    DragToRight = 8,
    Wait = 9,
    EventPremise = 10,
    WatchTo = 11,
    WatchRange = 12,
    AutoNext = 14,
};
std::span<const lf::EnumMember<UIStepOperationType>> EnumMembers(UIStepOperationType);

// How a battle step shows its target: the hole, focus frame and description panel, or the bubble.
enum class StepFocusType { Normal = 0, Bubble = 1 };
std::span<const lf::EnumMember<StepFocusType>> EnumMembers(StepFocusType);

// One step of a battle guide, copied whole by the runner when it starts.
struct GuideStep {
    StepOperationType type = StepOperationType::None;
    // The interface object pointed at, by name; "TempStr" stands for the runner's temporary text.
    std::string targetName;
    // The board cell of a seat or barrier.
    lf::Vector3Int targetSeat;
    // A premise step's skip count when its premise fails (truncated toward zero).
    float targetValue = 0;
    StepFocusType focusType = StepFocusType::Normal;
    bool useFocus = false;
    bool displayDescr = false;
    std::shared_ptr<GuideEventListenr> gListener;
    std::shared_ptr<GuideEventReady> gReady;
    std::shared_ptr<GuideEventPremise> gPremise;
    // Seconds, for a Wait step.
    float wait = 0;
    bool PointGuide = false;
    GuidePoint PointIndex = GuidePoint::None;
};

// One battle guide: the asset named after its key.
struct GuideData {
    std::string name;
    // The guide holds the rounds: the battle does not prepare the first round itself.
    bool ControlStarRound = true;
    // Past the last step the runner calls the battle's start-round action.
    bool StartRoundWhenFinish = true;
    // The step at whose start the guide is saved as done; -1: only at the end.
    int endGuidePoint = -1;
    std::vector<GuideStep> StepList;
};

// One step of a menu guide.
struct UIGuideStep {
    UIStepOperationType type = UIStepOperationType::None;
    // The interface object, by name or by path ("a/b"); "TempStr" as in the battle step.
    std::string targetName;
    // SetGold and SetDiamond: the amount; EventPremise: the skip count.
    float targetValue = 0;
    lf::Vector3 desPos;
    bool isFocus = false;
    bool displayDescr = false;
    std::shared_ptr<GuideEventListenr> gListener;
    std::shared_ptr<GuideEventReady> gReady;
    std::shared_ptr<GuideEventPremise> gPremise;
    float wait = 0;
    bool PointGuide = false;
    GuidePoint PointIndex = GuidePoint::None;
    // Added to the target's position when the focus follows it.
    lf::Vector3 offest;
};

// One menu guide.
struct UIGuideData {
    enum class CanvasLayout { canvasMain = 0, canvasAbove = 1 };
    std::string name;
    // The canvas the guide was made for; the runner does not read it.
    CanvasLayout useCanvas = CanvasLayout::canvasMain;
    int endGuidePoint = -1;
    std::vector<UIGuideStep> StepList;
};
std::span<const lf::EnumMember<UIGuideData::CanvasLayout>> EnumMembers(UIGuideData::CanvasLayout);

// Reading the two families of guide asset, and the rules a guide must hold to run. Each guide asset names
// its family in "family" ("battle" or "menu"), so the checker and the loaders tell them apart.
class GuideAssets {
  public:
    static constexpr const char* kBundle = "ABConfig/Guide";

    // Reads a guide of either family into `battle` or `menu` (the other stays empty); the problems that
    // stop it from running are added to `problems`, one line each.
    static void Read(const lf::JsonReader& reader, const std::string& name,
                     std::shared_ptr<GuideData>& battle, std::shared_ptr<UIGuideData>& menu,
                     std::vector<std::string>& problems);
    // The rules a guide must hold to run: every step of a known type other than None, a plug-in on every
    // plug-in step of the family the step needs, an analytics point of the catalogue on every step that
    // sends one, and (menu) no drag step at index 0, which would go back before the first step.
    static std::vector<std::string> Problems(const GuideData& guide);
    static std::vector<std::string> Problems(const UIGuideData& guide);

    // The store's loaders of both families: a guide that breaks a rule is refused with a log line, so
    // the battle or the menu goes on without it.
    static void RegisterLoaders();
};
