#pragma once

#include <memory>

#include "engine/assets/AssetRequest.h"
#include "engine/skeleton/SkeletonData.h"

namespace lf {

// The asset store's loader of skeleton data: `<name>.json` of the bundle in the SkeletonData form, named
// after the asset unless the file names itself. A file that is not JSON is logged and gives none.
class SkeletonDataLoader {
  public:
    // Registers the loader with the asset store (once; loaders survive engine resets).
    static void Register();
    static std::shared_ptr<SkeletonData> Load(AssetRequest& request);
};

}  // namespace lf
