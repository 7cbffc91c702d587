/*
 * Labels a payload's error lines: "MsgPayload" until a send stamps the message on it.
 */
#include "foundation/events/MsgPayload.h"

std::string MsgPayload::Where() const {
    if (!name_) return "MsgPayload";
    std::string_view name = MsgNameText(*name_);
    return name.empty() ? "MsgName " + std::to_string(static_cast<int>(*name_)) : std::string(name);
}
