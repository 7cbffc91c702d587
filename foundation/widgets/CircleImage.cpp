/*
 * Builds a disc on demand as a triangle fan: the rectangle and pivot give the centre and radius,
 * the sprite gives the texture area, and one pass over the rim points combines them. Nothing is
 * cached here, so each call reflects the current state.
 */
#include "foundation/widgets/CircleImage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

using namespace lf;

CircleImage::Mesh CircleImage::BuildMesh() const {
    Mesh mesh;
    const RectTransform* rt = GetRectTransform();
    Vector2 size = rt ? rt->Size() : Vector2{};
    Vector2 pivot = rt ? rt->Pivot() : Vector2{0.5f, 0.5f};
    float w = size.x, h = size.y;
    float radius = std::min(w, h) * 0.5f;
    // Moves the centre from the pivot to the rectangle's middle: width 100 with pivot x 0 gives
    // 50.
    Vector2 offset{w * (0.5f - pivot.x), h * (0.5f - pivot.y)};

    // The sprite's outer texture rectangle (left, bottom, right, top); all zero without a sprite.
    float left = 0, bottom = 0, right = 0, top = 0;
    if (const auto& sprite = GetSprite()) {
        right = top = 1;
        if (sprite->texture && sprite->texture->width > 0 && sprite->texture->height > 0) {
            float tw = static_cast<float>(sprite->texture->width),
                  th = static_cast<float>(sprite->texture->height);
            left = sprite->textureRect.x / tw;
            bottom = sprite->textureRect.y / th;
            right = (sprite->textureRect.x + sprite->textureRect.width) / tw;
            top = (sprite->textureRect.y + sprite->textureRect.height) / th;
        }
    }
    Vector2 uvCentre{(left + right) * 0.5f, (bottom + top) * 0.5f};
    // A zero-sized side would divide by zero, so its scale becomes 0.
    Vector2 uvScale{w != 0 ? (right - left) / w : 0, h != 0 ? (top - bottom) / h : 0};
    Color color = GetColor();

    mesh.vertices.push_back({offset, uvCentre, color});
    int count = static_cast<int>(fillPercent * static_cast<float>(segements));
    for (int k = 0; k < count; ++k) {
        float angle = static_cast<float>(k) * 2 * Mathf::PI / static_cast<float>(segements);
        Vector2 p{radius * std::cos(angle), radius * std::sin(angle)};
        mesh.vertices.push_back({p + offset, Vector2{uvScale.x * p.x, uvScale.y * p.y} + uvCentre, color});
    }
    // Slice k joins rim points k and k + 1 through centre vertex 0, so 40 points give 39 triangles
    // here.
    for (int k = 1; k < count; ++k)
        mesh.indices.insert(mesh.indices.end(), {k, 0, k + 1});
    // A full disc also needs the slice from the last rim point back to the first.
    if (fillPercent == 1 && count > 0) mesh.indices.insert(mesh.indices.end(), {count, 0, 1});
    return mesh;
}
