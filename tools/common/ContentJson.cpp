/*
 * Serialises JSON in a fixed layout and writes it to disk. Dump starts DumpInto at indent 0, which
 * calls itself for nested members and appends everything to one string; Write saves that string
 * with a closing line break.
 */
#include "tools/common/ContentJson.h"

#include <cmath>
#include <fstream>
#include <system_error>

namespace {

bool IsPlain(const lf::Json& j) {
    return !j.is_object() && !j.is_array();
}

// True for an empty container as well, which is why DumpInto deals with empty ones first. For an
// object the loop visits the values, not the keys.
bool AllPlain(const lf::Json& j) {
    for (const auto& item : j)
        if (!IsPlain(item)) return false;
    return true;
}

void DumpInto(const lf::Json& j, int indent, std::string& out) {
    if (IsPlain(j)) {
        out += j.dump(-1, ' ', false);
        return;
    }
    const bool object = j.is_object();
    if (j.empty()) {
        out += object ? "{}" : "[]";
        return;
    }
    if (AllPlain(j)) {
        out += object ? "{" : "[";
        bool first = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!first) out += ", ";
            first = false;
            // The key goes through Json so that it is quoted and escaped like any other string.
            if (object) out += lf::Json(it.key()).dump(-1, ' ', false) + ": ";
            out += it->dump(-1, ' ', false);
        }
        out += object ? "}" : "]";
        return;
    }
    // Members sit two spaces deeper than the container; the closing bracket returns to `indent`.
    const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += pad;
        if (object) out += lf::Json(it.key()).dump(-1, ' ', false) + ": ";
        DumpInto(*it, indent + 2, out);
    }
    out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (object ? "}" : "]");
}

}  // namespace

std::string ContentJson::Dump(const lf::Json& value) {
    std::string out;
    DumpInto(value, 0, out);
    return out;
}

bool ContentJson::Write(const std::filesystem::path& path, const lf::Json& value) {
    // The error code keeps this call from throwing; a folder that could not be made shows when the
    // file fails to open.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // Binary mode keeps '\n' as a single byte on every platform, so the output is the same
    // everywhere.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file << Dump(value) << '\n';
    return static_cast<bool>(file);
}

// Scales, rounds halves away from zero and scales back: 2.346 with 2 decimals becomes 234.6, then
// 235, then 2.35.
double ContentJson::Round(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double r = std::round(x * scale) / scale;
    if (r == 0) r = 0;  // no "-0"
    return r;
}
