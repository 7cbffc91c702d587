/*
 * Collects the sound listings found under the content root and compares them with the names the
 * game knows, in both directions. Load walks the tree, checks each listed name and records it by
 * bundle in index.sounds. Check then goes through the game's own names and reports those missing
 * from their bundle, so it needs a finished Load.
 */
#include "tools/checker/SoundFamily.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/json/JsonReader.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioName.h"

void SoundFamily::Load(ContentIndex& index, ContentProblems& problems) {
    std::error_code ec;
    // Given an error code, a root that cannot be opened makes the walk empty instead of throwing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(index.root, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().filename() != "sounds.json") continue;
        const std::string relative = std::filesystem::relative(entry.path(), index.root, ec).generic_string();
        // Cuts the file name off to get the bundle: "ABPrefab/Audio/BGM/sounds.json" becomes
        // "ABPrefab/Audio/BGM". generic_string keeps forward slashes on every platform, which the
        // comparison with BundleOf needs.
        const std::string bundle = relative.substr(0, relative.size() - std::string("/sounds.json").size());
        index.Claim(relative);
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto json = lf::JsonReader::Parse(text.str(), bundle + "/sounds");
        // A listing that cannot be used adds nothing to index.sounds, so Check will also report
        // the sounds expected in that bundle.
        if (!json || !json->is_object()) {
            problems.Add(bundle + "/sounds", "", "is not an object of sound names and lengths");
            continue;
        }
        for (const auto& [name, length] : json->items()) {
            if (!length.is_number() || length.get<double>() <= 0)
                problems.Add(bundle + "/sounds", name, "the length is not a number of seconds above 0");
            // Recorded even when the length is bad, so that Check does not report the same sound
            // again as not listed.
            index.sounds[bundle].insert(name);
            AudioName known;
            if (!TryParseAudioName(name, known))
                problems.Add(bundle + "/sounds", name, "is not a sound the game knows");
            else if (AudioController::BundleOf(name) != bundle)
                problems.Add(bundle + "/sounds", name, "belongs in " + AudioController::BundleOf(name));
        }
    }
    // A sound file beside a listing is the sound itself.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(index.root, ec)) {
        const std::string ext = entry.path().extension().string();
        // The extension is compared exactly, so ".WAV" is not claimed.
        if (entry.is_regular_file(ec) && (ext == ".wav" || ext == ".ogg"))
            index.Claim(std::filesystem::relative(entry.path(), index.root, ec).generic_string());
    }
}

void SoundFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    for (std::string_view name : AllAudioNames()) {
        if (name == "Null") continue;
        const std::string bundle = AudioController::BundleOf(name);
        auto listed = index.sounds.find(bundle);
        // The bundle is tested first, because a bundle without any recorded listing has no set to
        // search.
        if (listed == index.sounds.end() || !listed->second.count(std::string(name)))
            problems.Add(bundle + "/sounds", std::string(name), "the sound is not listed");
    }
}
