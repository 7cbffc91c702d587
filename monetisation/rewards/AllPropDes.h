#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/AwardType.h"

namespace lf {
class JsonReader;
}

// One entry of the reward texts: the kind and item key it is for (empty for a kind with one entry) and
// the text keys of the reward's name and description.
class PropDes {
  public:
    static PropDes Read(const lf::JsonReader& reader);

    AwardType awardType = AwardType::None;
    std::string thingType;
    std::string titleKey;
    std::string desKey;
};

// The reward text table "AllPropDes" of "ABConfig/Show", read by the reward names, the prize windows and
// the description window. Entries are shared by the table and never changed by a lookup.
class AllPropDes {
  public:
    static constexpr const char* kBundle = "ABConfig/Show";
    static constexpr const char* kName = "AllPropDes";
    static AllPropDes Read(const lf::JsonReader& reader);

    std::vector<std::shared_ptr<PropDes>> allPropDes;

    // Makes sure the entry list exists (it always does here; nothing is emptied).
    void Init() {}
    // With an empty key or "0" the first entry of that kind, else the first entry of that kind and key;
    // none, with the error "信息未找到", when no entry matches.
    std::shared_ptr<const PropDes> GetDes(AwardType type, std::string_view key) const;
    // Appends the entry; false, with the error "添加错误", when this very entry is already in the list.
    bool AddPropDes(std::shared_ptr<PropDes> entry);
};
