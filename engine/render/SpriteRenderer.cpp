/*
 * Draws one sprite as a quad. While enabled it stands in the render system's list, whose Collect
 * calls Submit; that takes the corners from WorldCorners, maps them through the view and adds one
 * item to the draw list.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"

namespace lf {

// Drawable's copy takes no list slot, so the new renderer is drawn only once its own OnEnable
// registers it.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Component(other),
      Drawable(other),
      sprite_(other.sprite_),
      color_(other.color_),
      flipX_(other.flipX_),
      flipY_(other.flipY_),
      grey_(other.grey_),
      sortingLayer_(other.sortingLayer_),
      sortingOrder_(other.sortingOrder_) {}

void SpriteRenderer::OnEnable() {
    RenderSystem::Register(this);
}
void SpriteRenderer::OnDisable() {
    RenderSystem::Unregister(this);
}

void SpriteRenderer::WorldCorners(Vector3 out[4]) const {
    Vector2 size = sprite_ ? sprite_->WorldSize() : Vector2{1, 1};
    Vector2 pivot = sprite_ ? sprite_->pivot : Vector2{0.5f, 0.5f};
    // The pivot lands on the object's origin: a width of 2 with pivot x 0.25 runs from -0.5 to
    // 1.5.
    float left = -pivot.x * size.x, right = left + size.x;
    float bottom = -pivot.y * size.y, top = bottom + size.y;
    // Swapping the edges mirrors the picture within the same rectangle, even with an off-centre
    // pivot; out[0] stays the picture's own top-left.
    if (flipX_) std::swap(left, right);
    if (flipY_) std::swap(top, bottom);
    const Transform& t = GetTransform();
    out[0] = t.TransformPoint({left, top, 0});
    out[1] = t.TransformPoint({right, top, 0});
    out[2] = t.TransformPoint({right, bottom, 0});
    out[3] = t.TransformPoint({left, bottom, 0});
}

void SpriteRenderer::Submit(DrawList& list, const View& view) {
    if (!sprite_) return;
    Vector3 corners[4];
    WorldCorners(corners);
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.layer = SortingLayer::ValueOf(sortingLayer_);
    item.order = sortingOrder_;
    for (int i = 0; i < 4; ++i)
        item.quad.corners[i] = view.WorldToScreen(corners[i].XY());
    item.sprite = sprite_;
    item.color = color_;
    item.label = sprite_->name;
    item.grey = grey_;
    list.Add(std::move(item));
}

}  // namespace lf
