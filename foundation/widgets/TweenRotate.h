#pragma once

#include "engine/core/Component.h"

// Turns its object by `speed` degrees about its forward axis every frame (a step per frame, not per
// second).
class TweenRotate : public lf::Component {
  public:
    float speed = -1;

    TweenRotate() = default;
    TweenRotate(const TweenRotate& other) : Component(other), speed(other.speed) {}

  protected:
    void Update() override;
};
