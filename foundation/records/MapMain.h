#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// The main kind of a board cell.
enum class MapMain {
    None = 0,
    Seat = 1,
    Road = 2,
    Barrier = 3,
    Affiliate = 4,
    Hero = 5,
    Cave = 6,
    BaseTower = 7,
    TP = 8
};

// MapMain's one table of names and valid values, used wherever a MapMain is read or named.
inline std::span<const lf::EnumMember<MapMain>> EnumMembers(MapMain) {
    static constexpr lf::EnumMember<MapMain> members[] = {
        {MapMain::None, "None"},       {MapMain::Seat, "Seat"},           {MapMain::Road, "Road"},
        {MapMain::Barrier, "Barrier"}, {MapMain::Affiliate, "Affiliate"}, {MapMain::Hero, "Hero"},
        {MapMain::Cave, "Cave"},       {MapMain::BaseTower, "BaseTower"}, {MapMain::TP, "TP"},
    };
    return members;
}
