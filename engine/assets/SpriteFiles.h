#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/render/Sprite.h"

namespace lf {

// The loaders of sprites and atlases. Art is optional, so a sprite may exist without a picture: then it
// has a name and a size and backends draw it as a shape. Such a sprite exists only where the content
// declares it; a name that nothing declares is a miss, so typing errors in names still show.
//
// Sprite <name> of a bundle:
//   <name>.png           the picture; the sprite's size is the picture's unless the declaration says
//   <name>.sprite.json   a declaration (optional with a picture, required without):
//                        {"size": [w, h], "pivot": [x, y], "border": [l, b, r, t], "pixelsPerUnit": 100,
//                         "rect": [x, y, w, h]}  (rect: the part of the picture used)
// Atlas <name> of a bundle, from either or both of:
//   <name>.atlas.json    {"texture": "Sheet.png", "pixelsPerUnit": 100, "names": ["a", "c"],
//                         "sprites": [{"name": "b", "rect": [x, y, w, h], "file": "b.png", "size": [w, h],
//                         "pivot": [x, y], "border": [l, b, r, t]}]}: "names" declares shapes of the default
//                         size; in "sprites" one with a rect is cut from the sheet, one with a file
//                         (relative to the bundle folder) takes that picture, the others are shapes
//   <name>/              a folder of pictures (*.png) and declarations (*.sprite.json), a sprite each,
//                         which add to or give pictures to the sprites of the listing
// Rects are in pixels of the picture, x from the left and y from the top, as Texture rows are stored.
// A picture that cannot be decoded is logged; a declared sprite then stays a shape.
class SpriteFiles {
  public:
    static std::shared_ptr<Sprite> LoadSprite(AssetRequest& request);
    static std::shared_ptr<SpriteAtlas> LoadAtlas(AssetRequest& request);

    // Decodes a picture file (PNG, or any format SDL2_image reads) into RGBA pixels; none with `error` set
    // when it cannot.
    static std::shared_ptr<const Texture> ReadPicture(const std::filesystem::path& path, std::string& error);
};

}  // namespace lf
