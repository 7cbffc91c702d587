#include "foundation/RVLocalization.h"

// No table is loaded in this build yet, so every key is a missing one.
std::string RVLocalization::GetText(std::string_view key, bool safe) {
    (void)safe;
    return "[N]" + std::string(key);
}
