#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace lf {

// A small particle effect: particles leave the object's position (within `shapeRadius`) in random
// directions at the start speed, live `main.startLifetime` seconds and are drawn as small squares of
// `main.startSize` world units in the start colour, fading out over their life. They stay where they
// were emitted when the object moves (world space).
//
// Timing: systems step in FramePhase::LateUpdate on game time (real time with main.useUnscaledTime).
// Each step first ages and moves the living particles (one whose age reaches its lifetime is gone), then
// emits: `emission.rateOverTime` a second (the n-th of a cycle at n / rate seconds) and the bursts (a
// burst at time t in the step that starts at or before t and ends after it). A cycle lasts main.duration;
// a looping system starts the next, one that does not loop stops emitting and, once its last particle is
// gone, stops playing. A new particle is first aged in the step after the one that made it, so with frames
// of dt it lives ceil(lifetime / dt) steps.
//
// Randomness: each Play draws one seed from lf::Random (unless useAutoRandomSeed is off, then randomSeed
// is used), and every particle's direction and place come from that seed: a seeded run repeats itself.
//
// Play starts a stopped (or finished) system from time 0 and does nothing to a playing one; Stop stops
// emitting (and, with StopEmittingAndClear, removes the particles); Clear removes the particles only.
// IsAlive: emitting or any particle left (in the children too, by default). Enabling plays it when
// main.playOnAwake is set; disabling stops and clears it.
class ParticleSystem : public Component, public Drawable {
  public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::White();
        int maxParticles = 1000;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
        std::vector<Burst> bursts;
    };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    MainModule main;
    EmissionModule emission;
    float shapeRadius = 0;
    bool fadeOut = true;
    bool useAutoRandomSeed = true;
    uint32_t randomSeed = 0;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits `count` particles now (whether playing or not).
    void Emit(int count);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    bool IsStopped() const { return !playing_ && particles_.empty(); }
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float Time() const { return static_cast<float>(time_); }

    struct Particle {
        Vector3 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 1;
        Color color = Color::White();
    };
    const std::vector<Particle>& Particles() const { return particles_; }

    // One step of `deltaTime` seconds (the engine calls it through StepAll).
    void Simulate(float deltaTime);
    static void StepAll();

    void Submit(DrawList& list, const View& view) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<ParticleSystem*> Children() const;
    void EmitBetween(double from, double to);
    uint32_t NextRandom();
    float RandomRange(float lo, float hi);

    std::vector<Particle> particles_;
    double time_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    uint64_t rng_ = 0;
};

}  // namespace lf
