#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace lf {

// What a tile map cell shows: an asset shared by every cell that uses it.
struct Tile {
    std::string name;
    std::shared_ptr<const Sprite> sprite;  // none: drawn as a shape coloured from the name
    Color color = Color::White();
};

}  // namespace lf
