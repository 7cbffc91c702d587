/*
 * Walks the content folder to load and claim the art files, then compares the art with the names
 * the code asks for. Load goes by file ending and folder, while Check works in both directions:
 * each expanded name must exist in the content, and each sprite in a listed atlas must have been
 * named. The set of names gathered in the first half of Check is what the second half tests
 * against.
 */
#include "tools/checker/ArtFamily.h"

#include <system_error>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "tools/checker/ArtNames.h"

#include <map>
#include <set>

namespace {

// The text must be longer than the suffix, so a file called just ".png" does not match and a
// stripped name is not empty.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void ArtFamily::Load(ContentIndex& index, ContentProblems&) {
    std::error_code ec;
    // With an error code, a root that cannot be opened gives an empty walk instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(index.root, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        // generic_string uses forward slashes on every platform, which the search for '/' below
        // needs.
        const std::string relative = std::filesystem::relative(entry.path(), index.root, ec).generic_string();
        const std::size_t slash = relative.rfind('/');
        if (slash == std::string::npos) continue;
        const std::string bundle = relative.substr(0, slash);
        const std::string file = relative.substr(slash + 1);
        // 12 is the length of ".sprite.json", so "coin.sprite.json" loads as "coin"; 11 and 5
        // below do the same for the other endings. The plain ".json" test comes last because it
        // would match these files too.
        if (EndsWith(file, ".sprite.json")) {
            lf::AssetStore::Load<lf::Sprite>(bundle, file.substr(0, file.size() - 12));
            index.Claim(relative);
        } else if (EndsWith(file, ".atlas.json")) {
            lf::AssetStore::Load<lf::SpriteAtlas>(bundle, file.substr(0, file.size() - 11));
            index.Claim(relative);
        } else if (bundle.rfind("ABBones/", 0) == 0 && EndsWith(file, ".json")) {
            // The figures of the hero windows and results, which only the code names.
            lf::AssetStore::Load<lf::SkeletonData>(bundle, file.substr(0, file.size() - 5));
            index.Claim(relative);
        } else if (EndsWith(file, ".png")) {
            index.Claim(relative);
        }
    }
}

void ArtFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    const std::vector<ArtNames::Resolved> names = ArtNames::Expand(index);
    std::map<std::string, std::set<std::string>> named;  // sprite names by bundle
    for (const ArtNames::Resolved& n : names) {
        // Recorded before the lookup, so a name counts as asked for even when its asset is
        // missing.
        named[n.bundle].insert(n.name);
        if (n.kind == ArtName::Kind::Figure) {
            if (!index.Skeleton(n.bundle + "/" + n.name))
                problems.Add(n.bundle, n.name, "the figure that " + n.askedBy + " asks for does not exist");
        } else if (!index.HasSprite(n.bundle, n.name)) {
            problems.Add(n.bundle, n.name, "the sprite that " + n.askedBy + " asks for does not exist");
        }
    }
    for (const std::string& bundle : ArtNames::Atlases()) {
        const std::string atlasName = bundle.substr(bundle.rfind('/') + 1);
        index.quiet = true;
        auto atlas = lf::AssetStore::Load<lf::SpriteAtlas>(bundle, atlasName);
        index.quiet = false;
        if (!atlas) {
            problems.Add(bundle, atlasName, "the atlas that the game loads by name does not exist");
            continue;
        }
        // An atlas with no row in the table gets an empty set here, so each of its sprites is
        // reported.
        for (const std::string& sprite : atlas->SpriteNames())
            if (!named[bundle].count(sprite))
                problems.Add(bundle, atlasName, "holds the sprite '" + sprite + "' that nothing names");
    }
}
