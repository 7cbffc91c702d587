#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace lf {
class Camera;
class GameObject;
class Transform;
}  // namespace lf

// The golden apple's full-screen bursts: ten of them over its flight, each at a random point of the
// middle of the screen, with a sound and a camera shake; then the apple hides itself. The bursts are made
// on first need (at most ten) and reused by every later flight.
class GoldApple : public lf::Component {
  public:
    static constexpr int kBursts = 10;

    GoldApple() = default;
    GoldApple(const GoldApple& other) : lf::Component(other) {}

    lf::Ref<lf::GameObject> prefab;
    std::vector<lf::Ref<lf::GameObject>> effList;
    lf::Ref<lf::Camera> mainCam;
    lf::Ref<lf::Transform> canvas;

    // Once per apple: the burst template, the main camera and the interface canvas.
    void Init(lf::Ref<lf::GameObject> burstTemplate);
    // The bursts of one flight of `flightTime` seconds of game time, under `parent`.
    void CreateEffect(lf::Transform* parent, float flightTime);

  protected:
    lf::Routine Bursts(lf::Ref<lf::Transform> parent, float flightTime);
};
