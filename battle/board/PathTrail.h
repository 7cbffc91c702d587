#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "foundation/records/Vector4List.h"

// The path trail of a round: a light that runs along the enemies' first path at the start of each
// round. A component of the battle controller's object; the wave spawner starts it.
class PathTrail : public lf::Component {
  public:
    PathTrail() = default;
    PathTrail(const PathTrail& other) : lf::Component(other) {}

    // Runs the trail along `points` (tile cells as world positions).
    void Round(const std::vector<Vector4List::Point>& points);
    // The path of the last run.
    const std::vector<Vector4List::Point>& LastPath() const { return lastPath_; }

  private:
    std::vector<Vector4List::Point> lastPath_;
};
