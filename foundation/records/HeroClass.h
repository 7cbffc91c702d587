#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// The five heroes; End bounds the list.
enum class HeroClass { None = 0, Girl = 1, Hero2 = 2, Hero3 = 3, Hero4 = 4, Hero5 = 5, End = 6 };

// HeroClass's one table of names and valid values, used wherever a HeroClass is read or named.
inline std::span<const lf::EnumMember<HeroClass>> EnumMembers(HeroClass) {
    static constexpr lf::EnumMember<HeroClass> members[] = {
        {HeroClass::None, "None"},   {HeroClass::Girl, "Girl"},   {HeroClass::Hero2, "Hero2"},
        {HeroClass::Hero3, "Hero3"}, {HeroClass::Hero4, "Hero4"}, {HeroClass::Hero5, "Hero5"},
        {HeroClass::End, "End"},
    };
    return members;
}
