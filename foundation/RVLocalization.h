#pragma once

#include <string>
#include <string_view>

// The text table. Only the lookup that configuration names use is declared here; the table itself (its
// keys and values assets, the language choice and the text-element forms) comes with localisation.
class RVLocalization {
  public:
    // The text of `key` in the current language; "[N]" + key when the key or its text is missing (with
    // `safe` set a stored "[N]" comes back unchanged).
    static std::string GetText(std::string_view key, bool safe = false);
};
