/*
 * Turns the "PointArray" entry of a reader's JSON node into a Vector4List. Faults go to the reader
 * as problems: without a list under that key the result is empty, while a faulty point costs only
 * its own bad parts.
 */
#include "foundation/records/Vector4List.h"

#include <string>

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

Vector4List Vector4List::Read(const lf::JsonReader& r) {
    Vector4List list;
    const std::string key = "PointArray";
    if (!r.Has(key)) {
        r.Problem("missing field '" + key + "'");
        return list;
    }
    const lf::Json& points = (*r.Node())[key];
    if (!points.is_array()) {
        r.Problem("'" + key + "' is not a list");
        return list;
    }
    // Each point is [x, y, z, w] (or an object with those four fields); a part that is missing or not a
    // number reads as 0.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const lf::Json& p = points[i];
        Point point{};
        bool ok = true;
        for (std::size_t c = 0; c < 4; ++c) {
            // Starts as null for each of the four parts, so a short point is caught here: [1, 2]
            // is stored as {1, 2, 0, 0} and reported once.
            const lf::Json* part = nullptr;
            if (p.is_array() && c < p.size()) part = &p[c];
            if (p.is_object()) {
                static constexpr const char* kNames[] = {"x", "y", "z", "w"};
                auto found = p.find(kNames[c]);
                if (found != p.end()) part = &*found;
            }
            if (part && part->is_number())
                point[c] = part->get<float>();
            else
                ok = false;
        }
        if (!ok) r.Problem(key + "[" + std::to_string(i) + "] is not a point of four numbers");
        // A faulty point is still stored, which keeps indices equal to those in the JSON.
        list.PointArray.push_back(point);
    }
    return list;
}
