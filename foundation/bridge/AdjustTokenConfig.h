#pragma once

#include <map>
#include <string>

#include "engine/containers/OrderedDictionary.h"
#include "foundation/bridge/AdjustPoint.h"

namespace lf {
class JsonReader;
}

// The attribution service's tokens (the asset "AdjustTokenConfig" of "ABConfig/General"): three tables
// from an AdjustPoint's member name to its six-character token. `AdjustADShow` and `AdjustADClick` hold
// the rewarded-video placements (GameEndGetAllCard to StartEnergy), `AdjustLoginInMsg` the new player's
// milestones (LoginInDay2 to BpTo5InDay1).
class AdjustTokenConfig {
  public:
    static constexpr const char* kBundle = "ABConfig/General";
    static constexpr const char* kName = "AdjustTokenConfig";

    static AdjustTokenConfig Read(const lf::JsonReader& reader);

    lf::OrderedDictionary<std::string, std::string> AdjustADShow;
    lf::OrderedDictionary<std::string, std::string> AdjustADClick;
    lf::OrderedDictionary<std::string, std::string> AdjustLoginInMsg;

    // Whether a point belongs in a table: the placements in the two ad tables, the milestones in the
    // milestone table.
    static bool IsPlacement(AdjustPoint point);
    static bool IsMilestone(AdjustPoint point);
    // The member of that name; None for any other text.
    static AdjustPoint PointOf(const std::string& name);
    // One table by point, keeping only the entries whose name is a point that belongs there (others are
    // logged with the table's name).
    static std::map<AdjustPoint, std::string> ByPoint(
        const lf::OrderedDictionary<std::string, std::string>& table, const char* tableName, bool milestones);
};
