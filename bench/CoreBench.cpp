// The cost of one frame of the engine's core: many components with an Update, and many routines
// waiting on game time.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace lf {
namespace {

class Spinner : public Component {
  public:
    float angle = 0;

  protected:
    void Update() override { angle += 1.5f; }
};

void BM_Frame10kUpdates(benchmark::State& state) {
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        GameObject::Create("spinner")->AddComponent<Spinner>();
    Engine::Step(0.02);  // Start runs in the first frame
    for (auto _ : state)
        Engine::Step(0.02);
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Reset();
}
BENCHMARK(BM_Frame10kUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Waiter : public Component {
  public:
    int ticks = 0;
    Routine Tick(double period) {
        for (;;) {
            co_await WaitForSeconds{period};
            ++ticks;
        }
    }
};

void BM_Frame10kRoutinesOnGameTime(benchmark::State& state) {
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* w = GameObject::Create("waiter")->AddComponent<Waiter>();
        // Periods from 0.1 s to 1.1 s: every frame some routines wake and wait again.
        w->StartCoroutine(w->Tick(0.1 + (i % 50) * 0.02));
    }
    for (auto _ : state)
        Engine::Step(0.02);
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Reset();
}
BENCHMARK(BM_Frame10kRoutinesOnGameTime)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lf
