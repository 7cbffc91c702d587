/*
 * Turns guide assets written as JSON into step lists that a runner can follow, and refuses a guide
 * that breaks a rule. The loader of either family ends in LoadGuide, which finds and parses the
 * file; GuideAssets::Read then fills the battle or the menu guide by the asset's own family. What
 * is wrong gathers as text in one list, first the plug-ins that cannot be made, then the rules of
 * Problems, and the guide is handed out only when that list is empty.
 */
#include "features/guide/GuideData.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "features/guide/GuideCollection.h"
#include "features/guide/GuidePlugin.h"

std::span<const lf::EnumMember<GuideName>> EnumMembers(GuideName) {
    static constexpr lf::EnumMember<GuideName> kMembers[] = {
        {GuideName::None, "None"}, {GuideName::GG01, "GG01"}, {GuideName::GG02, "GG02"},
        {GuideName::GG03, "GG03"}, {GuideName::GG04, "GG04"}, {GuideName::GG05, "GG05"},
        {GuideName::GG06, "GG06"}, {GuideName::GG07, "GG07"}, {GuideName::GG08, "GG08"},
        {GuideName::GG09, "GG09"}, {GuideName::GG10, "GG10"}, {GuideName::GG11, "GG11"},
        {GuideName::GG12, "GG12"}, {GuideName::GG13, "GG13"}, {GuideName::GG14, "GG14"},
        {GuideName::GG15, "GG15"}, {GuideName::GG16, "GG16"}, {GuideName::GG17, "GG17"},
        {GuideName::GG18, "GG18"},
    };
    return kMembers;
}

// The row order is free, but a new member of the enumeration needs a row here, or CheckStep
// refuses steps of that type. The number 7 has no row, as it has no member.
std::span<const lf::EnumMember<StepOperationType>> EnumMembers(StepOperationType) {
    using T = StepOperationType;
    static constexpr lf::EnumMember<T> kMembers[] = {
        {T::None, "None"},
        {T::ClickUI, "ClickUI"},
        {T::ClickSeat, "ClickSeat"},
        {T::ClickBarrier, "ClickBarrier"},
        {T::EventListener, "EventListener"},
        {T::EventReady, "EventReady"},
        {T::ClickToucher, "ClickToucher"},
        {T::Wait, "Wait"},
        {T::WatchTo, "WatchTo"},
        {T::EventPremise, "EventPremise"},
        {T::WatchRange, "WatchRange"},
        {T::BubbleForSeat, "BubbleForSeat"},
        {T::BubbleForUI, "BubbleForUI"},
        {T::AutoNext, "AutoNext"},
    };
    return kMembers;
}

// A number can mean another kind here than in the battle table: 9 is Wait here and WatchTo there,
// 12 is WatchRange here and BubbleForSeat there. A step cannot be moved between the families by
// copying its type.
std::span<const lf::EnumMember<UIStepOperationType>> EnumMembers(UIStepOperationType) {
    using T = UIStepOperationType;
    static constexpr lf::EnumMember<T> kMembers[] = {
        {T::None, "None"},
        {T::ClickUI, "ClickUI"},
        {T::SetGold, "SetGold"},
        {T::SetDiamond, "SetDiamond"},
        {T::EventListener, "EventListener"},
        {T::EventReady, "EventReady"},
        {T::DragForm, "DragForm"},
        {T::DragToLeft, "DragToLeft"},
        {T::DragToRight, "DragToRight"},
        {T::Wait, "Wait"},
        {T::EventPremise, "EventPremise"},
        {T::WatchTo, "WatchTo"},
        {T::WatchRange, "WatchRange"},
        {T::AutoNext, "AutoNext"},
    };
    return kMembers;
}

std::span<const lf::EnumMember<StepFocusType>> EnumMembers(StepFocusType) {
    static constexpr lf::EnumMember<StepFocusType> kMembers[] = {
        {StepFocusType::Normal, "Normal"},
        {StepFocusType::Bubble, "Bubble"},
    };
    return kMembers;
}

std::span<const lf::EnumMember<UIGuideData::CanvasLayout>> EnumMembers(UIGuideData::CanvasLayout) {
    static constexpr lf::EnumMember<UIGuideData::CanvasLayout> kMembers[] = {
        {UIGuideData::CanvasLayout::canvasMain, "canvasMain"},
        {UIGuideData::CanvasLayout::canvasAbove, "canvasAbove"},
    };
    return kMembers;
}

namespace {

// An enumeration read as its number, kept as read (also a number outside the table), so that the rules
// below can name the step that holds it.
template <class E>
E ReadRaw(const lf::JsonReader& r, std::string_view key) {
    // A missing key reads as 0, which is None for both step types, so a step that leaves out its
    // type is refused later by CheckStep.
    return static_cast<E>(r.Int(key, 0));
}

// The three plug-in fields of a step: each present one is made by the factory.
template <class Step>
void ReadPlugins(const lf::JsonReader& r, Step& step, const std::string& where,
                 std::vector<std::string>& problems) {
    // Three outcomes: an absent key or a value that is no object gives null and no problem; a
    // plug-in the factory cannot make gives null and a line that starts like "step 3 gReady: ";
    // otherwise the plug-in. That line alone stops the guide, even on a step whose type does not
    // use the plug-in.
    auto one = [&](const char* key, GuidePlugin::Family family) -> std::shared_ptr<GuidePlugin> {
        if (!r.Has(key)) return nullptr;
        const lf::JsonReader sub = r.Child(key);
        if (!sub.IsObject()) return nullptr;
        std::string problem;
        std::shared_ptr<GuidePlugin> plugin = GuidePlugins::Read(sub, family, problem);
        if (!plugin) problems.push_back(where + " " + key + ": " + problem);
        return plugin;
    };
    // The cast turns a plug-in of another class into null without a message of its own. CheckStep
    // then reports it, if the step's type needs that plug-in.
    step.gListener =
        std::dynamic_pointer_cast<GuideEventListenr>(one("gListener", GuidePlugin::Family::Listener));
    step.gReady = std::dynamic_pointer_cast<GuideEventReady>(one("gReady", GuidePlugin::Family::Ready));
    step.gPremise =
        std::dynamic_pointer_cast<GuideEventPremise>(one("gPremise", GuidePlugin::Family::Premise));
}

lf::Vector3Int ReadCell(const lf::JsonReader& r, std::string_view key) {
    // Rounded to the nearest whole number, not cut off, so 2.9999 gives 3; halves go away from
    // zero, 2.5 to 3 and -0.5 to -1. A tap on the board is compared with this cell exactly, so an
    // error of one would leave the step waiting.
    const lf::Vector3 v = r.Vec3(key, {});
    return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
            static_cast<int>(std::lround(v.z))};
}

GuideStep ReadStep(const lf::JsonReader& r, const std::string& where, std::vector<std::string>& problems) {
    GuideStep s;
    s.type = ReadRaw<StepOperationType>(r, "type");
    s.targetName = r.String("targetName");
    s.targetSeat = ReadCell(r, "targetSeat");
    s.targetValue = r.Float("targetValue");
    s.focusType = ReadRaw<StepFocusType>(r, "focusType");
    s.useFocus = r.Bool("useFocus");
    s.displayDescr = r.Bool("displayDescr");
    ReadPlugins(r, s, where, problems);
    s.wait = r.Float("wait");
    s.PointGuide = r.Bool("PointGuide");
    s.PointIndex = ReadRaw<GuidePoint>(r, "PointIndex");
    return s;
}

// A menu step has no board cell and no focus type, but reads desPos and offest. The keys are the
// field names letter by letter, so renaming a key on one side alone loses its value.
UIGuideStep ReadUIStep(const lf::JsonReader& r, const std::string& where,
                       std::vector<std::string>& problems) {
    UIGuideStep s;
    s.type = ReadRaw<UIStepOperationType>(r, "type");
    s.targetName = r.String("targetName");
    s.targetValue = r.Float("targetValue");
    s.desPos = r.Vec3("desPos", {});
    s.isFocus = r.Bool("isFocus");
    s.displayDescr = r.Bool("displayDescr");
    ReadPlugins(r, s, where, problems);
    s.wait = r.Float("wait");
    s.PointGuide = r.Bool("PointGuide");
    s.PointIndex = ReadRaw<GuidePoint>(r, "PointIndex");
    s.offest = r.Vec3("offest", {});
    return s;
}

// The rules shared by both families, for one step.
template <class Step, class Type>
void CheckStep(const Step& s, int i, Type listener, Type ready, Type premise, std::vector<std::string>& out) {
    const std::string at = "step " + std::to_string(i);
    if (!lf::EnumNames::IsValid(s.type))
        out.push_back(at + ": type " + std::to_string(static_cast<int>(s.type)) + " is no step type");
    else if (s.type == Type::None)
        out.push_back(at + ": a None step has nothing that ends it");
    // The enumerators come in as parameters because the two families have separate types. Only the
    // plug-in that matches the step's type is demanded; a spare one on another step is let pass.
    if (s.type == listener && !s.gListener) out.push_back(at + ": a listener step without its listener");
    if (s.type == ready && !s.gReady) out.push_back(at + ": a ready step without its ready plug-in");
    if (s.type == premise && !s.gPremise) out.push_back(at + ": a premise step without its premise");
    // A premise that fails skips forward; a skip back (or no number) would run the same step for ever.
    if (s.type == premise && !(s.targetValue >= 0))
        out.push_back(at + ": a premise step skips " + std::to_string(s.targetValue) + " steps, not forward");
    // One number has two duties: a step that sends analytics needs a point with a label, so None
    // fails there, while a step that sends nothing may hold None but not a number outside the
    // enumeration. The else keeps it to one line per step.
    if (s.PointGuide && !GuideCollection::HasLabel(s.PointIndex))
        out.push_back(at + ": analytics point " + std::to_string(static_cast<int>(s.PointIndex)) +
                      " is not in the catalogue");
    else if (!lf::EnumNames::IsValid(s.PointIndex))
        out.push_back(at + ": description point " + std::to_string(static_cast<int>(s.PointIndex)) +
                      " is no guide point");
}

template <class Guide>
std::shared_ptr<Guide> LoadGuide(lf::AssetRequest& request, bool wantMenu) {
    std::optional<std::filesystem::path> file = request.FindFile({".json"});
    if (!file) return nullptr;
    std::optional<std::string> text = request.ReadFile(*file);
    if (!text) return nullptr;
    std::optional<lf::Json> json = lf::JsonReader::Parse(*text, request.Location());
    if (!json) {
        request.MarkReported();
        return nullptr;
    }
    lf::JsonReader reader(*json, request.Location(), request.Strict());
    // The last part of the location becomes the guide's name, and the runner saves completion
    // under that name, so the asset must be called as its key, such as GG01.
    const std::string name = std::filesystem::path(request.Location()).filename().string();
    std::shared_ptr<GuideData> battle;
    std::shared_ptr<UIGuideData> menu;
    std::vector<std::string> problems;
    GuideAssets::Read(reader, name, battle, menu, problems);
    reader.ReportUnreadFields();
    std::shared_ptr<Guide> guide;
    // Decided at compile time, because assigning the pointer of one family to that of the other
    // would not compile.
    if constexpr (std::is_same_v<Guide, UIGuideData>)
        guide = menu;
    else
        guide = battle;
    if (!guide) {
        lf::Debug::LogWarning(request.Location() + ": the guide is not a " + (wantMenu ? "menu" : "battle") +
                              " guide");
        request.MarkReported();
        return nullptr;
    }
    if (!problems.empty()) {
        // A guide that cannot run is refused whole: the battle or the menu goes on unguided.
        for (const std::string& p : problems)
            lf::Debug::LogWarning(request.Location() + ": the guide cannot run: " + p);
        request.MarkReported();
        return nullptr;
    }
    return guide;
}

}  // namespace

void GuideAssets::Read(const lf::JsonReader& r, const std::string& name, std::shared_ptr<GuideData>& battle,
                       std::shared_ptr<UIGuideData>& menu, std::vector<std::string>& problems) {
    // An asset without this field is a battle guide; a menu guide has to name its family. Another
    // word leaves both pointers as they are and adds one problem.
    const std::string family = r.String("family", "battle");
    if (family == "menu") {
        menu = std::make_shared<UIGuideData>();
        menu->name = name;
        menu->useCanvas = ReadRaw<UIGuideData::CanvasLayout>(r, "useCanvas");
        menu->endGuidePoint = r.Int("endGuidePoint", -1);
        std::vector<lf::JsonReader> steps = r.Children("StepList", lf::JsonReader::Need::Required);
        for (std::size_t i = 0; i < steps.size(); ++i)
            menu->StepList.push_back(ReadUIStep(steps[i], "step " + std::to_string(i), problems));
        // The plug-in lines are already in the list when the rules add theirs. A listener that
        // could not be made therefore shows twice: once with the factory's cause and once as a
        // listener step without its listener.
        for (const std::string& p : Problems(*menu))
            problems.push_back(p);
    } else if (family == "battle") {
        battle = std::make_shared<GuideData>();
        battle->name = name;
        battle->ControlStarRound = r.Bool("ControlStarRound", true);
        battle->StartRoundWhenFinish = r.Bool("StartRoundWhenFinish", true);
        battle->endGuidePoint = r.Int("endGuidePoint", -1);
        // A list that comes back empty breaks no rule, so such a guide loads, and the battle's
        // runner ends it on its first NextStep.
        std::vector<lf::JsonReader> steps = r.Children("StepList", lf::JsonReader::Need::Required);
        for (std::size_t i = 0; i < steps.size(); ++i)
            battle->StepList.push_back(ReadStep(steps[i], "step " + std::to_string(i), problems));
        for (const std::string& p : Problems(*battle))
            problems.push_back(p);
    } else {
        problems.push_back("family \"" + family + "\" is neither battle nor menu");
    }
}

// Works on the finished guide, so one made in code can be checked as well as one read from an
// asset. An empty result means it may run.
std::vector<std::string> GuideAssets::Problems(const GuideData& guide) {
    std::vector<std::string> out;
    using T = StepOperationType;
    for (std::size_t i = 0; i < guide.StepList.size(); ++i)
        CheckStep(guide.StepList[i], static_cast<int>(i), T::EventListener, T::EventReady, T::EventPremise,
                  out);
    return out;
}

std::vector<std::string> GuideAssets::Problems(const UIGuideData& guide) {
    std::vector<std::string> out;
    using T = UIStepOperationType;
    for (std::size_t i = 0; i < guide.StepList.size(); ++i) {
        const UIGuideStep& s = guide.StepList[i];
        CheckStep(s, static_cast<int>(i), T::EventListener, T::EventReady, T::EventPremise, out);
        // A drag answered wrongly goes back to the step before it; at index 0 there is none.
        if (i == 0 && (s.type == T::DragToLeft || s.type == T::DragToRight))
            out.push_back("step 0: a drag step needs a step before it");
    }
    return out;
}

// The type asked for picks the loader, so this has to run before the first load of a guide or of
// the catalogue.
void GuideAssets::RegisterLoaders() {
    lf::AssetStore::RegisterLoader<GuideData>(
        [](lf::AssetRequest& r) { return LoadGuide<GuideData>(r, false); });
    lf::AssetStore::RegisterLoader<UIGuideData>(
        [](lf::AssetRequest& r) { return LoadGuide<UIGuideData>(r, true); });
    // The catalogue's asset adds nothing to the labels its constructor gives; it must only be there.
    lf::AssetStore::RegisterLoader<GuideCollection>(
        [](lf::AssetRequest& r) -> std::shared_ptr<GuideCollection> {
            if (!r.FindFile({".json"})) return nullptr;
            return std::make_shared<GuideCollection>();
        });
}
