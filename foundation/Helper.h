#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/SpriteAtlas.h"

// Static game helpers. This holds only the atlas cache that the asset loader's atlas answers use; the
// rest of the helpers come with the interface helpers.
class Helper {
  public:
    // "ABAtlas/", the bundle folder of atlases.
    static constexpr const char* atlasFolder = "ABAtlas/";

    // The atlas `atlasName` of the bundle "ABAtlas/" + name: from the cache, else loaded and kept when
    // found. A missing atlas is logged, not kept (asked for again next time) and gives none.
    static std::shared_ptr<lf::SpriteAtlas> GetSpriteAtlas(const std::string& atlasName);
    static std::shared_ptr<lf::SpriteAtlas> GetAtlas(const std::string& atlasName) {
        return GetSpriteAtlas(atlasName);
    }
    // Empties the cache.
    static void AtlasInit();

  private:
    static std::map<std::string, std::shared_ptr<lf::SpriteAtlas>>& atlasDict();
};
