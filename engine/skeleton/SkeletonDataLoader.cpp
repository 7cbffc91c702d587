#include "engine/skeleton/SkeletonDataLoader.h"

#include <nlohmann/json.hpp>
#include "engine/assets/AssetStore.h"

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
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        request.Fail("malformed JSON");
        return nullptr;
    }
    return SkeletonData::FromJson(json, request.Name());
}

}  // namespace lf
