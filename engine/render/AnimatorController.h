#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonReader.h"

namespace lf {

// A named input of an animator: a number, a whole number, a truth value, or a trigger (a truth value that
// a transition using it sets back to false).
struct AnimatorParameter {
    enum class Type { Float, Int, Bool, Trigger };
    std::string name;
    Type type = Type::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    static AnimatorParameter Read(const JsonReader& reader);
};

// One test of a transition. `If` holds for a true bool or a set trigger, `IfNot` for a false bool;
// the others compare an int or float parameter with `threshold`.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;

    static AnimatorCondition Read(const JsonReader& reader);
};

// A state: a clip of `length` seconds (the clips themselves are art, not data here), looping or held at
// its end, played at `speed`.
struct AnimatorStateData {
    std::string name;
    float length = 1;
    bool loop = false;
    float speed = 1;

    static AnimatorStateData Read(const JsonReader& reader);
};

// A way out of a state (or, with `from` "any", out of every state): taken when every condition holds and,
// with an exit time, once the state's normalized time has reached it. A transition is instant.
struct AnimatorTransitionData {
    std::string from;  // a state's name, or "any"
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state

    bool FromAnyState() const { return from == "any"; }
    static AnimatorTransitionData Read(const JsonReader& reader);
};

// The data asset behind an Animator: parameters, states and transitions, read from JSON (a configuration
// asset, so AssetStore::Load<AnimatorController>(bundle, name) finds <name>.json):
//   {"name": "Card", "defaultState": "show",
//    "parameters": [{"name": "idle", "type": "trigger"}, {"name": "Play", "type": "bool", "default": true}],
//    "states": [{"name": "show", "length": 0.5}, {"name": "idle", "length": 1, "loop": true}],
//    "transitions": [{"from": "show", "to": "idle", "trigger": "idle"},
//                    {"from": "any", "to": "open", "conditions": [{"parameter": "Play", "mode": "if"}]},
//                    {"from": "open", "to": "idle", "exitTime": 1}]}
// Parameter types: "float", "int", "bool", "trigger"; condition modes: "if", "ifNot", "greater", "less",
// "equals", "notEqual" (with "threshold"); "trigger": name is a short form of one "if" condition. Bad
// parts are logged and skipped: a state without a name, a transition to an unknown state, a condition on an
// unknown parameter. A transition with neither a condition nor an exit time gets exit time 1. Without a
// default state the first state is the default.
class AnimatorController {
  public:
    std::string name;
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransitionData> transitions;

    const AnimatorStateData* FindState(std::string_view state) const;
    int StateIndex(std::string_view state) const;  // -1 when unknown
    const AnimatorParameter* FindParameter(std::string_view parameter) const;

    static AnimatorController Read(const JsonReader& reader);
    // Parses JSON text (for tests and tools); malformed text gives an empty controller, logged.
    static AnimatorController FromJsonText(std::string_view text, std::string_view assetName);
};

}  // namespace lf
