/*
 * Keeps each sprite as a shared const object under its own name; replacing one leaves earlier
 * holders theirs.
 */
#include "engine/assets/SpriteAtlas.h"

namespace lf {

void SpriteAtlas::Add(Sprite sprite) {
    // Copied out before the sprite is moved from.
    std::string key = sprite.name;
    sprites_.Set(key, std::make_shared<const Sprite>(std::move(sprite)));
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto* found = sprites_.Find(std::string(name));
    return found ? *found : nullptr;
}

}  // namespace lf
