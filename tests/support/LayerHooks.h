#pragma once

namespace lf::test {

// Clears every hook and registers every layer's hooks as the program does (foundation/events/GameHooks.h).
// EngineTest calls it in every SetUp, so what a test does to a hook stays in that test.
void RegisterLayerHooks();

}  // namespace lf::test
