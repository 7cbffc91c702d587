#include "battle/board/PathTrail.h"

void PathTrail::Round(const std::vector<Vector4List::Point>& points) {
    lastPath_ = points;
}
