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
//
// A PNG's size comes from its header, and its pixels are decoded when something first reads them (a
// backend's draw, a test), since a battle loads far more art than it draws, and the headless runner none.
// A picture whose header is broken fails at loading; one whose pixels are broken is logged when first
// read and drawn as the shape it would be without art. Strict loads (the content checker) decode every
// picture at once, so that each broken one is reported.
class SpriteFiles {
  public:
    static std::shared_ptr<Sprite> LoadSprite(AssetRequest& request);
    static std::shared_ptr<SpriteAtlas> LoadAtlas(AssetRequest& request);

    // The picture of a load, as the request's mode wants it: decoded when first read, or at once while
    // strict. None with `error` set when it cannot be used (its later failures name the request's asset).
    static std::shared_ptr<const Texture> ReadPicture(const AssetRequest& request,
                                                      const std::filesystem::path& path, std::string& error);
    // Decodes a picture file (PNG, or any format SDL2_image reads) into RGBA pixels now; none with `error`
    // set when it cannot.
    static std::shared_ptr<const Texture> DecodePicture(const std::filesystem::path& path,
                                                        std::string& error);
    // A PNG's width and height from its header (signature and IHDR chunk, checked to the CRC) without
    // decoding it; false when the file is no sound PNG header.
    static bool ReadPngSize(const std::filesystem::path& path, int& width, int& height);
};

}  // namespace lf
