#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/SpriteAtlas.h"
#include "engine/render/Sprite.h"

namespace lf {

// On-demand atlases. Content refers to sprites by atlas tag and sprite name; the first time a tag is
// needed the engine asks the game for that atlas ("atlas X was asked for"), and what the game delivers is
// bound to the tag until the engine resets (or Unbind). The game answers through a handler it subscribes
// (the asset loader, which knows where atlases live). Each request is answered once: the first delivery
// counts, later ones are ignored with a warning; a delivery of none binds nothing. With no handler
// subscribed a request is answered with none at once, with a warning.
class AtlasRequests {
  public:
    using Deliver = std::function<void(std::shared_ptr<const SpriteAtlas> atlas)>;
    using Handler = std::function<void(const std::string& tag, Deliver deliver)>;

    // Returns an id for Unsubscribe. Handlers are cleared at Engine::Reset.
    static int Subscribe(Handler handler);
    static void Unsubscribe(int id);

    // The atlas of a tag: given to `done` at once when it is bound, else when the handlers deliver it.
    static void Request(const std::string& tag, std::function<void(std::shared_ptr<const SpriteAtlas>)> done);
    // The atlas of a tag if it is bound by the time this returns (handlers that answer at once).
    static std::shared_ptr<const SpriteAtlas> Require(const std::string& tag);
    // A sprite of the atlas of a tag (asked for when the tag is not bound yet); none when either is missing.
    static std::shared_ptr<const Sprite> GetSprite(const std::string& tag, std::string_view spriteName);

    static std::shared_ptr<const SpriteAtlas> Bound(const std::string& tag);
    static void Bind(const std::string& tag, std::shared_ptr<const SpriteAtlas> atlas);
    static void Unbind(const std::string& tag);
};

}  // namespace lf
