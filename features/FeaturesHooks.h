#pragma once

namespace lanternfield {

// Registers the side features' answers to the core's hooks (GameHooks): start-up's daily tasks and
// daily counters, and the farm's tower unlock recount and open slots. Called once by the program and by the test fixtures.
void RegisterFeaturesHooks();

}  // namespace lanternfield
