#pragma once

namespace lf {

class Collider2D;

// Implemented by components that want trigger notices. After each physics step the notices of that step
// are delivered one after another to every live component implementing this on both objects of a pair
// (enabled or not, so that a notice can switch a component on), except on objects being destroyed.
// `other` is the collider of the other object; it is valid for the call, keep a Ref to hold it longer.
class ITriggerListener {
  public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

}  // namespace lf
