#include "tools/checker/ArtFamily.h"

#include <system_error>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SpriteAtlas.h"

namespace {

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void ArtFamily::Load(ContentIndex& index, ContentProblems&) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(index.root, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string relative = std::filesystem::relative(entry.path(), index.root, ec).generic_string();
        const std::size_t slash = relative.rfind('/');
        if (slash == std::string::npos) continue;
        const std::string bundle = relative.substr(0, slash);
        const std::string file = relative.substr(slash + 1);
        if (EndsWith(file, ".sprite.json")) {
            lf::AssetStore::Load<lf::Sprite>(bundle, file.substr(0, file.size() - 12));
            index.Claim(relative);
        } else if (EndsWith(file, ".atlas.json")) {
            lf::AssetStore::Load<lf::SpriteAtlas>(bundle, file.substr(0, file.size() - 11));
            index.Claim(relative);
        } else if (EndsWith(file, ".png")) {
            index.Claim(relative);
        }
    }
}
