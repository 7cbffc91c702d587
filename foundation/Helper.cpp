/*
 * Caches sprite atlases by name, loading each through ABOperation on its first request. AtlasInit
 * and an engine reset both empty the cache, which drops only its own shares; atlases held
 * elsewhere stay alive.
 */
#include "foundation/Helper.h"

#include "engine/core/Engine.h"
#include "foundation/ABOperation.h"
#include "foundation/LogHelper.h"

std::map<std::string, std::shared_ptr<lf::SpriteAtlas>>& Helper::atlasDict() {
    static std::map<std::string, std::shared_ptr<lf::SpriteAtlas>> dict;
    // A function-local static, so the reset handler is added once, on first use of the cache.
    static const bool hooked = (lf::Engine::AddResetHandler([] { dict.clear(); }), true);
    (void)hooked;
    return dict;
}

std::shared_ptr<lf::SpriteAtlas> Helper::GetSpriteAtlas(const std::string& atlasName) {
    auto& dict = atlasDict();
    if (auto it = dict.find(atlasName); it != dict.end()) return it->second;
    auto atlas = ABOperation::Load<lf::SpriteAtlas>(atlasName, std::string(atlasFolder) + atlasName, true);
    if (!atlas) {
        LogHelper::LogError("图集" + atlasName + "不存在");
        return nullptr;
    }
    dict[atlasName] = atlas;
    return atlas;
}

void Helper::AtlasInit() {
    atlasDict().clear();
}
