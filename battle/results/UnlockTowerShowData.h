#pragma once

#include <functional>
#include <memory>

#include "foundation/records/TowerData.h"

// The tower introduction: the introduced tower's configuration (none when missing) and the callback the
// window calls when it closes.
class UnlockTowerShowData {
  public:
    std::shared_ptr<const TowerData> UnLockTowerData;
    std::function<void()> CallBackAction;
};
