#pragma once

#include <string>

#include "foundation/records/PropType.h"

namespace lf {
class JsonReader;
}

// The asset of one battle prop ("ItemSkill01" to "ItemSkill03" of "ABPrefab/Item/Common"): its icon id,
// the text keys of its name and description, the saved count it spends, whether it darkens the board,
// its cool-down (seconds of game time) and its three numbers, whose meaning is the prop's own. A prop with
// more fields reads them into a record derived from this one, beside the prop. Read-only and shared: what
// a prop keeps in a battle lives on the prop (ItemSkill).
class ItemSkillData {
  public:
    static constexpr const char* kBundle = "ABPrefab/Item/Common";
    static constexpr const char* kAssetType = "ItemSkill";

    static ItemSkillData Read(const lf::JsonReader& reader);
    static void ReadInto(const lf::JsonReader& reader, ItemSkillData& data);
    ItemSkillData() = default;
    ItemSkillData(const ItemSkillData&) = default;
    ItemSkillData& operator=(const ItemSkillData&) = default;
    virtual ~ItemSkillData() = default;

    std::string Id;
    std::string Name;
    std::string Descr;
    PropType type = PropType::None;
    bool canCancel = false;
    bool setBlackground = false;
    float coolDown = 0;
    float value1 = 0;
    float value2 = 0;
    float value3 = 0;
};
