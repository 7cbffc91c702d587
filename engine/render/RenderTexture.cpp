/*
 * Holds one texture and one sprite that covers it for the object's whole life. The constructor
 * makes both, Store puts each new frame into the same texture, and PixelAt reads it back. Read
 * logs a size out of range before it builds the object; the constructor corrects one silently.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace lf {
namespace {

constexpr int kMaxSize = 4096;

bool ValidSize(int v) {
    return v >= 1 && v <= kMaxSize;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, std::string name) : sprite_(std::make_shared<Sprite>()) {
    width = ValidSize(width) ? width : 256;
    height = ValidSize(height) ? height : 256;
    // The buffer starts as zeros, so PixelAt gives 0 everywhere until the first Store.
    texture_ = std::make_shared<Texture>(width, height,
                                         std::vector<uint8_t>(static_cast<size_t>(width) * height * 4));
    sprite_->name = name.empty() ? "RenderTexture" : std::move(name);
    sprite_->texture = texture_;
    sprite_->textureRect = {0, 0, static_cast<float>(texture_->width), static_cast<float>(texture_->height)};
    sprite_->size = {static_cast<float>(texture_->width), static_cast<float>(texture_->height)};
}

uint32_t RenderTexture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    // Four bytes a pixel, row after row: at width 256, (3, 2) starts at byte (2 * 256 + 3) * 4 =
    // 2060.
    const uint8_t* p = texture_->Pixels() + (static_cast<size_t>(y) * Width() + x) * 4;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void RenderTexture::Store(const std::vector<uint8_t>& rgba) {
    // A frame of another size is dropped whole and not counted.
    if (rgba.size() != static_cast<size_t>(Width()) * Height() * 4) return;
    texture_->Store(rgba);
    ++frames_;
}

RenderTexture RenderTexture::Read(const JsonReader& reader) {
    int w = reader.Int("width", 256, JsonReader::Need::Required);
    int h = reader.Int("height", 256, JsonReader::Need::Required);
    if (!ValidSize(w) || !ValidSize(h)) {
        reader.Problem("render texture sizes must be 1 to 4096; 256 used");
        w = ValidSize(w) ? w : 256;
        h = ValidSize(h) ? h : 256;
    }
    return RenderTexture(w, h, reader.AssetName());
}

}  // namespace lf
