#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

// A press-and-hold detector on its object: a press held for more than 0.5 s of game time runs the hold
// action once; the release always runs the release action.
class UIPressAction : public lf::Component, public lf::IPointerDownHandler, public lf::IPointerUpHandler {
  public:
    static constexpr float kHoldSeconds = 0.5f;

    float timeTotal = 0;
    bool countStart = false;
    std::function<void()> initAction;
    std::function<void()> endAction;

    void Init(std::function<void()> holdAction, std::function<void()> releaseAction);

    void OnPointerDown(lf::PointerEventData& e) override;
    void OnPointerUp(lf::PointerEventData& e) override;

  protected:
    void Update() override;
};
