#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

// Pixels in memory, RGBA with 8 bits a channel, rows top to bottom.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// A picture to draw: a rectangle of a texture, or only a name when the game has no art file for it (then
// backends draw a shape in a colour taken from the name, carrying the name).
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;  // none without an art file
    Rect textureRect;                        // the pixels used, when there is a texture
    Vector2 size{100, 100};                  // size in pixels (the native size)
    Vector2 pivot{0.5f, 0.5f};               // 0..1 within the size
    float pixelsPerUnit = 100;
    // The nine-slice border in pixels: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};

    Vector2 WorldSize() const { return size / pixelsPerUnit; }
};

// A colour derived from a name, stable across runs: what a sprite without art is drawn in.
Color ColorFromName(const std::string& name);

}  // namespace lf
