/*
 * Runs a state machine over a shared, read-only controller, keeping the current state's index, the
 * seconds spent in it and one value per parameter. Setters only store values; Evaluate moves the
 * time, asks Holds which transition applies and lets Take switch the state. Enabled animators sit
 * in one list, which UpdateAll walks each frame. Rebind must have run for the current controller
 * before values are read, which SetController and the first OnEnable see to.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Time.h"

namespace lf {
namespace {

// Bounds the loop in Evaluate: two states of length 0 that lead to each other by exit time would
// otherwise hand over for ever.
constexpr int kMaxHandOvers = 8;
constexpr double kEpsilon = 1e-5;  // seconds: frame times summed in floats still reach a clip's end

// Animators leave this list in OnDisable, so it never holds a destroyed one.
std::vector<Animator*>& Animators() {
    // A function-local static is initialised once, so the first use of the list registers the hook
    // and later calls add no second one.
    [[maybe_unused]] static const int hook = Engine::AddHook(
        FramePhase::Update, [] { Animator::UpdateAll(); }, 10);
    return EnabledList<Animator>();
}

const char* TypeName(AnimatorParameter::Type type) {
    switch (type) {
        case AnimatorParameter::Type::Float:
            return "float";
        case AnimatorParameter::Type::Int:
            return "int";
        case AnimatorParameter::Type::Bool:
            return "bool";
        case AnimatorParameter::Type::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

// Copies the settings but not the playing state: values_, state_, time_ and bound_ keep their
// initial values, so the copy rebinds when first enabled, even with keepState_ set.
Animator::Animator(const Animator& other)
    : Component(other),
      controller_(other.controller_),
      speed_(other.speed_),
      updateMode_(other.updateMode_),
      keepState_(other.keepState_) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

// Rebuilds values_ in the order of the controller's parameters; the two are matched by index
// everywhere else. Without a controller, or with no state to start in, state_ stays -1 and
// Evaluate does nothing.
void Animator::Rebind() {
    values_.clear();
    state_ = -1;
    time_ = 0;
    bound_ = true;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters)
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    state_ = controller_->StateIndex(controller_->defaultState);
}

// Name and type must both match. A null `action` makes a miss silent, which is how the getters
// ask; the setters pass their own name for the warning.
int Animator::ParameterIndex(std::string_view name, AnimatorParameter::Type type, const char* action) const {
    if (controller_) {
        const auto& params = controller_->parameters;
        for (size_t i = 0; i < params.size(); ++i)
            if (params[i].name == name && params[i].type == type) return static_cast<int>(i);
    }
    if (action)
        Debug::LogWarning("Animator on '" + GetGameObject().Name() + "': " + action + ": no " +
                          TypeName(type) + " parameter '" + std::string(name) + "'");
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    int i = ParameterIndex(name, AnimatorParameter::Type::Trigger, "SetTrigger");
    // Only stores the flag; the state changes when a later Evaluate finds a transition that tests
    // it.
    if (i >= 0) values_[i].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    int i = ParameterIndex(name, AnimatorParameter::Type::Trigger, "ResetTrigger");
    if (i >= 0) values_[i].b = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameter::Type::Trigger, nullptr);
    return i >= 0 && values_[i].b;
}
void Animator::SetBool(std::string_view name, bool value) {
    int i = ParameterIndex(name, AnimatorParameter::Type::Bool, "SetBool");
    if (i >= 0) values_[i].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameter::Type::Bool, nullptr);
    return i >= 0 && values_[i].b;
}
void Animator::SetInteger(std::string_view name, int value) {
    int i = ParameterIndex(name, AnimatorParameter::Type::Int, "SetInteger");
    if (i >= 0) values_[i].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameter::Type::Int, nullptr);
    return i >= 0 ? values_[i].i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    int i = ParameterIndex(name, AnimatorParameter::Type::Float, "SetFloat");
    if (i >= 0) values_[i].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameter::Type::Float, nullptr);
    return i >= 0 ? values_[i].f : 0;
}

bool Animator::HasState(std::string_view state) const {
    return controller_ && controller_->FindState(state);
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    int index = controller_ ? controller_->StateIndex(state) : -1;
    if (index < 0) {
        Debug::LogWarning("Animator on '" + GetGameObject().Name() + "': Play: no state '" +
                          std::string(state) + "'");
        return false;
    }
    state_ = index;
    // A negative start counts as 0; 0.5 into a state of length 2 sets the time to 1 second.
    // Parameters and set triggers are left as they are.
    time_ = std::max(0.0f, normalizedTime) * static_cast<double>(controller_->states[index].length);
    return true;
}

const AnimatorStateData* Animator::Current() const {
    // Points into the controller's states, so it is good only while this animator keeps that
    // controller.
    return controller_ && state_ >= 0 ? &controller_->states[state_] : nullptr;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    AnimatorStateInfo info;
    const AnimatorStateData* s = Current();
    if (!s) return info;
    info.name = s->name;
    info.length = s->length;
    info.loop = s->loop;
    info.speed = s->speed;
    // A state of length 0 counts as finished, which also avoids dividing by zero.
    info.normalizedTime = s->length > 0 ? static_cast<float>(time_ / s->length) : 1.0f;
    return info;
}

// Tests without changing anything, so a trigger survives a transition that fails on another
// condition. With no conditions the exit time alone decides.
bool Animator::Holds(const AnimatorTransitionData& t) const {
    const AnimatorStateData* s = Current();
    // Compared in seconds: exit time 1 of a 0.5 second state is reached from 0.49999 on. Time is
    // not wrapped for loops, so an exit point once passed stays passed while time runs forward.
    if (t.hasExitTime && s && time_ + kEpsilon < static_cast<double>(t.exitTime) * s->length) return false;
    bool usesTrigger = false;
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = controller_->FindParameter(c.parameter);
        if (!p) return false;
        // FindParameter returns a pointer into the parameters vector, so its distance from the
        // start is the index into values_.
        const Value& v = values_[p - controller_->parameters.data()];
        using M = AnimatorCondition::Mode;
        float number = p->type == AnimatorParameter::Type::Float ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case M::If:
                ok = p->type == AnimatorParameter::Type::Bool || p->type == AnimatorParameter::Type::Trigger
                         ? v.b
                         : number != 0;
                break;
            case M::IfNot:
                ok = !v.b;
                break;
            case M::Greater:
                ok = number > c.threshold;
                break;
            case M::Less:
                ok = number < c.threshold;
                break;
            case M::Equals:
                ok = number == c.threshold;
                break;
            case M::NotEqual:
                ok = number != c.threshold;
                break;
        }
        if (!ok) return false;
        usesTrigger |= p->type == AnimatorParameter::Type::Trigger;
    }
    // A transition out of any state re-enters the current one only when a trigger asks for it; a
    // standing condition would otherwise hold it at time 0 for ever.
    if (t.FromAnyState() && controller_->StateIndex(t.to) == state_ && !usesTrigger) return false;
    return true;
}

// Clears just the triggers this transition tests; others stay set for later ones. Clearing them
// before the next hand-over keeps one trigger from driving two transitions in a row.
void Animator::Take(const AnimatorTransitionData& t, double carry) {
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = controller_->FindParameter(c.parameter);
        if (p && p->type == AnimatorParameter::Type::Trigger)
            values_[p - controller_->parameters.data()].b = false;
    }
    state_ = controller_->StateIndex(t.to);
    time_ = carry;
}

void Animator::Evaluate(float deltaTime) {
    const AnimatorStateData* s = Current();
    if (!s) return;
    // Time advances once per call, before the loop; later hand-overs live on the carried time
    // alone. A delta of 0 therefore still tests the transitions.
    time_ += static_cast<double>(deltaTime) * speed_ * s->speed;
    for (int hop = 0; hop < kMaxHandOvers; ++hop) {
        const AnimatorTransitionData* taken = nullptr;
        // Pass 0 looks at transitions from "any", pass 1 at those from the current state, and pass
        // 1 is skipped once pass 0 has found one.
        for (int pass = 0; pass < 2 && !taken; ++pass)
            for (const AnimatorTransitionData& t : controller_->transitions) {
                bool any = t.FromAnyState();
                if (pass == 0 ? !any : (any || controller_->StateIndex(t.from) != state_)) continue;
                if (Holds(t)) {
                    taken = &t;
                    break;
                }
            }
        if (!taken) return;
        // Time past the exit point, in seconds of the frame, goes on in the next state at its speed.
        const AnimatorStateData* from = Current();
        double carry = 0;
        // A transition without an exit time carries nothing, and a source speed of 0 would divide
        // by zero.
        if (taken->hasExitTime && from->speed != 0) {
            // Holds accepts a time up to kEpsilon short of the exit point, so the difference can
            // be slightly negative.
            double past = std::max(0.0, time_ - static_cast<double>(taken->exitTime) * from->length);
            const AnimatorStateData* to = controller_->FindState(taken->to);
            // Dividing by the old speed and multiplying by the new converts between clip times:
            // 0.6 s into a 0.5 s state at speed 1 is 0.1 past, which becomes 0.2 s in a state at
            // speed 2.
            carry = past / from->speed * to->speed;
        }
        Take(*taken, carry);
    }
}

void Animator::UpdateAll() {
    // Walks a copy, so enabling or disabling an animator during the walk cannot upset the loop.
    // One enabled meanwhile waits for the next update.
    std::vector<Animator*> copy = Animators();
    for (Animator* a : copy) {
        // Only the pointer is compared here, before any use: an animator that has left the list
        // since the copy may be gone.
        if (std::find(Animators().begin(), Animators().end(), a) == Animators().end()) continue;
        a->Evaluate(a->updateMode_ == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                               : Time::DeltaTime());
    }
}

void Animator::OnEnable() {
    auto& list = Animators();
    // A second entry would advance the animator twice per frame.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // bound_ is false until the first Rebind, so a kept state still gets its parameter values when
    // none have been set up yet.
    if (!keepState_ || !bound_) Rebind();
}

void Animator::OnDisable() {
    std::erase(Animators(), this);
}

}  // namespace lf
