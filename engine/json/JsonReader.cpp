/*
 * Turns the text of a configuration asset into a JSON tree and reads typed values from it, logging
 * a problem wherever a value does not fit. A read looks its field up, which in strict mode also
 * notes the name, then hands the node to the converter for the wanted type; a converter that
 * returns false has already logged why. Nested readers point into the same tree and share one
 * context with the asset name, the problem count and the strict-mode records. ReportUnreadFields
 * belongs after the reads, since it reports the names they left unnoted.
 */
#include "engine/json/JsonReader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/json/QuickJson.h"

namespace lf {
namespace {

const char* TypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::boolean:
            return "a truth value";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "a whole number";
        case Json::value_t::number_float:
            return "a real number";
        default:
            return "something else";
    }
}

// A whole number within [lo, hi]; real values count when they are integral.
template <class T>
bool WholeNumber(const Json& j, T& out) {
    constexpr auto lo = std::numeric_limits<T>::min();
    constexpr auto hi = std::numeric_limits<T>::max();
    // Must come before the signed test: is_number_integer is true for unsigned values too, and one
    // above the int64 maximum would not survive get<int64_t>.
    if (j.is_number_unsigned()) {
        uint64_t v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(hi)) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if (v < static_cast<int64_t>(lo) || v > static_cast<int64_t>(hi)) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_float()) {
        // As a double the int64 maximum rounds up to 2^63, so comparing with hi alone would let
        // 2^63 through; -lo is exactly 2^63 and the >= shuts it out. Range is settled before the
        // cast, which is undefined for values T cannot hold. For int, 3.0 gives 3 and 3.5 fails
        // the floor test.
        double v = j.get<double>();
        // 2^63 is exactly representable; anything at or above it does not fit an int64.
        if (!std::isfinite(v) || v != std::floor(v) || v < static_cast<double>(lo) ||
            v >= -static_cast<double>(lo) || v > static_cast<double>(hi))
            return false;
        out = static_cast<T>(v);
        return true;
    }
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Json> JsonReader::Parse(std::string_view text, std::string_view assetName) {
    // Content is nearly always of the quick parser's plain shape; anything else, malformed text included,
    // goes to the full parser.
    if (std::optional<Json> quick = detail::QuickParseJson(text)) return quick;
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Debug::LogError(std::string(assetName) + ": malformed JSON: " + e.what());
        return std::nullopt;
    }
}

// The root is entered under an empty path, by which ReportUnreadFields recognises it.
JsonReader::JsonReader(const Json& node, std::string assetName, bool strict)
    : context_(std::make_shared<Context>(Context{std::move(assetName), strict, 0, {}, {}})), node_(&node) {
    if (node.is_object()) Enter(&node, "");
}

JsonReader::JsonReader(std::shared_ptr<Context> context, const Json* node, std::string path, bool quiet)
    : context_(std::move(context)), node_(node), path_(std::move(path)), quiet_(quiet) {}

// Listing names does not mark them as looked at, so in strict mode a field that is listed but not
// read still counts as unread.
std::vector<std::string> JsonReader::Keys() const {
    std::vector<std::string> keys;
    if (IsObject())
        for (const auto& [name, value] : node_->items())
            keys.push_back(name);
    return keys;
}

// Records are found by the node's address, so reading the same child twice adds to one record,
// under the path it was first reached by, and its unread fields are not repeated.
void JsonReader::Enter(const Json* node, const std::string& path) const {
    if (!context_->strict || !node || !node->is_object()) return;
    if (context_->visitedIndex.count(node)) return;
    context_->visitedIndex.emplace(node, context_->visited.size());
    context_->visited.push_back(Visited{node, path, {}});
}

// Notes each name once per object; an object that was not entered has no record to note it in.
void JsonReader::MarkLooked(std::string_view key) const {
    if (!context_->strict || !node_) return;
    auto found = context_->visitedIndex.find(node_);
    if (found == context_->visitedIndex.end()) return;
    std::vector<std::string>& looked = context_->visited[found->second].looked;
    for (const std::string& name : looked)
        if (name == key) return;
    looked.emplace_back(key);
}

// Covers entered objects only: a nested object whose name was not looked up is reported as one
// field, without listing its contents.
void JsonReader::ReportUnreadFields() const {
    if (!context_->strict) return;
    for (const Visited& visited : context_->visited) {
        for (const auto& [name, value] : visited.node->items()) {
            if (visited.path.empty() && name == "$type") continue;
            bool looked = false;
            for (const std::string& seen : visited.looked)
                looked = looked || seen == name;
            if (!looked) Report(visited.path.empty() ? name : visited.path + "." + name, "is unknown", true);
        }
    }
}

// The name is marked before the search, so Has and reads of missing or null fields count as
// looking too.
const Json* JsonReader::Field(std::string_view key) const {
    if (!IsObject()) return nullptr;
    MarkLooked(key);
    auto it = node_->find(key);
    if (it == node_->end() || it->is_null()) return nullptr;
    return &*it;
}

// A quiet reader stands for an object whose absence or wrong type was handled when it was made, so
// its missing fields add no lines. In strict mode a missing optional field is a warning, yet still
// counts as a problem.
const Json* JsonReader::Lookup(std::string_view key, Need need) const {
    const Json* field = Field(key);
    if (!field && !quiet_) {
        if (need == Need::Required)
            Report(FieldPath(key), "is required but missing", true);
        else if (context_->strict)
            Report(FieldPath(key), "is missing", false);
    }
    return field;
}

std::string JsonReader::FieldPath(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

// Follows the parent links to the base, then appends on the way back: "waves" from the base, "[2]"
// from the index, ".hp" from the last key. Places do not own their parents or base path, so these
// must still be alive.
std::string JsonReader::Place::Text() const {
    // Put together in one text, from the base down to this place.
    std::string text;
    auto append = [&text](const Place& place, const auto& self) -> void {
        if (!place.parent_) {
            text += *place.base_;
            if (!place.key_.empty()) {
                if (!place.base_->empty()) text += '.';
                text += place.key_;
            }
            return;
        }
        self(*place.parent_, self);
        if (!place.isIndex_) {
            text += '.';
            text += place.key_;
            return;
        }
        // A 64-bit index has at most 20 digits, so to_chars cannot run out of room.
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, place.index_).ptr;
        text += '[';
        text.append(digits, static_cast<std::size_t>(end - digits));
        text += ']';
    };
    append(*this, append);
    return text;
}

// Warnings raise the shared count just as errors do.
void JsonReader::Report(const std::string& path, std::string_view message, bool error) const {
    ++context_->problems;
    std::string line = context_->asset + ": field '" + path + "' " + std::string(message);
    if (error)
        Debug::LogError(line);
    else
        Debug::LogWarning(line);
}

// Only writes the message. The default comes from the caller: Get returns its fallback, List
// stores a T{}, Child gives a quiet reader.
void JsonReader::WrongType(const Place& place, std::string_view expected, const Json& found) const {
    Report(place.Text(),
           "should be " + std::string(expected) + " but is " + TypeName(found) + "; the default is used",
           true);
}

void JsonReader::NotAMember(const Place& place, int64_t number) const {
    Report(place.Text(),
           "holds " + std::to_string(number) + ", which is none of its values; the default is used", true);
}

void JsonReader::Problem(std::string_view message) const {
    ++context_->problems;
    std::string line =
        context_->asset + (path_.empty() ? "" : " at '" + path_ + "'") + ": " + std::string(message);
    Debug::LogError(line);
}

// A missing, null or wrongly typed field gives a quiet reader with no node, but with its path, so
// Problem can still say where it is.
JsonReader JsonReader::Child(std::string_view key, Need need) const {
    const Json* field = Lookup(key, need);
    std::string path = FieldPath(key);
    if (field && !field->is_object()) {
        WrongType(Place(path), "an object", *field);
        field = nullptr;
    }
    if (field) Enter(field, path);
    return JsonReader(context_, field, path, field == nullptr);
}

// Gives one reader per element so that indices match the file: [{}, 5] gives two readers, the
// second quiet. A null element is logged as a wrong type.
std::vector<JsonReader> JsonReader::Children(std::string_view key, Need need) const {
    std::vector<JsonReader> out;
    const Json* field = Lookup(key, need);
    if (!field) return out;
    std::string path = FieldPath(key);
    if (!field->is_array()) {
        WrongType(Place(path), "a list", *field);
        return out;
    }
    out.reserve(field->size());
    for (size_t i = 0; i < field->size(); ++i) {
        const Json& item = (*field)[i];
        // The outer Place points to the inner temporary, which dies at the end of this statement,
        // so the text is taken at once.
        std::string itemPath = Place(Place(path), i).Text();
        if (!item.is_object()) {
            WrongType(Place(itemPath), "an object", item);
            out.push_back(JsonReader(context_, nullptr, itemPath, true));
        } else {
            Enter(&item, itemPath);
            out.push_back(JsonReader(context_, &item, itemPath, false));
        }
    }
    return out;
}

// The message mentions the range only when the refused value is a number, such as 3000000000 or
// 3.5.
bool JsonReader::ConvertScalar(const Json& j, int& out, const Place& path) const {
    if (WholeNumber(j, out)) return true;
    WrongType(path, j.is_number() ? "a whole number within the int range" : "a whole number", j);
    return false;
}

bool JsonReader::ConvertScalar(const Json& j, int64_t& out, const Place& path) const {
    if (WholeNumber(j, out)) return true;
    WrongType(path, j.is_number() ? "a whole number within range" : "a whole number", j);
    return false;
}

bool JsonReader::ConvertScalar(const Json& j, double& out, const Place& path) const {
    if (!j.is_number()) {
        WrongType(path, "a number", j);
        return false;
    }
    out = j.get<double>();
    return true;
}

// Goes through a double so that a value beyond the float range, such as 1e39, is refused before
// the cast, where it would be undefined.
bool JsonReader::ConvertScalar(const Json& j, float& out, const Place& path) const {
    double wide = 0;
    if (!ConvertScalar(j, wide, path)) return false;
    if (std::fabs(wide) > std::numeric_limits<float>::max()) {
        WrongType(path, "a number within the float range", j);
        return false;
    }
    out = static_cast<float>(wide);
    return true;
}

bool JsonReader::ConvertScalar(const Json& j, bool& out, const Place& path) const {
    if (!j.is_boolean()) {
        WrongType(path, "a truth value", j);
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool JsonReader::ConvertScalar(const Json& j, std::string& out, const Place& path) const {
    if (!j.is_string()) {
        WrongType(path, "a text", j);
        return false;
    }
    out = j.get<std::string>();
    return true;
}

// Borrows the Vector3 conversion and drops z. That one accepts lists of 3, hence the size check
// first; a z in an object is still converted.
bool JsonReader::ConvertScalar(const Json& j, Vector2& out, const Place& path) const {
    Vector3 v3{out.x, out.y, 0};
    if (j.is_array() && j.size() != 2) {
        WrongType(path, "a list of 2 numbers", j);
        return false;
    }
    if (!ConvertScalar(j, v3, path)) return false;
    out = {v3.x, v3.y};
    return true;
}

// Works on a copy, so a failure part-way leaves out untouched. Missing or null components become 0
// rather than keeping the default's: {"x": 5} gives (5, 0, 0).
bool JsonReader::ConvertScalar(const Json& j, Vector3& out, const Place& path) const {
    float parts[3] = {out.x, out.y, out.z};
    if (j.is_array()) {
        if (j.size() < 2 || j.size() > 3) {
            WrongType(path, "a list of 2 or 3 numbers", j);
            return false;
        }
        for (size_t i = 0; i < j.size(); ++i)
            if (!ConvertScalar(j[i], parts[i], Place(path, i))) return false;
        if (j.size() == 2) parts[2] = 0;
    } else if (j.is_object()) {
        const char* names[3] = {"x", "y", "z"};
        for (int i = 0; i < 3; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end() || it->is_null()) {
                parts[i] = 0;
                continue;
            }
            if (!ConvertScalar(*it, parts[i], Place(path, names[i]))) return false;
        }
    } else {
        WrongType(path, "a vector", j);
        return false;
    }
    out = {parts[0], parts[1], parts[2]};
    return true;
}

// Channels not given stay 1, so {"r": 0.5} is (0.5, 1, 1, 1). Only the text form is scaled from
// 0-255; numbers in lists and objects are taken as they stand.
bool JsonReader::ConvertScalar(const Json& j, Color& out, const Place& path) const {
    float parts[4] = {1, 1, 1, 1};
    if (j.is_string()) {
        std::string text = j.get<std::string>();
        size_t n = text.size();
        bool ok = (n == 7 || n == 9) && text[0] == '#';
        // Each pair of digits fills one channel: i = 1, 3, 5 go to parts 0, 1, 2, and 7 to alpha.
        // Accepted lengths are odd, so i + 1 stays inside the text. "#FF8000" gives 1, 128/255, 0
        // and alpha 1.
        for (size_t i = 1; ok && i < n; i += 2) {
            int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
            if (hi < 0 || lo < 0)
                ok = false;
            else
                parts[(i - 1) / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (!ok) {
            WrongType(path, "a colour (#RRGGBB or #RRGGBBAA)", j);
            return false;
        }
    } else if (j.is_array()) {
        if (j.size() < 3 || j.size() > 4) {
            WrongType(path, "a list of 3 or 4 numbers", j);
            return false;
        }
        for (size_t i = 0; i < j.size(); ++i)
            if (!ConvertScalar(j[i], parts[i], Place(path, i))) return false;
    } else if (j.is_object()) {
        const char* names[4] = {"r", "g", "b", "a"};
        for (int i = 0; i < 4; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end() || it->is_null()) continue;
            if (!ConvertScalar(*it, parts[i], Place(path, names[i]))) return false;
        }
    } else {
        WrongType(path, "a colour", j);
        return false;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

}  // namespace lf
