#pragma once

#include <string>
#include <string_view>

// How configuration records name another asset (a template, a skeleton): its location "bundle/name",
// the bundle being everything before the last "/" ("ABPrefab/Tower/T101/Bullet"). An empty text names
// nothing.
struct AssetRef {
    std::string bundle;
    std::string name;

    // False for an empty reference or one without a bundle or a name.
    static bool Split(std::string_view location, AssetRef& out) {
        const std::size_t slash = location.rfind('/');
        if (slash == std::string_view::npos || slash == 0 || slash + 1 == location.size()) return false;
        out.bundle = std::string(location.substr(0, slash));
        out.name = std::string(location.substr(slash + 1));
        return true;
    }
    static std::string Join(std::string_view bundle, std::string_view name) {
        return std::string(bundle) + "/" + std::string(name);
    }
};
