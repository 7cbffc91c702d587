/*
 * Resolves an atlas tag to an atlas, first from a shared map of bound atlases and otherwise by
 * asking the subscribed handlers. Request is the common path: Require wraps it to return a value,
 * and GetSprite wraps Require. A delivered atlas is bound before the caller's callback runs, so
 * later requests for the tag do not reach the handlers until it is unbound or the engine resets.
 */
#include "engine/assets/AtlasRequests.h"

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace lf {
namespace {

struct State {
    std::vector<std::pair<int, AtlasRequests::Handler>> handlers;
    std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> bound;
    // Not set back at a reset, so an id kept from before one cannot remove a handler subscribed
    // after it.
    int nextId = 1;
};

State& S() {
    static State state;
    static bool registered = false;
    if (!registered) {
        // Set before the reset handler is added, so that a nested call to S() would not add it
        // twice.
        registered = true;
        Engine::AddResetHandler([] {
            S().handlers.clear();
            S().bound.clear();
        });
    }
    return state;
}

}  // namespace

int AtlasRequests::Subscribe(Handler handler) {
    State& s = S();
    int id = s.nextId++;
    s.handlers.emplace_back(id, std::move(handler));
    return id;
}

void AtlasRequests::Unsubscribe(int id) {
    std::erase_if(S().handlers, [id](const auto& entry) { return entry.first == id; });
}

void AtlasRequests::Request(const std::string& tag, std::function<void(std::shared_ptr<const SpriteAtlas>)> done) {
    if (auto atlas = Bound(tag)) {
        if (done) done(std::move(atlas));
        return;
    }
    // Handlers may subscribe or unsubscribe while they answer: call a copy of the list.
    std::vector<std::pair<int, Handler>> handlers = S().handlers;
    if (handlers.empty()) {
        Debug::LogWarning("AtlasRequests: nothing answers the request for atlas " + tag);
        if (done) done(nullptr);
        return;
    }
    // One flag shared by all copies of `deliver`. With two handlers, the first answer settles the
    // request even when it is none.
    auto answered = std::make_shared<bool>(false);
    Deliver deliver = [tag, answered, done](std::shared_ptr<const SpriteAtlas> atlas) {
        if (*answered) {
            Debug::LogWarning("AtlasRequests: atlas " + tag +
                              " was delivered again; the first delivery counts");
            return;
        }
        *answered = true;
        if (atlas)
            Bind(tag, atlas);
        else
            Debug::LogWarning("AtlasRequests: atlas " + tag + " was asked for and none was delivered");
        // Called after Bind, so `done` can already find the atlas under its tag.
        if (done) done(std::move(atlas));
    };
    for (auto& [id, handler] : handlers)
        handler(tag, deliver);
}

std::shared_ptr<const SpriteAtlas> AtlasRequests::Require(const std::string& tag) {
    // Held by the callback too, so that a delivery after this returns writes nowhere harmful.
    auto result = std::make_shared<std::shared_ptr<const SpriteAtlas>>();
    Request(tag, [result](std::shared_ptr<const SpriteAtlas> atlas) { *result = std::move(atlas); });
    // Still none when a handler answers later; that delivery then binds the atlas for the next
    // call.
    return *result;
}

std::shared_ptr<const Sprite> AtlasRequests::GetSprite(const std::string& tag, std::string_view spriteName) {
    auto atlas = Require(tag);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

std::shared_ptr<const SpriteAtlas> AtlasRequests::Bound(const std::string& tag) {
    auto& bound = S().bound;
    auto it = bound.find(tag);
    return it == bound.end() ? nullptr : it->second;
}

void AtlasRequests::Bind(const std::string& tag, std::shared_ptr<const SpriteAtlas> atlas) {
    if (atlas)
        S().bound[tag] = std::move(atlas);
    else
        Unbind(tag);
}

void AtlasRequests::Unbind(const std::string& tag) {
    S().bound.erase(tag);
}

}  // namespace lf
