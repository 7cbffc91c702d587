#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/render/Sprite.h"

namespace lf {

// Pixels a camera draws into instead of the screen (Camera::SetTargetTexture), shown on the interface
// through an Image whose sprite is AsSprite(). Each frame with a backend, before the screen is drawn,
// every enabled camera with a target draws the world drawables of its culling mask through its own view
// (the texture's size) with the software rasteriser, cleared to its background colour; canvases are not
// drawn into textures. The texture and sprite objects stay the same, so an image keeps showing the latest
// frame. A configuration asset: {"width": 256, "height": 256} (sizes from 1 to 4096; others are logged
// and read as 256).
class RenderTexture {
  public:
    RenderTexture(int width = 256, int height = 256, std::string name = "");

    int Width() const { return texture_->width; }
    int Height() const { return texture_->height; }
    const std::string& Name() const { return sprite_->name; }
    std::shared_ptr<const Texture> GetTexture() const { return texture_; }
    // A sprite over the whole texture, 100 pixels a unit.
    std::shared_ptr<const Sprite> AsSprite() const { return sprite_; }
    // Frames drawn into it so far.
    int FramesRendered() const { return frames_; }
    // The pixel at (x, y) as 0xRRGGBBAA; 0 outside.
    uint32_t PixelAt(int x, int y) const;

    // Replaces the pixels with a frame of this size (the frame renderer calls it).
    void Store(const std::vector<uint8_t>& rgba);

    static RenderTexture Read(const JsonReader& reader);

  private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Sprite> sprite_;
    int frames_ = 0;
};

}  // namespace lf
