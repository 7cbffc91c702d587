#pragma once

#include <string>
#include <vector>

#include "foundation/records/SkillType.h"

namespace lf {
class JsonReader;
}

// A hero-skill configuration asset: "HS" + hero class number + "00" + skill digit (digit 0 is the
// auto-attack), in the bundle "ABPrefab/Hero/" + hero class name, the asset named by its id. It holds the
// text keys, the type and the per-level value lists (entry level - 1; a level past the end reads the last
// entry). The skill kinds, their casts and their battle state come with the hero skills.
class HeroSkill {
  public:
    static HeroSkill Read(const lf::JsonReader& reader);
    virtual ~HeroSkill() = default;

    // The skill id, also the asset's name and the icon name.
    std::string Id;
    std::string rawSkillName;
    // Text keys of the name, the description and the two battle descriptions; the descriptions are
    // formats whose {0}, {1} and {2} take the three values.
    std::string SkillName;
    std::string MainDescr;
    std::string BattleDescr1;
    std::string BattleDescr2;
    bool canCancel = false;
    bool setBlackground = false;
    std::vector<float> RadiusList;
    std::vector<float> CoolDownList;
    std::vector<float> value1List;
    std::vector<float> value2List;
    std::vector<float> value3List;
    SkillType type = SkillType::None;
    // The level in the running battle; the asset's value until a battle sets it.
    int sklLv = 0;

    // The entry at `index` (level - 1) of each list, the last entry for an index past the end, and the
    // first for an index below 0; 0 (logged) for an empty list.
    float GetRadius(int index) const { return Entry(RadiusList, index, "RadiusList"); }
    float GetCoolDown(int index) const { return Entry(CoolDownList, index, "CoolDownList"); }
    float GetValue1(int index) const { return Entry(value1List, index, "value1List"); }
    float GetValue2(int index) const { return Entry(value2List, index, "value2List"); }
    float GetValue3(int index) const { return Entry(value3List, index, "value3List"); }

    // Authoring: stores the four text keys.
    void SetKeyValue(std::string name, std::string main, std::string battle1, std::string battle2);

  private:
    float Entry(const std::vector<float>& list, int index, const char* listName) const;
};
