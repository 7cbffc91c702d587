#pragma once

#include "monetisation/ads/ADButtonBase.h"

// A video button for a tower's star-up, with nothing of its own: no window places it yet.
class ADButtonTowerUpStar : public ADButtonBase {};
