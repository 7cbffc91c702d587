#pragma once

#include "engine/core/Component.h"

namespace lf {

// Clips the children to this object's rectangle (drawing and pointer hits); needs no graphic.
class RectMask2D : public Component {};

}  // namespace lf
