#pragma once

#include "engine/core/Ref.h"

class uiPropNormalItem;

// The claim status of a pass reward cell, held by the cell as a state object: constructing a state
// stores the cell and shows the status's look (StateBegin); the state decides what a tap on the cell does.
class IPropState {
  public:
    explicit IPropState(uiPropNormalItem* cell);
    virtual ~IPropState() = default;

    lf::Ref<uiPropNormalItem> commonProp;

    virtual void StateBegin() {}
    virtual void StateEnd() {}
    virtual void StateUpdate() {}
    virtual void CheckStateChange() {}
    virtual void OnPropClick() {}
    // The state's name, as the cells log it.
    virtual const char* Name() const { return "IPropState"; }

  protected:
    // Runs StateBegin; each state's constructor calls it, once its own look is in place.
    void Begin() { StateBegin(); }
};

// The paid cell of a pass that is not owned: the lock mark; a tap shows the reward with the text that the
// pass unlocks it.
class LockedState : public IPropState {
  public:
    explicit LockedState(uiPropNormalItem* cell);
    void StateBegin() override;
    void OnPropClick() override;
    const char* Name() const override { return "LockedState"; }
};

// A level not reached yet: no mark; a tap shows the reward.
class CanNotGetState : public IPropState {
  public:
    explicit CanNotGetState(uiPropNormalItem* cell);
    void StateBegin() override;
    void OnPropClick() override;
    const char* Name() const override { return "CanNotGetState"; }
};

// A reached level's reward not claimed yet: the claim mark; a tap claims it and the cell turns claimed.
class CanGetState : public IPropState {
  public:
    explicit CanGetState(uiPropNormalItem* cell);
    void StateBegin() override;
    void OnPropClick() override;
    const char* Name() const override { return "CanGetState"; }
};

// A claimed reward: the claimed mark; a tap shows the reward.
class AlreadyGetState : public IPropState {
  public:
    explicit AlreadyGetState(uiPropNormalItem* cell);
    void StateBegin() override;
    void OnPropClick() override;
    const char* Name() const override { return "AlreadyGetState"; }
};
