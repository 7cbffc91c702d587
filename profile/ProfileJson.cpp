/*
 * Turns the profile's nested sections, entries and fields into one compact JSON text and back.
 * Both directions walk the same three levels in container order and share no state. Serialize
 * cannot meet a wrong shape, since its types fix it; Parse checks each level before going down and
 * logs a misfit with its path of keys.
 */
#include "profile/ProfileJson.h"

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/text/TextFormat.h"

std::string ProfileJson::Serialize(const Sections& sections) {
    lf::Json root = lf::Json::object();
    for (const auto& [sectionKey, entries] : sections) {
        // The object is assigned even when the section has no entries: a key left without a value
        // would be written as null, which Parse refuses as a section.
        lf::Json& section = root[sectionKey] = lf::Json::object();
        for (const auto& [entryKey, fields] : entries) {
            lf::Json& entry = section[entryKey] = lf::Json::object();
            for (const auto& [fieldKey, text] : fields)
                entry[fieldKey] = text;
        }
    }
    return root.dump(-1, ' ', false, lf::Json::error_handler_t::replace);
}

std::optional<ProfileJson::Sections> ProfileJson::Parse(std::string_view text) {
    std::optional<lf::Json> root = lf::JsonReader::Parse(text, "Data");
    if (!root) return std::nullopt;
    if (!root->is_object()) {
        lf::Debug::LogError("存档内容不是对象");
        return std::nullopt;
    }
    Sections sections;
    for (const auto& [sectionKey, sectionNode] : root->items()) {
        if (!sectionNode.is_object()) {
            lf::Debug::LogWarning(lf::TextFormat::Format("存档分区格式错误 {0}", sectionKey));
            continue;
        }
        // Made before the entries are checked, so a section whose entries are all left out still
        // comes back, empty.
        Entries& entries = sections[sectionKey];
        for (const auto& [entryKey, entryNode] : sectionNode.items()) {
            if (!entryNode.is_object()) {
                lf::Debug::LogWarning(
                    lf::TextFormat::Format("存档条目格式错误 {0}:{1}", sectionKey, entryKey));
                continue;
            }
            Fields& fields = entries[entryKey];
            for (const auto& [fieldKey, fieldNode] : entryNode.items()) {
                if (!fieldNode.is_string()) {
                    lf::Debug::LogWarning(lf::TextFormat::Format("存档字段格式错误 {0}:{1}:{2}", sectionKey,
                                                                 entryKey, fieldKey));
                    continue;
                }
                fields.Set(fieldKey, fieldNode.get<std::string>());
            }
        }
    }
    return sections;
}
