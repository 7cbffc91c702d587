#pragma once

namespace lanternfield {

// Registers the side features' answers to the core's hooks (GameHooks): start-up's daily tasks and
// daily counters. Called once by the program and by the test fixtures.
void RegisterFeaturesHooks();

}  // namespace lanternfield
