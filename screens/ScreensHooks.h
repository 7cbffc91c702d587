#pragma once

namespace lanternfield {

// Registers the menu screens' answers to the core's hooks (GameHooks): showing the main panel when the
// menu's window manager starts, the tip's jump to the shop's diamond offers, and the counters' roll to a
// changed balance (RefreshMenuResource). Called once by the
// program and by the test fixtures.
void RegisterScreensHooks();

}  // namespace lanternfield
