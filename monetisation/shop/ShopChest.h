#pragma once

#include <string_view>

#include "foundation/records/ChestInfo.h"

// Opening a chest in the shop, the one sequence every chest offer of the shop runs: the chest of a level
// drawn, granted into the profile under the method text, shown in the chest window as a shop chest, and
// WhenBoxOpen sent. The caller writes the profile.
class ShopChest {
  public:
    static ChestInfo Open(int level, std::string_view method);
    // The same with contents already drawn.
    static void Grant(const ChestInfo& info, std::string_view method);
};
