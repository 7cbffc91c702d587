#include "foundation/records/HeroSkill.h"

#include "engine/json/JsonReader.h"

HeroSkill HeroSkill::Read(const lf::JsonReader& reader) {
    HeroSkill skill;
    skill.Id = reader.String("Id", skill.Id, lf::JsonReader::Need::Required);
    skill.sklLv = reader.Int("sklLv", skill.sklLv);
    return skill;
}
