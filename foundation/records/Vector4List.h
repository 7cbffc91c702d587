#pragma once

#include <array>
#include <vector>

namespace lf {
class JsonReader;
}

// One enemy path: points in walking order. x, y, z are a world position; w = 1 marks a point after which
// the path jumps (a teleport entrance; the next point is the exit).
class Vector4List {
  public:
    static Vector4List Read(const lf::JsonReader& reader);

    using Point = std::array<float, 4>;

    Vector4List() = default;
    explicit Vector4List(std::vector<Point> points) : PointArray(std::move(points)) {}

    std::vector<Point> PointArray;
};
