#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace lf {

// What an animator is playing now.
struct AnimatorStateInfo {
    std::string name;          // empty without a controller
    float length = 0;          // seconds of the state's clip
    float normalizedTime = 0;  // seconds in / length; grows past 1 (loops count whole numbers)
    bool loop = false;
    float speed = 1;  // the state's own speed

    bool IsName(std::string_view state) const { return name == state; }
};

// Plays the states of an AnimatorController and moves between them by its transitions. The clips are
// art this engine does not hold: a state is its name and its length, which is what the code that drives
// an animator waits on (a trigger fired, a state left at its clip's end).
//
// Timing: animators run in FramePhase::Update, after the components' Update, on game time (or real time
// with UpdateMode::UnscaledTime), times the animator's speed and the state's speed. In each update the
// state's time moves first; then the transitions are tested, those out of "any" state first, each group
// in file order, and the first that holds is taken. An exit-time transition is taken in the update in
// which the state's normalized time reaches its exit time, and the time past that point carries into the
// next state (several hand-overs in one long update are allowed, up to 8); a transition by parameters
// alone enters its state at time 0. So a trigger set before an update switches the state in that update,
// and the new state's time moves from the next one. Triggers stay set until a transition uses them (or
// ResetTrigger). At time scale 0 a game-time animator stands still but still takes transitions by
// parameters. Play and Rebind take effect at once.
//
// Enabling (re)starts it from the default state with every parameter at its default, unless
// KeepStateOnDisable is set. Evaluate(dt) steps it by hand (Evaluate(0) applies pending transitions).
class Animator : public Component {
  public:
    enum class UpdateMode { Normal, UnscaledTime };

    Animator() = default;
    Animator(const Animator& other);

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Sets the controller and rebinds (default state, default parameters).
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    UpdateMode GetUpdateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }
    bool KeepStateOnDisable() const { return keepState_; }
    void SetKeepStateOnDisable(bool keep) { keepState_ = keep; }

    // Parameters. An unknown name, or one of another type, is logged and changes nothing; reads of it
    // give false / 0.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;

    // Enters a state at once, `normalizedTime` into it; an unknown state is logged and changes nothing.
    bool Play(std::string_view state, float normalizedTime = 0);
    // Back to the default state with every parameter at its default.
    void Rebind();
    AnimatorStateInfo GetCurrentStateInfo() const;
    bool HasState(std::string_view state) const;

    // One update of `deltaTime` seconds (before the animator's speed).
    void Evaluate(float deltaTime);

    // Every enabled animator in one frame's update (the engine calls it).
    static void UpdateAll();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    int ParameterIndex(std::string_view name, AnimatorParameter::Type type, const char* action) const;
    bool Holds(const AnimatorTransitionData& t) const;
    void Take(const AnimatorTransitionData& t, double carry);
    const AnimatorStateData* Current() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    int state_ = -1;
    double time_ = 0;  // seconds into the state
    float speed_ = 1;
    UpdateMode updateMode_ = UpdateMode::Normal;
    bool keepState_ = false;
    bool bound_ = false;
};

}  // namespace lf
