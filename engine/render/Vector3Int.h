#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace lf {

// A cell address on a grid (tile maps and the physics grid): whole numbers, z usually 0.
struct Vector3Int {
    int x = 0, y = 0, z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr auto operator<=>(const Vector3Int&) const = default;
};

}  // namespace lf

// Cells key hash maps (seat tables, plans).
template <>
struct std::hash<lf::Vector3Int> {
    std::size_t operator()(const lf::Vector3Int& c) const noexcept {
        std::size_t h = std::hash<int>()(c.x);
        h = h * 1000003u ^ std::hash<int>()(c.y);
        return h * 1000003u ^ std::hash<int>()(c.z);
    }
};
