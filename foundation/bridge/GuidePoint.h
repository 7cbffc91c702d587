/*
 * Gives each guide step a fixed analytics number and pairs that number with its name. EnumMembers
 * returns the pairs as a span over a table in the order of the enumeration. Both lists are written
 * by hand, so a new point needs an entry in each. The values have gaps, as from 110 to 201, so a
 * value cannot serve as an index into the table.
 */
#pragma once

#include <span>

#include "engine/text/EnumNames.h"

// The analytics points of the guides' steps: GP and a number is that number, GPR and a number is the
// number negated, so the guides of the first battles and menus count up and the triggered ones count down.
enum class GuidePoint {
    // Zero stays outside both series, since negating it would give the same number again.
    None = 0,
    GP101 = 101,
    GP102 = 102,
    GP103 = 103,
    GP104 = 104,
    GP105 = 105,
    GP106 = 106,
    GP107 = 107,
    GP108 = 108,
    GP109 = 109,
    GP110 = 110,
    GP201 = 201,
    GP202 = 202,
    GP301 = 301,
    GP302 = 302,
    GP303 = 303,
    GP401 = 401,
    GP402 = 402,
    GP403 = 403,
    GP404 = 404,
    GP501 = 501,
    GP601 = 601,
    GP602 = 602,
    GP701 = 701,
    GP801 = 801,
    GP802 = 802,
    GP803 = 803,
    GP901 = 901,
    GP902 = 902,
    GP903 = 903,
    GP904 = 904,
    GP905 = 905,
    GP1001 = 1001,
    GP1002 = 1002,
    GP1101 = 1101,
    GP1102 = 1102,
    GP1103 = 1103,
    GP1104 = 1104,
    GP1105 = 1105,
    GP1106 = 1106,
    GP1201 = 1201,
    GP1202 = 1202,
    // The sign keeps the two series apart where the digits agree: GP101 is 101 and GPR101 is -101.
    GPR101 = -101,
    GPR102 = -102,
    GPR201 = -201,
    GPR202 = -202,
    GPR203 = -203,
    GPR301 = -301,
    GPR302 = -302,
    GPR303 = -303,
};

// The parameter has no name because its value is not used; its type alone selects this overload
// for GuidePoint.
inline std::span<const lf::EnumMember<GuidePoint>> EnumMembers(GuidePoint) {
    // Static, so the returned span still points at living data after the call.
    static constexpr lf::EnumMember<GuidePoint> kMembers[] = {
        {GuidePoint::None, "None"},     {GuidePoint::GP101, "GP101"},   {GuidePoint::GP102, "GP102"},
        {GuidePoint::GP103, "GP103"},   {GuidePoint::GP104, "GP104"},   {GuidePoint::GP105, "GP105"},
        {GuidePoint::GP106, "GP106"},   {GuidePoint::GP107, "GP107"},   {GuidePoint::GP108, "GP108"},
        {GuidePoint::GP109, "GP109"},   {GuidePoint::GP110, "GP110"},   {GuidePoint::GP201, "GP201"},
        {GuidePoint::GP202, "GP202"},   {GuidePoint::GP301, "GP301"},   {GuidePoint::GP302, "GP302"},
        {GuidePoint::GP303, "GP303"},   {GuidePoint::GP401, "GP401"},   {GuidePoint::GP402, "GP402"},
        {GuidePoint::GP403, "GP403"},   {GuidePoint::GP404, "GP404"},   {GuidePoint::GP501, "GP501"},
        {GuidePoint::GP601, "GP601"},   {GuidePoint::GP602, "GP602"},   {GuidePoint::GP701, "GP701"},
        {GuidePoint::GP801, "GP801"},   {GuidePoint::GP802, "GP802"},   {GuidePoint::GP803, "GP803"},
        {GuidePoint::GP901, "GP901"},   {GuidePoint::GP902, "GP902"},   {GuidePoint::GP903, "GP903"},
        {GuidePoint::GP904, "GP904"},   {GuidePoint::GP905, "GP905"},   {GuidePoint::GP1001, "GP1001"},
        {GuidePoint::GP1002, "GP1002"}, {GuidePoint::GP1101, "GP1101"}, {GuidePoint::GP1102, "GP1102"},
        {GuidePoint::GP1103, "GP1103"}, {GuidePoint::GP1104, "GP1104"}, {GuidePoint::GP1105, "GP1105"},
        {GuidePoint::GP1106, "GP1106"}, {GuidePoint::GP1201, "GP1201"}, {GuidePoint::GP1202, "GP1202"},
        {GuidePoint::GPR101, "GPR101"}, {GuidePoint::GPR102, "GPR102"}, {GuidePoint::GPR201, "GPR201"},
        {GuidePoint::GPR202, "GPR202"}, {GuidePoint::GPR203, "GPR203"}, {GuidePoint::GPR301, "GPR301"},
        {GuidePoint::GPR302, "GPR302"}, {GuidePoint::GPR303, "GPR303"},
    };
    return kMembers;
}
