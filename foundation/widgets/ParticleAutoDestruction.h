#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

// Removes a one-shot effect once every particle system of its object and children has stopped (at once
// when there is none): destroyed when isDestroy is set, otherwise deactivated.
class ParticleAutoDestruction : public lf::Component {
  public:
    std::vector<lf::Ref<lf::ParticleSystem>> particleSystems;
    bool isDestroy = false;

    // The same removal after `seconds` of game time.
    void TimeLimit(float seconds);

    ParticleAutoDestruction() = default;
    ParticleAutoDestruction(const ParticleAutoDestruction& other)
        : Component(other), isDestroy(other.isDestroy) {}

  protected:
    void Start() override;
    void Update() override;

  private:
    void Remove();
};
