#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lf {

// An outline around the texts of its object, `effectDistance` canvas units wide.
class Outline : public Component {
  public:
    Color EffectColor() const { return color_; }
    void SetEffectColor(Color c) { color_ = c; }
    Vector2 EffectDistance() const { return distance_; }
    void SetEffectDistance(Vector2 d) { distance_ = d; }

  private:
    Color color_{0, 0, 0, 0.5f};
    Vector2 distance_{1, -1};
};

}  // namespace lf
