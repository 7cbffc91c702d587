#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// The class of a tower; the second character of a tower id ("T201") is its class digit. None for what
// belongs to none.
enum class TowerClass { None = 0, Flower = 1, Vegetable = 2, Fruit = 3, Mushroom = 4, Succulent = 5 };

// TowerClass's one table of names and valid values, used wherever a TowerClass is read or named.
inline std::span<const lf::EnumMember<TowerClass>> EnumMembers(TowerClass) {
    static constexpr lf::EnumMember<TowerClass> members[] = {
        {TowerClass::None, "None"},           {TowerClass::Flower, "Flower"},
        {TowerClass::Vegetable, "Vegetable"}, {TowerClass::Fruit, "Fruit"},
        {TowerClass::Mushroom, "Mushroom"},   {TowerClass::Succulent, "Succulent"},
    };
    return members;
}
