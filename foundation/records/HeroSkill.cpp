/*
 * Reads a hero skill from JSON and serves its per-level values. The public getters all pass their
 * own list to Entry, which holds the one rule for indexes outside a list.
 */
#include "foundation/records/HeroSkill.h"

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

HeroSkill HeroSkill::Read(const lf::JsonReader& r) {
    HeroSkill s;
    // The only field marked required; Entry also uses it to name the skill in its log message.
    s.Id = r.String("Id", s.Id, kNeed);
    s.rawSkillName = r.String("rawSkillName", s.rawSkillName);
    s.SkillName = r.String("SkillName", s.SkillName);
    s.MainDescr = r.String("MainDescr", s.MainDescr);
    s.BattleDescr1 = r.String("BattleDescr1", s.BattleDescr1);
    s.BattleDescr2 = r.String("BattleDescr2", s.BattleDescr2);
    s.canCancel = r.Bool("canCancel", s.canCancel);
    s.setBlackground = r.Bool("setBlackground", s.setBlackground);
    s.RadiusList = r.List<float>("RadiusList");
    s.CoolDownList = r.List<float>("CoolDownList");
    s.value1List = r.List<float>("value1List");
    s.value2List = r.List<float>("value2List");
    s.value3List = r.List<float>("value3List");
    s.type = r.Enum("type", s.type);
    s.sklLv = r.Int("sklLv", s.sklLv);
    return s;
}

void HeroSkill::SetKeyValue(std::string name, std::string main, std::string battle1, std::string battle2) {
    SkillName = std::move(name);
    MainDescr = std::move(main);
    BattleDescr1 = std::move(battle1);
    BattleDescr2 = std::move(battle2);
}

// With the list 5, 7, 9, index 1 gives 7, index 6 gives 9 and index -1 (level 0) gives 5. Only an
// empty list is logged.
float HeroSkill::Entry(const std::vector<float>& list, int index, const char* listName) const {
    // Must come first, since front() and back() are undefined on an empty vector.
    if (list.empty()) {
        lf::Debug::LogError("HeroSkill " + Id + ": " + listName + " is empty");
        return 0;
    }
    if (index < 0) return list.front();
    if (index >= static_cast<int>(list.size())) return list.back();
    return list[static_cast<std::size_t>(index)];
}
