#pragma once

#include <functional>
#include <memory>

#include "foundation/records/TowerData.h"

// The tower introduction: the introduced tower's configuration (none when missing) and the callback the
// window calls when it closes, once per opening (also when the window is destroyed before it closed, so
// the callback must keep alive what it writes).
class UnlockTowerShowData {
  public:
    std::shared_ptr<const TowerData> UnLockTowerData;
    std::function<void()> CallBackAction;
};
