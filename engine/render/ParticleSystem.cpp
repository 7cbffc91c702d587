/*
 * Simulates particles on the CPU and draws each as a square panel. Enabled systems sit in a shared
 * list that StepAll walks once a frame from the LateUpdate hook, calling Simulate, which ages
 * particles, removes the finished ones and then emits through EmitBetween and Emit. Submit later
 * turns the survivors into draw items. Two flags carry the state: emitting_ lets the cycle clock
 * run, while playing_ stays set until the last particle is gone or Stop is called.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"

namespace lf {
namespace {

constexpr double kEpsilon = 1e-6;  // frame times summed in floats still reach a particle's end

// Systems leave this list in OnDisable, so it never holds a destroyed one.
std::vector<ParticleSystem*>& Systems() {
    // A function-local static, so the hook is added once, at the first use of the list.
    [[maybe_unused]] static const int hook = Engine::AddHook(
        FramePhase::LateUpdate, [] { ParticleSystem::StepAll(); }, 20);
    return EnabledList<ParticleSystem>();
}

}  // namespace

// Settings are copied, but particles, clock, flags and generator state are not: a copy starts
// stopped and empty.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      Drawable(other),
      main(other.main),
      emission(other.emission),
      shapeRadius(other.shapeRadius),
      fadeOut(other.fadeOut),
      useAutoRandomSeed(other.useAutoRandomSeed),
      randomSeed(other.randomSeed),
      sortingLayer(other.sortingLayer),
      sortingOrder(other.sortingOrder) {}

std::vector<ParticleSystem*> ParticleSystem::Children() const {
    std::vector<ParticleSystem*> all = GetGameObject().GetComponentsInChildren<ParticleSystem>();
    // The search can return this system too; leaving it in would make Play, Stop and Clear act on
    // it twice.
    std::erase(all, const_cast<ParticleSystem*>(this));
    return all;
}

void ParticleSystem::Play(bool withChildren) {
    if (!playing_) {
        playing_ = true;
        emitting_ = true;
        time_ = 0;
        uint32_t seed = useAutoRandomSeed ? Random::NextUInt() : randomSeed;
        // Shifting before setting the low bit keeps different seeds apart: 2 gives 5 and 3 gives
        // 7.
        rng_ = (static_cast<uint64_t>(seed) << 1) | 1;
    }
    // Children are started even if this system was already playing.
    if (withChildren)
        for (ParticleSystem* c : Children())
            c->Play(false);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    // Particles left alive keep moving and ageing, since Simulate does not look at playing_.
    playing_ = false;
    emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) particles_.clear();
    if (withChildren)
        for (ParticleSystem* c : Children())
            c->Stop(false, behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    if (withChildren)
        for (ParticleSystem* c : Children())
            c->Clear(false);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || !particles_.empty()) return true;
    if (withChildren)
        for (ParticleSystem* c : Children())
            if (c->IsAlive(false)) return true;
    return false;
}

uint32_t ParticleSystem::NextRandom() {
    // PCG32 step on the system's own state.
    uint64_t old = rng_;
    rng_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask matters when rot is 0: a shift by 32 would be undefined, and 32 & 31 makes it 0.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

float ParticleSystem::RandomRange(float lo, float hi) {
    // The upper 24 bits fit a float exactly, so the fraction stays below 1: 8388608 / 16777216
    // gives 0.5.
    return lo + (hi - lo) * static_cast<float>(NextRandom() >> 8) / static_cast<float>(1 << 24);
}

void ParticleSystem::Emit(int count) {
    Vector3 origin = GetTransform().Position();
    for (int i = 0; i < count && ParticleCount() < main.maxParticles; ++i) {
        float angle = RandomRange(0, 2 * Mathf::PI);
        Vector2 dir{std::cos(angle), std::sin(angle)};
        // The square root spreads places evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area. A radius of 0 skips the draw, so it also
        // changes the random sequence of a seeded run.
        float r = shapeRadius > 0 ? shapeRadius * std::sqrt(RandomRange(0, 1)) : 0;
        Particle p;
        p.position = origin + Vector3{dir.x * r, dir.y * r, 0};
        p.velocity = dir * main.startSpeed;
        p.lifetime = main.startLifetime;
        p.size = main.startSize;
        p.color = main.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::EmitBetween(double from, double to) {
    if (!emission.enabled) return;
    int count = 0;
    // Differences of whole counts need no carried remainder: at rate 10, the step 0 to 0.25 emits
    // 2 and 0.25 to 0.5 emits 5 - 2 = 3.
    if (emission.rateOverTime > 0)
        count += static_cast<int>(std::floor(to * emission.rateOverTime + kEpsilon) -
                                  std::floor(from * emission.rateOverTime + kEpsilon));
    // The half-open range fires a burst once per cycle, on one side of a step boundary. A burst at
    // 0 fires in the first step; one at main.duration does not fire, as no range reaches past it.
    for (const Burst& b : emission.bursts)
        if (b.time + kEpsilon >= from && b.time + kEpsilon < to) count += b.count;
    if (count > 0) Emit(count);
}

void ParticleSystem::Simulate(float deltaTime) {
    // Zero, negative and NaN steps change nothing, so a system on game time freezes while that
    // time stands still.
    if (!(deltaTime > 0)) return;
    for (Particle& p : particles_) {
        p.age += deltaTime;
        p.position += Vector3{p.velocity.x * deltaTime, p.velocity.y * deltaTime, 0};
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age + kEpsilon >= p.lifetime; });

    double remaining = deltaTime;
    double duration = std::max(0.0f, main.duration);
    // A long step is split at cycle ends: with duration 1, time 0.75 and a step of 0.5, it emits
    // for 0.75 to 1, then for 0 to 0.25.
    while (emitting_ && remaining > 0) {
        double end = std::min(time_ + remaining, duration);
        EmitBetween(time_, end);
        remaining -= end - time_;
        time_ = end;
        if (time_ + kEpsilon >= duration) {
            // A cycle of no length must stop here even when looping, because remaining would never
            // shrink.
            if (!main.loop || duration <= 0) {
                emitting_ = false;
            } else {
                time_ = 0;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::StepAll() {
    std::vector<ParticleSystem*> copy = Systems();
    for (ParticleSystem* s : copy) {
        // The pointer is looked up before it is used, so a system that left the list during this
        // walk is skipped.
        if (std::find(Systems().begin(), Systems().end(), s) == Systems().end()) continue;
        s->Simulate(s->main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

void ParticleSystem::Submit(DrawList& list, const View& view) {
    int layer = SortingLayer::ValueOf(sortingLayer);
    float ppu = view.PixelsPerUnit();
    for (const Particle& p : particles_) {
        DrawItem item;
        item.kind = DrawItem::Kind::Panel;
        item.layer = layer;
        item.order = sortingOrder;
        item.color = p.color;
        // Alpha falls linearly with age: at 1 second of a 4 second life, 0.75 of it is left.
        if (fadeOut && p.lifetime > 0) item.color.a *= Mathf::Clamp01(1 - p.age / p.lifetime);
        if (item.color.a <= 0) continue;
        Vector2 c = view.WorldToScreen(p.position.XY());
        // Half the side in pixels: size 0.5 at 40 pixels per unit reaches 10 pixels each way from
        // the centre.
        float h = p.size * ppu / 2;
        item.quad = {{{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}}};
        list.Add(std::move(item));
    }
}

void ParticleSystem::OnEnable() {
    auto& list = Systems();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    RenderSystem::Register(this);
    // Children are left out, as each enabled system runs its own OnEnable and follows its own
    // playOnAwake.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    std::erase(Systems(), this);
    RenderSystem::Unregister(this);
    Stop(false, StopBehavior::StopEmittingAndClear);
    // Stop leaves the clock alone, so it is reset here for Time() to read 0.
    time_ = 0;
}

}  // namespace lf
