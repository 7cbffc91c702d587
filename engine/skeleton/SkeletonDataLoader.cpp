/*
 * Loads a skeleton from a JSON file and attaches an optional picture to it. Register hands Load to
 * the asset store; Load then finds, reads and parses the JSON before looking for a PNG, so a
 * picture without usable JSON gives no asset.
 */
#include "engine/skeleton/SkeletonDataLoader.h"

#include <nlohmann/json.hpp>
#include "engine/assets/AssetStore.h"
#include "engine/assets/SpriteFiles.h"

namespace lf {

void SkeletonDataLoader::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    AssetStore::RegisterLoader<SkeletonData>(&SkeletonDataLoader::Load);
}

std::shared_ptr<SkeletonData> SkeletonDataLoader::Load(AssetRequest& request) {
    auto path = request.FindFile({".json"});
    if (!path) return nullptr;
    auto text = request.ReadFile(*path);
    if (!text) return nullptr;
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw, which
    // the next check catches.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        request.Fail("malformed JSON");
        return nullptr;
    }
    auto data = SkeletonData::FromJson(json, request.Name());
    if (auto picturePath = data ? request.FindFile({".png"}) : std::nullopt) {
        // The picture is optional art: one that cannot be decoded is logged and the figure stays a shape.
        std::string error;
        if (auto texture = SpriteFiles::ReadPicture(request, *picturePath, error)) {
            Sprite sprite;
            sprite.name = data->name;
            sprite.size = {static_cast<float>(texture->width), static_cast<float>(texture->height)};
            sprite.textureRect = {0, 0, sprite.size.x, sprite.size.y};
            // Moved last because the size above is read from the texture.
            sprite.texture = std::move(texture);
            data->picture = std::make_shared<const Sprite>(std::move(sprite));
        } else {
            // Only the picture is lost here; the data is still returned.
            request.Fail("cannot decode " + picturePath->filename().string() + ": " + error);
        }
    }
    return data;
}

}  // namespace lf
