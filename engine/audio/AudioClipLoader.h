#pragma once

#include <memory>

#include "engine/assets/AssetRequest.h"
#include "engine/audio/AudioClip.h"

namespace lf {

// The asset store's loader of audio clips. Sound files are optional: a clip `<name>` of a bundle is
//   <name>.wav or <name>.ogg   the sound itself (its length read from the file), or else
//   sounds.json                the bundle's listing {"<name>": <seconds>, ...}: the sound exists, silent,
//                              with that nominal length (a length of 0 or less: AudioClip::kNominalLength).
// A name in neither is a miss, so mistyped sound names still show in the log. A file that cannot be read
// falls back to the listing when it names the sound.
class AudioClipLoader {
  public:
    static constexpr const char* kListingFile = "sounds.json";

    // Registers the loader with the asset store (once; loaders survive engine resets).
    static void Register();
    static std::shared_ptr<AudioClip> Load(AssetRequest& request);
};

}  // namespace lf
