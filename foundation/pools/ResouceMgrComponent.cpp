/*
 * Loads sprites from bundles, either singly or out of atlases kept for reuse. atlasDict holds the
 * atlases and atlasDataDict their last use under the same names, so entries are added to and
 * removed from both together. GetSprite fills and stamps them, and the routine started in Awake
 * prunes them.
 */
#include "foundation/pools/ResouceMgrComponent.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/text/TimeSpan.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"

void ResouceMgrComponent::Awake() {
    atlasDataDict.clear();
    atlasDict.clear();
    StartCoroutine(StartCheckResouce());
}

lf::Routine ResouceMgrComponent::StartCheckResouce() {
    co_await lf::WaitForSeconds{5};
    if (atlasDataDict.empty()) co_return;
    const lf::DateTime now = Global::DateTimeNow();
    // Names are gathered first, since erasing from the map inside the range loop would invalidate
    // its iterator.
    std::vector<std::string> stale;
    for (const auto& [name, lastUse] : atlasDataDict)
        if (now - lastUse >= lf::TimeSpan(0, 0, 5)) stale.push_back(name);
    for (const std::string& name : stale) {
        atlasDataDict.erase(name);
        // This drops only the cache's reference; an atlas still held by tempAtlas stays in memory.
        atlasDict.erase(name);
    }
}

std::shared_ptr<const lf::Sprite> ResouceMgrComponent::GetSingleSprite(const std::string& spName,
                                                                       const std::string& folderName) {
    return ABOperation::Load<lf::Sprite>(spName, "ABAtlas/" + folderName, true);
}

std::shared_ptr<const lf::Sprite> ResouceMgrComponent::GetSprite(const std::string& spName,
                                                                 const std::string& spAtlas) {
    if (auto it = atlasDict.find(spAtlas); it != atlasDict.end()) {
        tempAtlas = it->second;
    } else {
        tempAtlas = ABOperation::Load<lf::SpriteAtlas>(spAtlas, "ABAtlas/" + spAtlas, true);
        if (!tempAtlas) {
            lf::Debug::LogError("图集未找到，请检查路径是否正确");
            return nullptr;
        }
        // Only a successful load is cached, so a missing atlas is loaded and logged again on each
        // request.
        atlasDict[spAtlas] = tempAtlas;
        atlasDataDict[spAtlas] = Global::DateTimeNow();
    }
    tempSprite = tempAtlas->GetSprite(spName);
    // Stamped before the sprite is checked, so a failed sprite lookup also counts as a use of the
    // atlas.
    atlasDataDict[spAtlas] = Global::DateTimeNow();
    if (!tempSprite) {
        lf::Debug::LogError("图片未找到，请检查图集");
        return nullptr;
    }
    return tempSprite;
}
