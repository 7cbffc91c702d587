/*
 * Finds a clip for a request by trying a sound file first and the bundle's listing second. Both a
 * missing file and an unreadable one lead to the listing, whose length makes a silent clip;
 * without an entry there the result is null. The listing is opened and parsed again at each
 * lookup, so nothing is cached here.
 */
#include "engine/audio/AudioClipLoader.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"

namespace lf {
namespace {

// The nominal length the bundle's listing gives the sound; none when the listing does not name it.
std::optional<float> ListedLength(const AssetRequest& request) {
    std::error_code ec;
    const std::filesystem::path path = request.Folder() / AudioClipLoader::kListingFile;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string location = request.Bundle() + "/" + AudioClipLoader::kListingFile;
    std::optional<Json> json = JsonReader::Parse(text.str(), location);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        Debug::LogError(location + ": the sound listing is not an object of names and lengths");
        return std::nullopt;
    }
    auto it = json->find(request.Name());
    if (it == json->end()) return std::nullopt;
    if (!it->is_number()) {
        Debug::LogWarning(location + ": the length of " + request.Name() +
                          " is not a number; nominal length");
        return AudioClip::kNominalLength;
    }
    // Passed on unchecked, as Silent turns 0 or less into the nominal length: an entry of 0.4
    // gives 0.4 s, one of 0 gives 1 s.
    return it->get<float>();
}

}  // namespace

void AudioClipLoader::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    AssetStore::RegisterLoader<AudioClip>(&AudioClipLoader::Load);
}

std::shared_ptr<AudioClip> AudioClipLoader::Load(AssetRequest& request) {
    if (auto file = request.FindFile({".wav", ".ogg"})) {
        if (std::shared_ptr<AudioClip> clip = AudioClip::LoadFile(file->string())) return clip;
        // LoadFile has logged why; a listed sound still plays silently.
        if (auto length = ListedLength(request)) return AudioClip::Silent(request.Name(), *length);
        // This failure is already in the log, unlike the plain miss at the end, which returns
        // without marking the request.
        request.MarkReported();
        return nullptr;
    }
    if (auto length = ListedLength(request)) return AudioClip::Silent(request.Name(), *length);
    return nullptr;
}

}  // namespace lf
