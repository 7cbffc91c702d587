#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

// A disc-shaped image: a fan of `segements` slices around the rectangle's centre, of which the first
// fillPercent are drawn (anticlockwise from the right). The mesh is rebuilt from the rectangle, pivot,
// sprite and colour whenever it is asked for.
class CircleImage : public lf::Image {
  public:
    struct Vertex {
        lf::Vector2 position;  // local, relative to the pivot
        lf::Vector2 uv;
        lf::Color color;
    };
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<int> indices;  // three per triangle
        int TriangleCount() const { return static_cast<int>(indices.size()) / 3; }
    };

    int segements = 40;
    float fillPercent = 1;

    // The disc's mesh for the current rectangle: the centre vertex first, then the outer ones.
    Mesh BuildMesh() const;

    CircleImage() = default;
    CircleImage(const CircleImage& other) = default;
};
