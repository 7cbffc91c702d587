#pragma once

namespace lanternfield {

// Registers the monetisation layer's answers to the core's hooks (GameHooks): the shop's record of the
// place that sent the player to it, the worn skin's effects, figure and attack bonus, and the reward
// rolls and texts. The purchase grant (GameHooks::GrantProduct) comes with the grant table. Called once
// by the program and by the test fixtures.
void RegisterMonetisationHooks();

}  // namespace lanternfield
