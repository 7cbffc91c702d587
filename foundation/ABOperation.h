#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/AssetStore.h"

// The single asset loader. So far it holds the typed load that configuration lookups use; the loader's
// scene object, its atlas answers and its other services come with the asset-loading layer.
class ABOperation {
  public:
    // Loads the asset `resoucerName` of the bundle `abName` as a T, synchronously; none when it is
    // missing or of another type (the store logs the miss). Nothing is kept here between calls.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view resoucerName, std::string_view abName,
                                   bool isTempAB = false) {
        (void)isTempAB;
        return lf::AssetStore::Load<T>(abName, resoucerName);
    }
};
