#pragma once

#include <optional>
#include <string_view>

#include "engine/tween/Ease.h"

namespace lf {

// The easing formulas. Evaluate maps t in [0, 1] to the eased fraction (0 at 0, 1 at 1; Back and Elastic
// overshoot in between).
class Easing {
  public:
    static float Evaluate(Ease ease, float t);
    // An ease by its name ("OutQuad"); none for an unknown name.
    static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace lf
