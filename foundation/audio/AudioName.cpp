/*
 * Turns sound names into AudioName members and back. kNames is indexed by a member's value and
 * answers ToString directly; kByName, built from it at compile time, holds the same members sorted
 * by name for the binary search in TryParseAudioName. The sorted table also lets a compile-time
 * check prove that no two members share a name. The list of names is the part written by hand, and
 * the sorted table follows its changes.
 */
#include "foundation/audio/AudioName.h"

#include <algorithm>

namespace {

// A name's position must equal its member's value, as ToString indexes with the value. A member
// inserted in the enumeration needs its name at the same place here, or the later names shift by
// one.
constexpr std::array<std::string_view, kAudioNameCount> kNames = {
    "Null",
    "Common_ButtonDown",
    "Common_LcakMoney",
    "Common_BtnBuy",
    "Common_BtnBuyGold",
    "Common_Coin",
    "Common_Dia",
    "BGM_Battle",
    "BGM_Commic",
    "BGM_Main",
    "BGM_win",
    "BGM_lose",
    "Common_Lottery_Spin",
    "Common_Lottery_Get",
    "Common_Chest_Appear",
    "Common_Chest_Click",
    "Common_Chest_End",
    "Common_CardFlip",
    "Common_CardGet",
    "Common_CardShuffle",
    "Common_TowerUnlock",
    "Battle_EnemyDie1",
    "Battle_EnemyDie2",
    "Battle_EnemyDie3",
    "Battle_EnemyDie4",
    "Battle_EnemyDie5",
    "Battle_EnemyDie6",
    "Battle_EnemyDie7",
    "Battle_GetEnergy",
    "Battle_HeroHurt1",
    "Battle_HeroHurt2",
    "Battle_HeroHurt3",
    "Battle_TowerBuild",
    "Battle_TowerUpgrade",
    "Battle_BossWarning",
    "HS1000_cast",
    "HS1001_cast",
    "HS1001_hit",
    "HS1002_cast",
    "HS1002_hit",
    "HS1002_upgrade",
    "HS2000_cast",
    "HS2000_hit",
    "HS2000_hit_2",
    "HS2001_cast",
    "HS2001_cast_2",
    "HS2001_atk",
    "HS2001_atk_2",
    "HS2002_die",
    "HS2003_cast",
    "HS3000_cast",
    "HS3000_hit",
    "HS3001_cast",
    "HS3002_heal",
    "HS3003_cast",
    "HS4000_cast",
    "HS4000_hit",
    "HS4003_atk",
    "HS4003_plane",
    "HS5000_cast",
    "HS5002_cast",
    "HS5002_hit",
    "HS5003_cast",
    "HS5004_cast",
    "T101_atk",
    "T101_hit",
    "T102_atk",
    "T102_hit",
    "T103_atk",
    "T103_hit",
    "T104_atk",
    "T104_hit",
    "T201_atk",
    "T201_hit",
    "T202_atk",
    "T202_hit",
    "T202_buff",
    "T203_atk",
    "T203_hit",
    "T204_atk",
    "T204_hit",
    "T301_atk",
    "T301_hit",
    "T302_atk",
    "T302_hit",
    "T303_atk",
    "T303_hit",
    "T304_atk",
    "T304_hit",
    "T401_atk",
    "T401_hit",
    "T402_atk",
    "T402_hit",
    "T403_atk",
    "T404_atk",
    "T404_hit",
    "T404_hitStun",
    "T501_atk",
    "T501_hit",
    "T502_atk",
    "T502_hit",
    "T503_atk",
    "T503_hit",
    "T504_atk",
    "T504_hit",
    "T504_hitSmall",
    "I01_click",
    "I02_explode",
    "I02_plane",
    "I03_explode",
    "ES1002_cast",
    "ES1002_frontswing",
    "ES1003_cast",
    "ES1003_frontswing",
    "ES1005_cast",
    "ES1005_frontswing",
    "ES1001_cast",
    "ES1010_cast",
    "ES1010_end",
    "Battle_AllClear",
};

// The members in the order of their names, so that a name is found by a binary search: towers look up
// their sounds by name at every shot and every hit.
constexpr std::array<AudioName, kAudioNameCount> kByName = [] {
    std::array<AudioName, kAudioNameCount> order{};
    for (int i = 0; i < kAudioNameCount; ++i)
        order[i] = static_cast<AudioName>(i);
    // The comparison goes by character code, so capitals come before small letters: "BGM_Main"
    // stands before "BGM_lose". The search in TryParseAudioName must compare in the same way.
    std::sort(order.begin(), order.end(), [](AudioName a, AudioName b) {
        return kNames[static_cast<int>(a)] < kNames[static_cast<int>(b)];
    });
    return order;
}();
// Equal names would be neighbours after the sort, so looking at adjacent pairs is enough.
static_assert(std::adjacent_find(kByName.begin(), kByName.end(),
                                 [](AudioName a, AudioName b) {
                                     return kNames[static_cast<int>(a)] == kNames[static_cast<int>(b)];
                                 }) == kByName.end(),
              "every sound has a name of its own");

}  // namespace

const std::array<std::string_view, kAudioNameCount>& AllAudioNames() {
    return kNames;
}

// A value outside the enumeration gives an empty view instead of a read past the table.
std::string_view ToString(AudioName name) {
    const int value = static_cast<int>(name);
    return value >= 0 && value < kAudioNameCount ? kNames[value] : std::string_view();
}

bool TryParseAudioName(std::string_view text, AudioName& out) {
    // Finds the first name not less than the text, which need not be equal: "T101_a" lands on
    // "T101_atk", so the next line compares again and refuses it.
    const auto it = std::lower_bound(
        kByName.begin(), kByName.end(), text,
        [](AudioName member, std::string_view t) { return kNames[static_cast<int>(member)] < t; });
    if (it == kByName.end() || kNames[static_cast<int>(*it)] != text) return false;
    // Written only on success; after a failed search the caller's value is unchanged.
    out = *it;
    return true;
}
