#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/containers/OrderedDictionary.h"
#include "engine/core/Math.h"
#include "engine/text/EnumNames.h"

namespace lf {

// Parsed JSON keeps the order of the file's fields.
using Json = nlohmann::ordered_json;

class JsonReader;

// A type read from JSON: it provides `static T Read(const JsonReader& reader)`.
template <class T>
concept JsonReadable = requires(const JsonReader& reader) {
    { T::Read(reader) } -> std::convertible_to<T>;
};

// The one typed reader of configuration assets. Each read names a field and gives its default; the field's
// value is used when it is there and of the right type. A wrong type, or a missing field that is
// required, is logged with the asset's name and the field's path ("GlobalConfig: field 'waves[2].hp' ...")
// and the default is used. Missing optional fields are quiet, except in strict mode (the content checker),
// which reports them too. Nothing here throws.
//
// Types: whole numbers (an integral value in range; 3.0 counts, 3.5 does not), real numbers (any number),
// truth values (true/false), texts, enumerations (their number, which must be one of the values in the
// enumeration's table, see NamedEnum; another number is logged and gives the default), Vector2/Vector3
// ({"x":..,"y":..} or [x, y]), Color ({"r","g","b","a"}, [r, g, b(, a)] or "#RRGGBB(AA)"), lists of these,
// maps by text, and nested objects of any JsonReadable type. A JSON null counts as missing.
class JsonReader {
  public:
    enum class Need { Optional, Required };

    // Parses text as JSON; malformed text is logged ("<asset>: malformed JSON: ...") and gives none.
    static std::optional<Json> Parse(std::string_view text, std::string_view assetName);

    // A reader over `node`, which must outlive it. `assetName` appears in every log line.
    JsonReader(const Json& node, std::string assetName, bool strict = false);

    const std::string& AssetName() const { return context_->asset; }
    // Where this reader is within the asset: "" at the top, "waves[2]" below.
    const std::string& Path() const { return path_; }
    bool Strict() const { return context_->strict; }
    // Problems logged so far by this reader and every reader derived from it.
    int ProblemCount() const { return context_->problems; }

    // The node itself; nullptr for a reader over a missing object.
    const Json* Node() const { return node_; }
    bool IsObject() const { return node_ && node_->is_object(); }
    bool Has(std::string_view key) const { return Field(key) != nullptr; }
    // The field names of this object, in file order.
    std::vector<std::string> Keys() const;

    // A field, or `fallback` when it is missing or has the wrong type.
    template <class T>
    T Get(std::string_view key, T fallback, Need need = Need::Optional) const {
        const Json* field = Lookup(key, need);
        if (!field) return fallback;
        T value = fallback;
        if (!Convert(*field, value, Place(path_, key))) return fallback;
        return value;
    }

    int Int(std::string_view key, int fallback = 0, Need need = Need::Optional) const {
        return Get<int>(key, fallback, need);
    }
    int64_t Int64(std::string_view key, int64_t fallback = 0, Need need = Need::Optional) const {
        return Get<int64_t>(key, fallback, need);
    }
    float Float(std::string_view key, float fallback = 0, Need need = Need::Optional) const {
        return Get<float>(key, fallback, need);
    }
    double Double(std::string_view key, double fallback = 0, Need need = Need::Optional) const {
        return Get<double>(key, fallback, need);
    }
    bool Bool(std::string_view key, bool fallback = false, Need need = Need::Optional) const {
        return Get<bool>(key, fallback, need);
    }
    std::string String(std::string_view key, std::string fallback = {}, Need need = Need::Optional) const {
        return Get<std::string>(key, std::move(fallback), need);
    }
    Vector2 Vec2(std::string_view key, Vector2 fallback = {}, Need need = Need::Optional) const {
        return Get<Vector2>(key, fallback, need);
    }
    Vector3 Vec3(std::string_view key, Vector3 fallback = {}, Need need = Need::Optional) const {
        return Get<Vector3>(key, fallback, need);
    }
    Color Col(std::string_view key, Color fallback = Color::White(), Need need = Need::Optional) const {
        return Get<Color>(key, fallback, need);
    }
    template <NamedEnum E>
    E Enum(std::string_view key, E fallback, Need need = Need::Optional) const {
        return Get<E>(key, fallback, need);
    }

    // A list field; an element of the wrong type is logged and takes T's default value, so that the
    // other elements keep their places. Not a list: logged, empty.
    template <class T>
    std::vector<T> List(std::string_view key, Need need = Need::Optional) const {
        std::vector<T> out;
        const Json* field = Lookup(key, need);
        if (!field) return out;
        const Place place(path_, key);
        if (!field->is_array()) {
            WrongType(place, "a list", *field);
            return out;
        }
        out.reserve(field->size());
        for (size_t i = 0; i < field->size(); ++i) {
            T value{};
            if (!Convert((*field)[i], value, Place(place, i))) value = T{};
            out.push_back(std::move(value));
        }
        return out;
    }
    // An object field read as a map from text to T, in file order.
    template <class T>
    OrderedDictionary<std::string, T> Map(std::string_view key, Need need = Need::Optional) const {
        OrderedDictionary<std::string, T> out;
        const Json* field = Lookup(key, need);
        if (!field) return out;
        const Place place(path_, key);
        if (!field->is_object()) {
            WrongType(place, "an object", *field);
            return out;
        }
        for (const auto& [name, item] : field->items()) {
            T value{};
            if (Convert(item, value, Place(place, name))) out.Set(name, std::move(value));
        }
        return out;
    }

    // A nested object. A missing one gives a reader whose every read gives its default, quietly (the
    // missing object itself is reported as any field is); one of another type is logged, likewise empty.
    JsonReader Child(std::string_view key, Need need = Need::Optional) const;
    // A list of nested objects.
    std::vector<JsonReader> Children(std::string_view key, Need need = Need::Optional) const;

    // A nested object or a list of them, read by T::Read.
    template <JsonReadable T>
    T Read(std::string_view key, Need need = Need::Optional) const {
        return T::Read(Child(key, need));
    }
    template <JsonReadable T>
    std::vector<T> ReadList(std::string_view key, Need need = Need::Optional) const {
        std::vector<T> out;
        for (const JsonReader& child : Children(key, need))
            out.push_back(T::Read(child));
        return out;
    }

    // Logs a problem found by the caller, with the asset's name and this reader's path.
    void Problem(std::string_view message) const;

    // Strict mode only: reports every field of the objects this reader and its children went into that
    // no read looked at (an unknown field, or one the reader's type does not know), once per field. The
    // top-level "$type" is not a field. The asset store calls it after a strict read.
    void ReportUnreadFields() const;

  private:
    // Where a value sits in the asset ("waves[2].hp"): a field or element below a reader's path or below
    // another place. The text is put together only when a problem is reported, so that reading fields
    // that are fine builds no texts.
    class Place {
      public:
        // A whole path, or the field `key` below it.
        explicit Place(const std::string& path, std::string_view key = {}) : base_(&path), key_(key) {}
        // The element `index` of the list at `parent`, or the field `key` of the object at `parent`.
        Place(const Place& parent, std::size_t index) : parent_(&parent), index_(index), isIndex_(true) {}
        Place(const Place& parent, std::string_view key) : parent_(&parent), key_(key) {}
        std::string Text() const;

      private:
        const std::string* base_ = nullptr;
        const Place* parent_ = nullptr;
        std::string_view key_;
        std::size_t index_ = 0;
        bool isIndex_ = false;
    };

    // What a strict reader has seen of one object: its path and the names looked at.
    struct Visited {
        const Json* node = nullptr;
        std::string path;
        std::vector<std::string> looked;
    };
    struct Context {
        std::string asset;
        bool strict = false;
        int problems = 0;
        // Strict mode: the objects gone into, in the order first entered, and where each is listed.
        std::vector<Visited> visited;
        std::unordered_map<const Json*, size_t> visitedIndex;
    };
    void Enter(const Json* node, const std::string& path) const;
    void MarkLooked(std::string_view key) const;
    JsonReader(std::shared_ptr<Context> context, const Json* node, std::string path, bool quiet);

    const Json* Field(std::string_view key) const;
    const Json* Lookup(std::string_view key, Need need) const;
    std::string FieldPath(std::string_view key) const;
    void WrongType(const Place& place, std::string_view expected, const Json& found) const;
    void NotAMember(const Place& place, int64_t number) const;
    void Report(const std::string& path, std::string_view message, bool error) const;

    bool ConvertScalar(const Json& j, int& out, const Place& path) const;
    bool ConvertScalar(const Json& j, int64_t& out, const Place& path) const;
    bool ConvertScalar(const Json& j, float& out, const Place& path) const;
    bool ConvertScalar(const Json& j, double& out, const Place& path) const;
    bool ConvertScalar(const Json& j, bool& out, const Place& path) const;
    bool ConvertScalar(const Json& j, std::string& out, const Place& path) const;
    bool ConvertScalar(const Json& j, Vector2& out, const Place& path) const;
    bool ConvertScalar(const Json& j, Vector3& out, const Place& path) const;
    bool ConvertScalar(const Json& j, Color& out, const Place& path) const;

    template <class T>
    bool Convert(const Json& j, T& out, const Place& path) const {
        if constexpr (std::is_enum_v<T>) {
            static_assert(NamedEnum<T>, "an enumeration read from content needs its table (EnumMembers)");
            int64_t number = 0;
            if (!ConvertScalar(j, number, path)) return false;
            std::optional<T> value = EnumNames::FromNumber<T>(number);
            if (!value) {
                NotAMember(path, number);
                return false;
            }
            out = *value;
            return true;
        } else if constexpr (JsonReadable<T>) {
            if (!j.is_object()) {
                WrongType(path, "an object", j);
                return false;
            }
            std::string text = path.Text();
            Enter(&j, text);
            out = T::Read(JsonReader(context_, &j, std::move(text), false));
            return true;
        } else {
            return ConvertScalar(j, out, path);
        }
    }

    std::shared_ptr<Context> context_;
    const Json* node_ = nullptr;
    std::string path_;
    bool quiet_ = false;  // over a missing object: reads give defaults without reports
};

}  // namespace lf
