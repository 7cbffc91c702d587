/*
 * Turns JSON into the tables an Animator runs on, and looks up entries in them by name. Each type
 * reads its own object and replaces unusable values with defaults. AnimatorController::Read then
 * assembles the parts and checks the names that join them. Parameters and states must be in place
 * before transitions, since these are checked against both. Problems are reported through the
 * reader and loading goes on.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

// On an unknown word `out` is left untouched, so the caller's preset value stands.
bool ParseType(std::string_view text, AnimatorParameter::Type& out) {
    using T = AnimatorParameter::Type;
    if (text == "float")
        out = T::Float;
    else if (text == "int")
        out = T::Int;
    else if (text == "bool")
        out = T::Bool;
    else if (text == "trigger")
        out = T::Trigger;
    else
        return false;
    return true;
}

// Words are matched exactly, case included; as in ParseType, a failure leaves `out` alone.
bool ParseMode(std::string_view text, AnimatorCondition::Mode& out) {
    using M = AnimatorCondition::Mode;
    if (text == "if")
        out = M::If;
    else if (text == "ifNot")
        out = M::IfNot;
    else if (text == "greater")
        out = M::Greater;
    else if (text == "less")
        out = M::Less;
    else if (text == "equals")
        out = M::Equals;
    else if (text == "notEqual")
        out = M::NotEqual;
    else
        return false;
    return true;
}

}  // namespace

AnimatorParameter AnimatorParameter::Read(const JsonReader& reader) {
    AnimatorParameter p;
    p.name = reader.String("name", "", JsonReader::Need::Required);
    std::string type = reader.String("type", "trigger");
    // The type starts as Trigger, so a failed parse needs no assignment to match the message.
    if (!ParseType(type, p.type)) reader.Problem("unknown parameter type '" + type + "'; read as a trigger");
    // Only the default of the parameter's own type is read; the other two stay 0 or false. A
    // trigger starts unset whatever "default" says.
    switch (p.type) {
        case Type::Float:
            p.defaultFloat = reader.Float("default", 0);
            break;
        case Type::Int:
            p.defaultInt = reader.Int("default", 0);
            break;
        case Type::Bool:
            p.defaultBool = reader.Bool("default", false);
            break;
        case Type::Trigger:
            break;
    }
    return p;
}

AnimatorCondition AnimatorCondition::Read(const JsonReader& reader) {
    AnimatorCondition c;
    c.parameter = reader.String("parameter", "", JsonReader::Need::Required);
    std::string mode = reader.String("mode", "if");
    if (!ParseMode(mode, c.mode)) reader.Problem("unknown condition mode '" + mode + "'; read as 'if'");
    // Read for every mode, though the If and IfNot tests in Animator::Holds do not use it.
    c.threshold = reader.Float("threshold", 0);
    return c;
}

AnimatorStateData AnimatorStateData::Read(const JsonReader& reader) {
    AnimatorStateData s;
    s.name = reader.String("name", "", JsonReader::Need::Required);
    s.length = reader.Float("length", 1);
    // Written as a negated comparison so that NaN, which fails every comparison, is caught as
    // well; the second test catches infinity.
    if (!(s.length >= 0) || !std::isfinite(s.length)) {
        reader.Problem("a state's length must be 0 or more; read as 0");
        s.length = 0;
    }
    s.loop = reader.Bool("loop", false);
    s.speed = reader.Float("speed", 1);
    // Zero and negative speeds are finite and pass through unchanged.
    if (!std::isfinite(s.speed)) s.speed = 1;
    return s;
}

AnimatorTransitionData AnimatorTransitionData::Read(const JsonReader& reader) {
    AnimatorTransitionData t;
    t.from = reader.String("from", "", JsonReader::Need::Required);
    t.to = reader.String("to", "", JsonReader::Need::Required);
    std::string trigger = reader.String("trigger");
    // The short form becomes an ordinary condition placed first: "trigger": "idle" gives {idle,
    // If, 0}. Entries of "conditions" are added after it, and all must hold together.
    if (!trigger.empty()) t.conditions.push_back({trigger, AnimatorCondition::Mode::If, 0});
    for (AnimatorCondition& c : reader.ReadList<AnimatorCondition>("conditions"))
        t.conditions.push_back(std::move(c));
    // Presence of the key, not its value, turns the exit time on, so "exitTime": 0 lets the state
    // be left at once. Negative values become 0.
    if (reader.Has("exitTime")) {
        t.hasExitTime = true;
        t.exitTime = std::max(0.0f, reader.Float("exitTime", 1));
    }
    return t;
}

const AnimatorStateData* AnimatorController::FindState(std::string_view state) const {
    int i = StateIndex(state);
    return i < 0 ? nullptr : &states[i];
}

// A linear search in which the first match wins. Animator stores the index, so the order of states
// must not change while one is using the controller.
int AnimatorController::StateIndex(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

// The result points into `parameters`, which Animator relies on to compute an index; adding a
// parameter can invalidate it.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameter) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

AnimatorController AnimatorController::Read(const JsonReader& reader) {
    AnimatorController c;
    c.name = reader.String("name", reader.AssetName());
    for (AnimatorParameter& p : reader.ReadList<AnimatorParameter>("parameters")) {
        if (p.name.empty()) continue;
        if (c.FindParameter(p.name)) {
            reader.Problem("parameter '" + p.name + "' is defined twice; the first is kept");
            continue;
        }
        c.parameters.push_back(std::move(p));
    }
    for (AnimatorStateData& s : reader.ReadList<AnimatorStateData>("states", JsonReader::Need::Required)) {
        if (s.name.empty()) continue;
        if (c.FindState(s.name)) {
            reader.Problem("state '" + s.name + "' is defined twice; the first is kept");
            continue;
        }
        c.states.push_back(std::move(s));
    }
    for (AnimatorTransitionData& t : reader.ReadList<AnimatorTransitionData>("transitions")) {
        std::string what = "transition '" + t.from + "' -> '" + t.to + "'";
        // "any" is exempt as a source, but the target must exist, because Animator::Evaluate uses
        // the target state it looks up without a null test.
        if ((!t.FromAnyState() && !c.FindState(t.from)) || !c.FindState(t.to)) {
            reader.Problem(what + " names an unknown state; skipped");
            continue;
        }
        // True for an empty list as well; that case is handled by the check after this one.
        bool known = std::all_of(t.conditions.begin(), t.conditions.end(),
                                 [&](const AnimatorCondition& k) { return c.FindParameter(k.parameter); });
        if (!known) {
            reader.Problem(what + " tests an unknown parameter; skipped");
            continue;
        }
        // With nothing to wait for, the transition would hold in every test and its source state
        // would be left at once.
        if (t.conditions.empty() && !t.hasExitTime) {
            reader.Problem(what + " has neither a condition nor an exit time; exit time 1 used");
            t.hasExitTime = true;
            t.exitTime = 1;
        }
        c.transitions.push_back(std::move(t));
    }
    // Comes after the states so that the name can be checked against those that were kept.
    c.defaultState = reader.String("defaultState");
    if (!c.defaultState.empty() && !c.FindState(c.defaultState)) {
        reader.Problem("default state '" + c.defaultState + "' is unknown; the first state is used");
        c.defaultState.clear();
    }
    // With no states the name stays empty; nameless states were dropped, so StateIndex gives -1
    // and an animator has nothing to play.
    if (c.defaultState.empty() && !c.states.empty()) c.defaultState = c.states.front().name;
    return c;
}

AnimatorController AnimatorController::FromJsonText(std::string_view text, std::string_view assetName) {
    std::optional<Json> json = JsonReader::Parse(text, assetName);
    if (!json) return {};
    return Read(JsonReader(*json, std::string(assetName)));
}

}  // namespace lf
