/*
 * Holds the table of title and description keys for rewards: read from JSON, searched by award
 * type and thing key, and open to entries added at run time.
 */
#include "monetisation/rewards/AllPropDes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

PropDes PropDes::Read(const lf::JsonReader& r) {
    PropDes d;
    d.awardType = r.Enum("awardType", d.awardType, kNeed);
    d.thingType = r.String("thingType", d.thingType, kNeed);
    d.titleKey = r.String("titleKey", d.titleKey, kNeed);
    d.desKey = r.String("desKey", d.desKey, kNeed);
    return d;
}

AllPropDes AllPropDes::Read(const lf::JsonReader& r) {
    AllPropDes table;
    // Each entry gets its own shared pointer, so GetDes can hand it out without copying it.
    for (PropDes& entry : r.ReadList<PropDes>("allPropDes", kNeed))
        table.allPropDes.push_back(std::make_shared<PropDes>(std::move(entry)));
    return table;
}

std::shared_ptr<const PropDes> AllPropDes::GetDes(AwardType type, std::string_view key) const {
    // An empty key or "0" stands for no particular thing, and the first entry of the type in table
    // order is returned.
    const bool anyKey = key.empty() || key == "0";
    for (const auto& entry : allPropDes)
        if (entry->awardType == type && (anyKey || entry->thingType == key)) return entry;
    lf::Debug::LogError("信息未找到");
    return nullptr;
}

bool AllPropDes::AddPropDes(std::shared_ptr<PropDes> entry) {
    // Compares pointers, not contents: an equal entry in another object is accepted, but GetDes
    // keeps finding the earlier one.
    if (std::find(allPropDes.begin(), allPropDes.end(), entry) != allPropDes.end()) {
        lf::Debug::LogError("添加错误");
        return false;
    }
    allPropDes.push_back(std::move(entry));
    return true;
}
