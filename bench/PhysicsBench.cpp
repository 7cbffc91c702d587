// One physics step with its trigger notices per frame on a battle board, measured for our grid physics
// and for Box2D 2.4 doing the same work (sensors and a contact listener), side by side.
//
// The board is 8 x 11 cells. Units walk a winding road (part of it off the board at the cave mouth),
// projectiles fly straight from towers towards random points and leave the board, towers hold range
// triggers of radius 2. Layers: units meet towers and projectiles; nothing else meets.
//   heavy: 200 units, 200 projectiles, 40 towers      light: 80 units, 30 projectiles, 60 towers
// Each Box2D run also reports how many times slower it was than ours on the same board ("x_ours").
// The time is taken by hand around the work each layer does per frame (placing its bodies, one step with
// its notices); the shared motion both are fed (Board::Advance) runs outside it, the same for both.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchFigures.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/Physics2D.h"

namespace lf {
namespace {

constexpr float kDt = 0.02f;
constexpr int kUnitLayer = 8, kBulletLayer = 9, kTowerLayer = 10;
constexpr float kUnitRadius = 0.3f, kBulletRadius = 0.15f, kRange = 2.0f;

struct BoardSize {
    const char* name;
    int units, bullets, towers;
};
constexpr BoardSize kHeavy{"heavy", 200, 200, 40};
constexpr BoardSize kLight{"light", 80, 30, 60};

// The shared motion: both physics layers are fed the same positions every frame.
class Board {
  public:
    explicit Board(const BoardSize& size) : rng_(1234) {
        const Vector2 road[] = {{-2, 1.5f}, {7, 1.5f}, {7, 4.5f},  {1, 4.5f},
                                {1, 7.5f},  {7, 7.5f}, {7, 10.5f}, {9, 10.5f}};
        for (size_t i = 0; i + 1 < std::size(road); ++i) {
            legs_.push_back({road[i], road[i + 1], length_});
            length_ += Vector2::Distance(road[i], road[i + 1]);
        }
        std::vector<Vector2> seats;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 8; ++x)
                if (y % 3 != 1) seats.push_back({x + 0.5f, y + 0.5f});
        std::shuffle(seats.begin(), seats.end(), rng_);
        for (int i = 0; i < size.towers; ++i)
            towers.push_back(seats[static_cast<size_t>(i) % seats.size()]);
        for (int i = 0; i < size.units; ++i)
            progress_.push_back(length_ * i / size.units);
        units.resize(progress_.size());
        bullets.resize(size.bullets);
        flights_.resize(size.bullets);
        for (size_t i = 0; i < flights_.size(); ++i)
            Launch(i, static_cast<float>(i) / size.bullets * 1.5f);
        Advance(0);
    }

    void Advance(float dt) {
        for (size_t i = 0; i < progress_.size(); ++i) {
            progress_[i] = std::fmod(progress_[i] + dt * 1.2f, length_);
            units[i] = OnRoad(progress_[i]);
        }
        for (size_t i = 0; i < flights_.size(); ++i) {
            Flight& f = flights_[i];
            f.age += dt;
            Vector2 p = f.from + f.dir * (6.0f * f.age);
            if (p.x < -3 || p.x > 11 || p.y < -3 || p.y > 14) Launch(i, 0);
            bullets[i] = flights_[i].from + flights_[i].dir * (6.0f * flights_[i].age);
        }
    }

    std::vector<Vector2> towers, units, bullets;

  private:
    struct Leg {
        Vector2 a, b;
        float start;
    };
    struct Flight {
        Vector2 from, dir;
        float age;
    };

    Vector2 OnRoad(float s) const {
        for (const Leg& leg : legs_) {
            float len = Vector2::Distance(leg.a, leg.b);
            if (s <= leg.start + len) return Vector2::Lerp(leg.a, leg.b, (s - leg.start) / len);
        }
        return legs_.back().b;
    }
    void Launch(size_t i, float age) {
        std::uniform_real_distribution<float> x(0, 8), y(0, 11);
        Vector2 from = towers.empty() ? Vector2{4, 5} : towers[rng_() % towers.size()];
        Vector2 to{x(rng_), y(rng_)};
        Vector2 dir = (to - from).Normalized();
        if (dir.SqrMagnitude() == 0) dir = {1, 0};
        flights_[i] = {from, dir, age};
    }

    std::mt19937 rng_;
    std::vector<Leg> legs_;
    float length_ = 0;
    std::vector<float> progress_;
    std::vector<Flight> flights_;
};

// Seconds per step of our layer on each board ("physics/heavy"), for the ratios the Box2D runs and the
// battle frame report.
double& OursPerStep(const std::string& board) {
    return BenchFigures()["physics/" + board];
}

class CountingListener : public Component, public ITriggerListener {
  public:
    explicit CountingListener(long* count) : count_(count) {}
    void OnTriggerEnter2D(Collider2D*) override { ++*count_; }
    void OnTriggerExit2D(Collider2D*) override { ++*count_; }

  private:
    long* count_;
};

void BM_PhysicsOurs(benchmark::State& state, BoardSize size) {
    Engine::Reset();
    Physics2D::SetGrid({-2, -2, 12, 15}, 1);
    for (auto [a, b] : {std::pair{kUnitLayer, kUnitLayer},
                        {kBulletLayer, kBulletLayer},
                        {kTowerLayer, kTowerLayer},
                        {kBulletLayer, kTowerLayer}})
        Physics2D::IgnoreLayerCollision(a, b);
    Board board(size);
    long notices = 0;
    auto make = [&](const char* name, Vector2 at, float radius, int layer, bool trigger, bool listens) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->GetTransform().SetPosition(at);
        go->AddComponent<CircleCollider2D>(radius)->SetTrigger(trigger);
        if (listens) go->AddComponent<CountingListener>(&notices);
        return &go->GetTransform();
    };
    for (Vector2 p : board.towers)
        make("tower", p, kRange, kTowerLayer, true, true);
    std::vector<Transform*> units, bullets;
    for (Vector2 p : board.units)
        units.push_back(make("unit", p, kUnitRadius, kUnitLayer, false, false));
    for (Vector2 p : board.bullets)
        bullets.push_back(make("bullet", p, kBulletRadius, kBulletLayer, true, true));
    Physics2D::Simulate();
    notices = 0;
    double seconds = 0;
    for (auto _ : state) {
        board.Advance(kDt);
        auto begin = std::chrono::steady_clock::now();
        for (size_t i = 0; i < units.size(); ++i)
            units[i]->SetPosition(board.units[i]);
        for (size_t i = 0; i < bullets.size(); ++i)
            bullets[i]->SetPosition(board.bullets[i]);
        Physics2D::Simulate();
        double step = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(step);
        seconds += step;
    }
    OursPerStep(size.name) = seconds / static_cast<double>(state.iterations());
    state.counters["notices_per_step"] =
        static_cast<double>(notices) / static_cast<double>(state.iterations());
    state.counters["pairs"] = Physics2D::ContactCount();
    Engine::Reset();
}

class Box2DListener : public b2ContactListener {
  public:
    long count = 0;
    void BeginContact(b2Contact*) override { ++count; }
    void EndContact(b2Contact*) override { ++count; }
};

void BM_PhysicsBox2D(benchmark::State& state, BoardSize size) {
    Board board(size);
    auto world = std::make_unique<b2World>(b2Vec2(0, 0));
    Box2DListener listener;
    world->SetContactListener(&listener);
    auto category = [](int layer) { return static_cast<uint16>(1u << (layer - kUnitLayer)); };
    auto make = [&](Vector2 at, float radius, int layer, bool sensor, b2BodyType type, uint16 meets) {
        b2BodyDef def;
        def.type = type;
        def.position.Set(at.x, at.y);
        def.gravityScale = 0;
        def.fixedRotation = true;
        def.allowSleep = false;  // bodies placed by hand never wake again by themselves
        b2Body* body = world->CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = radius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.isSensor = sensor;
        fixture.filter.categoryBits = category(layer);
        fixture.filter.maskBits = meets;
        body->CreateFixture(&fixture);
        return body;
    };
    uint16 unitBit = category(kUnitLayer), bulletBit = category(kBulletLayer),
           towerBit = category(kTowerLayer);
    // Units and projectiles move, so they are dynamic bodies placed each step (Box2D pairs a sensor with a
    // static body only when the other side is dynamic).
    for (Vector2 p : board.towers)
        make(p, kRange, kTowerLayer, true, b2_staticBody, unitBit);
    std::vector<b2Body*> units, bullets;
    for (Vector2 p : board.units)
        units.push_back(make(p, kUnitRadius, kUnitLayer, false, b2_dynamicBody, towerBit | bulletBit));
    for (Vector2 p : board.bullets)
        bullets.push_back(make(p, kBulletRadius, kBulletLayer, true, b2_dynamicBody, unitBit));
    world->Step(kDt, 8, 3);
    listener.count = 0;
    double seconds = 0;
    for (auto _ : state) {
        board.Advance(kDt);
        auto begin = std::chrono::steady_clock::now();
        for (size_t i = 0; i < units.size(); ++i)
            units[i]->SetTransform({board.units[i].x, board.units[i].y}, 0);
        for (size_t i = 0; i < bullets.size(); ++i)
            bullets[i]->SetTransform({board.bullets[i].x, board.bullets[i].y}, 0);
        world->Step(kDt, 8, 3);
        double step = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(step);
        seconds += step;
    }
    double perStep = seconds / static_cast<double>(state.iterations());
    BenchFigures()["box2d/" + std::string(size.name)] = perStep;
    state.counters["notices_per_step"] =
        static_cast<double>(listener.count) / static_cast<double>(state.iterations());
    state.counters["pairs"] = world->GetContactCount();
    if (const double ours = OursPerStep(size.name); ours > 0) state.counters["x_ours"] = perStep / ours;
}

BENCHMARK_CAPTURE(BM_PhysicsOurs, heavy, kHeavy)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PhysicsBox2D, heavy, kHeavy)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PhysicsOurs, light, kLight)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PhysicsBox2D, light, kLight)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lf
