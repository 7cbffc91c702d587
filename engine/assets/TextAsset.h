#pragma once

#include <string>

namespace lf {

// A text file of a bundle (.txt, .json, .csv or .bytes), as UTF-8 without a byte-order mark.
struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace lf
