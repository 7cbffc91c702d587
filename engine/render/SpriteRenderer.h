#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace lf {

// Draws a sprite at its object's transform in the world pass: tinted by `Color`, mirrored by the flips,
// ordered by sorting layer, then sorting order. Without a sprite it draws nothing.
class SpriteRenderer : public Component, public Drawable {
  public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other);

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool Grey() const { return grey_; }
    void SetGrey(bool grey) { grey_ = grey; }

    // The sprite's world rectangle corners (top-left, top-right, bottom-right, bottom-left).
    void WorldCorners(Vector3 out[4]) const;

    void Submit(DrawList& list, const View& view) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    bool grey_ = false;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace lf
