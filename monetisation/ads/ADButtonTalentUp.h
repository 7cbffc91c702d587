#pragma once

#include "monetisation/ads/ADButtonBase.h"

// A video button for a talent's level-up, with nothing of its own: no window places it yet.
class ADButtonTalentUp : public ADButtonBase {};
