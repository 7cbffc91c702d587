#pragma once

#include <string>

namespace lf {
class JsonReader;
}

// One record of the window registry: a window id and where its template lives. A lookup of an id the
// registry lacks answers a record with winID -1 and empty texts.
struct WindBaseMsg {
    int winID = -1;
    // Descriptive only; nothing reads it.
    std::string winName;
    // The asset name of the window's template.
    std::string prefabName;
    // The template's bundle below "ABPrefab/".
    std::string prefabPath;

    static WindBaseMsg Read(const lf::JsonReader& reader);
};
