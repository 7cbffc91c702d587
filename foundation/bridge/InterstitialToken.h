#pragma once

// The page that asks for an interstitial; sent to the native side as its number in decimal text.
enum class InterstitialToken { none = 0, success = 1, failed = 2 };
