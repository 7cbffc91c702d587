#pragma once

#include <memory>
#include <string>

class HeroSkill;

// A hero skill's main description at a level as the skill's own kind writes it (some kinds write a
// value as a percentage or keep their line breaks), for the menu's skill windows.
namespace SkillText {
std::string MainDescr(const std::shared_ptr<const HeroSkill>& skill, int level);
}
