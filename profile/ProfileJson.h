#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/containers/OrderedDictionary.h"

// The profile's JSON: an object of sections, each an object of entries, each an object of fields whose
// values are texts. Everything keeps the order in which it was added (or stood in the file).
class ProfileJson {
  public:
    using Fields = lf::OrderedDictionary<std::string, std::string>;
    using Entries = lf::OrderedDictionary<std::string, Fields>;
    using Sections = lf::OrderedDictionary<std::string, Entries>;

    // Compact JSON with no blanks. Text that is not valid UTF-8 is written with U+FFFD in its place, so
    // the result always reads back.
    static std::string Serialize(const Sections& sections);

    // Reads the three levels. Text that is not JSON, or whose top is not an object, is logged and gives
    // none. Anything of another shape below (a section or entry that is not an object, a field that is
    // not a text) is logged and left out; the rest is kept.
    static std::optional<Sections> Parse(std::string_view text);
};
