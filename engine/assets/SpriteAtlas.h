#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/containers/OrderedDictionary.h"
#include "engine/render/Sprite.h"

namespace lf {

// Sprites by name, as one atlas asset holds them (in the order they were added).
class SpriteAtlas {
  public:
    explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // Adds a sprite, replacing one of the same name.
    void Add(Sprite sprite);
    // The sprite of that name; none when the atlas has no such sprite.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    bool Contains(std::string_view name) const { return GetSprite(name) != nullptr; }
    int SpriteCount() const { return sprites_.Count(); }
    std::vector<std::string> SpriteNames() const { return sprites_.Keys(); }

  private:
    std::string name_;
    OrderedDictionary<std::string, std::shared_ptr<const Sprite>> sprites_;
};

}  // namespace lf
