#pragma once

#include "foundation/bridge/PurchaseToken.h"

// What each store product gives the profile on the device (the bridge's grant table, reached through
// GameHooks::GrantProduct; the bridge writes the profile once after it). Currency and props go through
// Helper with the product's method text, so they are reported to analytics; amounts read from the tuning
// asset are cut towards zero. Heroes are unlocked without a write of their own.
class PurchaseGrant {
  public:
    static void Grant(PurchaseToken token);
};
