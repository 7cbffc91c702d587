/*
 * Cuts a native callback text into number and message and passes them on.
 */
#include "foundation/bridge/NativeBridge.h"

#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/text/Numbers.h"

void NativeBridge::invokeMetaCallback(const std::string& text) {
    // Later commas stay in the message: "3,a,b" gives 3 and "a,b".
    const size_t comma = text.find(',');
    std::optional<int> type;
    if (comma != std::string::npos) type = lf::Numbers::ParseInt(std::string_view(text).substr(0, comma));
    if (!type) {
        lf::Debug::LogWarning("invokeMetaCallback: \"" + text + "\" is not a number, a comma and a message");
        return;
    }
    invokeMetaCallback(*type, text.substr(comma + 1));
}
