/*
 * Reads the three token tables from JSON and turns a table keyed by point name into one keyed by
 * AdjustPoint. ByPoint resolves each name with PointOf and then keeps the entry only if the point
 * lies in the range its table is meant for.
 */
#include "foundation/bridge/AdjustTokenConfig.h"

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
constexpr int kLastPoint = static_cast<int>(AdjustPoint::BpTo5InDay1);
}  // namespace

AdjustTokenConfig AdjustTokenConfig::Read(const lf::JsonReader& r) {
    AdjustTokenConfig c;
    c.AdjustADShow = r.Map<std::string>("AdjustADShow", kNeed);
    c.AdjustADClick = r.Map<std::string>("AdjustADClick", kNeed);
    c.AdjustLoginInMsg = r.Map<std::string>("AdjustLoginInMsg", kNeed);
    return c;
}

bool AdjustTokenConfig::IsPlacement(AdjustPoint point) {
    return point >= AdjustPoint::GameEndGetAllCard && point <= AdjustPoint::StartEnergy;
}

bool AdjustTokenConfig::IsMilestone(AdjustPoint point) {
    return point >= AdjustPoint::LoginInDay2 && point <= AdjustPoint::BpTo5InDay1;
}

AdjustPoint AdjustTokenConfig::PointOf(const std::string& name) {
    // Starts at 1, so the text "None" finds no match and falls through to the same None as an
    // unknown name.
    for (int i = 1; i <= kLastPoint; ++i)
        if (AdjustPointName(static_cast<AdjustPoint>(i)) == name) return static_cast<AdjustPoint>(i);
    return AdjustPoint::None;
}

std::map<AdjustPoint, std::string> AdjustTokenConfig::ByPoint(
    const lf::OrderedDictionary<std::string, std::string>& table, const char* tableName, bool milestones) {
    std::map<AdjustPoint, std::string> out;
    for (const auto& [name, token] : table) {
        const AdjustPoint point = PointOf(name);
        // An unknown name has become None, which lies in neither range, so it is logged just like
        // a milestone in an ad table.
        if (milestones ? IsMilestone(point) : IsPlacement(point))
            out[point] = token;
        else
            lf::Debug::LogWarning(std::string(kName) + "." + tableName + ": \"" + name +
                                  "\" is no point of this table; its token is not used");
    }
    return out;
}
