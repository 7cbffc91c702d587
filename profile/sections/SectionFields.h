#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/containers/OrderedDictionary.h"
#include "engine/text/TextFormat.h"
#include "profile/ProfileJson.h"
#include "profile/ProfileText.h"
#include "profile/SaveData.h"

// The steps that several section readers and writers of the profile share. Every field of the file is
// outside input: what does not parse is logged and skipped, and the readers that the load result counts
// on also set the load-error flag (Flag).
class SectionFields {
  public:
    using Entries = ProfileJson::Entries;
    using Fields = ProfileJson::Fields;
    using Sections = ProfileJson::Sections;
    using TextSet = SaveData::TextSet;

    // Logs a bad entry and sets the load-error flag, so that the load ends with -1.
    static void Flag(std::string_view message);

    // The table, created empty when it does not exist yet.
    template <class T>
    static T& Ensure(std::optional<T>& table) {
        if (!table) table.emplace();
        return *table;
    }

    // The count under `key`; `fallback` when the table or the key is missing.
    template <class K>
    static int CountOf(const std::optional<lf::OrderedDictionary<K, int>>& table, const K& key,
                       int fallback = 0) {
        return table ? table->ValueOr(key, fallback) : fallback;
    }

    // An enumeration value of the file, through the enumeration's one table: a member name or the number
    // of a valid value. Anything else (a number outside the table included) is logged with the section
    // and the place it stood (an entry key, or "entry/field"), and gives none; the caller then goes on
    // with its default.
    template <lf::NamedEnum E>
    static std::optional<E> ReadEnum(std::string_view text, std::string_view section,
                                     std::string_view place) {
        std::optional<E> value = ProfileText::ParseEnum<E>(text);
        if (!value) LogBadEnum(text, section, place);
        return value;
    }

    // The reader shared by the three count sections: entries by member name, each with a whole "Value".
    template <class K>
    static void LoadCounts(const Entries& dict, std::optional<lf::OrderedDictionary<K, int>>& table,
                           std::string_view section) {
        table.emplace();
        for (const auto& [entryKey, fields] : dict) {
            std::optional<K> key = ReadEnum<K>(entryKey, section, entryKey);
            if (!key) {
                Flag(lf::TextFormat::Format("无效资源数量 {0}", entryKey));
                continue;
            }
            for (const auto& [fieldKey, text] : fields) {
                if (fieldKey != "Value") continue;
                if (std::optional<int> count = ProfileText::ParseInt(text))
                    table->Set(*key, *count);
                else
                    Flag(lf::TextFormat::Format("无效资源数量 {0}:{1}", entryKey, text));
            }
        }
    }

    // The writer of a count section: one entry per key, by member name, with its "Value".
    template <class K>
    static void WriteCounts(Sections& saveData, const char* section,
                            const std::optional<lf::OrderedDictionary<K, int>>& table) {
        if (!table) return;
        Entries& entries = saveData[section];
        for (const auto& [key, count] : *table)
            entries[ProfileText::Enum(key)].Set("Value", ProfileText::Int(count));
    }

    // The pieces of a "_" list; an empty text is an empty list, a piece that is not an integer is logged
    // (with `where`) and skipped.
    static std::vector<int> ParseIntPieces(std::string_view text, std::string_view where);

    // Every field read as an integer into `into`; a field that is not one is logged with `where` and
    // skipped, and with `flag` also sets the load-error flag.
    static void ReadIntFields(const Fields& fields, lf::OrderedDictionary<std::string, int>& into,
                              std::string_view where, bool flag);
    static void WriteIntFields(Fields& fields, const lf::OrderedDictionary<std::string, int>& from);

    static void LogBadEnum(std::string_view text, std::string_view section, std::string_view place);

    static bool Has(const std::optional<TextSet>& set, const std::string& id);
    // Keeps in `ids` only what `set` holds, in the list's own order.
    static void KeepListed(std::vector<std::string>& ids, const std::optional<TextSet>& set);
    static void KeepListed(TextSet& ids, const std::optional<TextSet>& set);
};
