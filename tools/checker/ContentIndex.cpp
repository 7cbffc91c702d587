/*
 * Answers the families' questions about which assets exist, by asking the asset store and not only
 * the maps the families fill. Lookups of sprites and skeletons do real loads, so they raise the
 * quiet flag meanwhile to keep a miss out of the problem list. The fixed id lists are shared by
 * reference and live as long as the program.
 */
#include "tools/checker/ContentIndex.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/SpriteAtlas.h"
#include "foundation/records/AssetRef.h"

namespace {

// Runs `load` with the checker's capture off.
template <class F>
auto Quietly(const ContentIndex& index, F load) {
    // The earlier value is put back instead of false, so a lookup made while the index is already
    // quiet leaves it quiet. The flag is mutable, which lets this work on a const index.
    const bool was = index.quiet;
    index.quiet = true;
    auto result = load();
    index.quiet = was;
    return result;
}

}  // namespace

void ContentIndex::ClaimAsset(std::string_view bundle, std::string_view fileName) {
    Claim(std::string(bundle) + "/" + std::string(fileName));
}

bool ContentIndex::HasTemplate(std::string_view location) const {
    AssetRef ref;
    // A location that cannot be split answers false, and the store is then not asked.
    return AssetRef::Split(location, ref) && lf::AssetStore::HasTemplate(ref.bundle, ref.name);
}

bool ContentIndex::HasTemplate(std::string_view bundle, std::string_view name) const {
    return lf::AssetStore::HasTemplate(bundle, name);
}

bool ContentIndex::HasSprite(std::string_view bundle, std::string_view name) const {
    return Quietly(*this, [&] {
        // A sprite asset of its own is tried first; the atlas is the fallback.
        if (lf::AssetStore::Load<lf::Sprite>(bundle, name)) return true;
        const std::string b(bundle);
        const std::size_t slash = b.rfind('/');
        // The atlas is named after the bundle's last part: "ABAtlas/BattlePassAtlas" gives
        // "BattlePassAtlas". A bundle without a slash is used whole.
        const std::string atlasName = slash == std::string::npos ? b : b.substr(slash + 1);
        auto atlas = lf::AssetStore::Load<lf::SpriteAtlas>(bundle, atlasName);
        return atlas && atlas->GetSprite(std::string(name)) != nullptr;
    });
}

std::shared_ptr<const lf::SkeletonData> ContentIndex::Skeleton(std::string_view location) const {
    AssetRef ref;
    // Null stands both for a malformed location and for a skeleton that did not load.
    if (!AssetRef::Split(location, ref)) return nullptr;
    return Quietly(*this, [&] { return lf::AssetStore::Load<lf::SkeletonData>(ref.bundle, ref.name); });
}

const std::vector<std::string>& ContentIndex::HeroTowerIds() {
    static const std::vector<std::string> ids = {"HS1000", "HS2000", "HS3000", "HS4000",
                                                 "HS5000", "HS2002", "HS4003"};
    return ids;
}

const std::vector<std::string>& ContentIndex::HeroNames() {
    static const std::vector<std::string> names = {"Girl", "Hero2", "Hero3", "Hero4", "Hero5"};
    return names;
}

const std::vector<std::string>& ContentIndex::BossIds() {
    static const std::vector<std::string> ids = {"101", "102", "103", "201", "202",
                                                 "203", "301", "302", "303", "401"};
    return ids;
}
