/*
 * Converts the "_" lists and integer fields of the save, and filters id lists against a set of
 * allowed ids. Input that does not parse costs only its own piece or field; the rest is still
 * read. Flag sets the shared SaveData::loadError and nothing here clears it, so one bad entry
 * marks the whole load, while plain logging leaves the result alone.
 */
#include "profile/sections/SectionFields.h"

#include <algorithm>

#include "engine/core/Log.h"

void SectionFields::Flag(std::string_view message) {
    lf::Debug::Log(message);
    SaveData::loadError = true;
}

std::vector<int> SectionFields::ParseIntPieces(std::string_view text, std::string_view where) {
    std::vector<int> values;
    if (text.empty()) return values;
    for (const std::string& piece : ProfileText::Split(text, '_')) {
        // Skipped pieces leave no gap: "3_x_5" gives 3 and 5, so a value's index may differ from
        // its place in the text.
        if (std::optional<int> value = ProfileText::ParseInt(piece))
            values.push_back(*value);
        else
            lf::Debug::Log(lf::TextFormat::Format("无效列表项 {0}:{1}", where, piece));
    }
    return values;
}

void SectionFields::ReadIntFields(const Fields& fields, lf::OrderedDictionary<std::string, int>& into,
                                  std::string_view where, bool flag) {
    for (const auto& [key, text] : fields) {
        if (std::optional<int> value = ProfileText::ParseInt(text)) {
            into.Set(key, *value);
        } else {
            const std::string message = lf::TextFormat::Format("无效存档数值 {0}:{1}:{2}", where, key, text);
            if (flag)
                Flag(message);
            else
                lf::Debug::Log(message);
        }
    }
}

void SectionFields::WriteIntFields(Fields& fields, const lf::OrderedDictionary<std::string, int>& from) {
    for (const auto& [key, value] : from)
        fields.Set(key, ProfileText::Int(value));
}

void SectionFields::LogBadEnum(std::string_view text, std::string_view section, std::string_view place) {
    lf::Debug::LogWarning(lf::TextFormat::Format("存档枚举值无效 {0}/{1}: {2}", section, place, text));
}

// A missing set holds nothing, so KeepListed then empties the list it is given.
bool SectionFields::Has(const std::optional<TextSet>& set, const std::string& id) {
    return set && set->ContainsKey(id);
}

void SectionFields::KeepListed(std::vector<std::string>& ids, const std::optional<TextSet>& set) {
    std::erase_if(ids, [&](const std::string& id) { return !Has(set, id); });
}

void SectionFields::KeepListed(TextSet& ids, const std::optional<TextSet>& set) {
    // Goes through the keys because Remove changes the table during the loop.
    for (const std::string& id : ids.Keys())
        if (!Has(set, id)) ids.Remove(id);
}
